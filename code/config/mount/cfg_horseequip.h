// Mount armour: six slots of eight stars, the armour power of a worn piece, and the armour score.
#pragma once

#include "code/core/globals.h"

namespace sablecrest {

inline constexpr Global cfg_horsequip{"cfg_horsequip"};  // one letter fewer than the module

inline constexpr int armour_slots = 6;
inline constexpr int armour_stars = 8;
inline constexpr Literal armour_slot_names[armour_slots] = {"神鞍", "肢护", "嚼金", "铁骑", "挂饰", "宝钿"};

constexpr int armour_piece_id(int slot, int star) {
    return 50000 + star * 1000 + slot;
}

constexpr int armour_item_id(int slot, int star) {
    return 16000 + star * 10 + slot;
}

// The quality of the items of a star.
constexpr int armour_quality(int star) {
    return 3 + (star - 1) / 2;
}

// The {attr, desc} that a piece grants on a mount of this advancement stage and quality; nothing for a star-1 piece.
Value armour_power(ValueView piece_id, int mount_stage, int mount_quality);

// The sum of the scores of the pieces whose ids are the values of a table.
int armour_score(ValueView piece_ids);

// The stage in force for the best score ever reached; nothing below the first.
Value armour_score_stage(double best_score);

}  // namespace sablecrest
