// The slots, stages and refinement materials of the regular equipment, for every table that numbers items by them.
// Nothing here needs a loaded module.
#pragma once

#include <span>

#include "code/core/value.h"

namespace sablecrest {

// A slot's number is its place in this list, from 1.
inline constexpr Literal equipment_slots[] = {"weapon",   "head",  "shoulder", "coat",
                                              "trousers", "shoes", "ring",     "necklace"};
inline constexpr Literal equipment_slot_words[] = {"武器", "头盔", "护肩", "护甲", "护腿", "鞋子", "戒指", "项链"};

struct EquipmentStage {
    int stage;
    int baseid;  // the stage's item in a slot is this plus the slot's number
    int grade;
    int quality;
    Literal set_names[4];  // for flame, thunder, frozen and luoli, without the closing 套装
};

std::span<const EquipmentStage> equipment_stages();

// The pieces of the stages up to this one are provisional, and so is the key of their record in `cfg_zb`.
inline constexpr int last_provisional_stage = 11;

constexpr int provisional_equipid(int stage, int slot_number) {
    return 100 * stage + slot_number;
}

// Refinement (duanzao, jinglian) runs in bands of five levels, and each band of each slot has a material of its own.
inline constexpr int refinement_bands = 19;
inline constexpr int refinement_stone = 30001;

constexpr int refinement_material(int slot_number, int band) {
    return 31000 + 100 * (slot_number - 1) + band;
}

}  // namespace sablecrest
