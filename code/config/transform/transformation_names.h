// Who the transformations and their treasures are, for the items that repeat their names, icons and ids.
// Nothing here is translated; an unknown id is a programming error.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

inline constexpr int transformation_count = 20;
inline constexpr int transformation_unlock_level = 56;

struct TransformationName {
    Literal name;  // "火焰蜘蛛"
    Literal stem;  // of its image names: "hyzz", as in "face_bianshen_hyzz"
    int fragment;  // the item that its upgrades spend
};

const TransformationName& transformation_name(int id);

inline constexpr int treasure_slots = 4;
inline constexpr int treasure_stars = 8;
inline constexpr Literal treasure_slot_names[treasure_slots] = {"水晶", "罗盘", "圣杯", "宝典"};

// Also the id of the treasure's item.
constexpr int treasure_id(int slot, int star) {
    return 114000 + 10 * star + slot;
}

}  // namespace sablecrest
