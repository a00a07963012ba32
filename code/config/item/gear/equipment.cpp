// The equipment pieces and their fragments, and the dragon soul from which those of tiers 12 and 13 are made.
#include "code/config/equip/equipment.h"

#include "code/config/item/gear/families.h"

namespace sablecrest {
namespace {

// clang-format off
// A piece's id, equipid (its record in cfg_zb) and sort are the tier's plus the slot number.
struct Tier { int tier; int id; int equipid; int sort; int quality; ValueView glow; int lv; int icon; int stack; Cells sources; int recom; };
// The rows are filled by position, so their columns must keep the order of the fields of `Tier`.
// Each base is one below the first piece: tier 5 starts at id 115421, equipid 4201 and sort 2001.
// The bases of tiers 12 and 13 lie 10 apart in id but only 8 in sort, so more than eight slots
// would make their sorts overlap.
constexpr Tier tiers[] = {
    // tier  id      equipid  sort  quality  glow  lv  icon  stack  sources        recom
    { 1,     115220, 2200,    2072, 4,       {},   1,  2,      1,   {5, 905, 904}, 905},
    { 2,     115320, 3200,    2056, 5,       glow, 2,  3,      1,   {5, 905, 904}, 905},
    { 3,     115340, 3400,    2040, 5,       glow, 3,  4,      1,   {904},         904},
    { 4,     115360, 3600,    2024, 5,       glow, 4,  5,      1,   {904},         904},
    { 5,     115420, 4200,    2000, 6,       glow, 5,  6,      1,   {904},         904},
    {12,      11510, 5100,    1908, 7,       glow, 6,  9,    999,   {904},         904},
    {13,      11520, 5200,    1900, 7,       8,    6,  9,    999,   {904},         904},
};
// clang-format on

constexpr int slot_count = std::ssize(equipment_slots);

// Slots count from 1 and the words from 0, hence the subtraction; slot 0 would read before the
// array. The tier has to be one that `chinese_numeral` knows, 1 to 13.
std::string piece_name(int tier, int slot) {
    return concat(chinese_numeral(tier), "阶", equipment_slot_words[slot - 1]);
}

// Puts what all pieces of a tier share into a family, then adds one piece for each slot. The label
// writes the tier in digits, 12阶, while the name spells it out, 十二阶. The table's tiers and the
// provisional stages both pass through here, so a change to the form of a piece reaches both.
void add_tier(const Catalogue& page, const Tier& tier) {
    const Catalogue pieces = page.family({.bln = concat(tier.tier, "阶"),
                                          .caty = "equip",
                                          .path = tostring(tier.icon),
                                          .quality = tier.quality,
                                          .quality2 = tier.glow,
                                          .lv = tier.lv,
                                          .stack = tier.stack,
                                          .usable = false,
                                          .usecosttype = "{ }",
                                          .whereget = list(tier.sources),
                                          .recom = list({tier.recom})});
    for (int number = 1; number <= slot_count; ++number) {
        // For tier 12 and slot 3 this gives id 11513, equipid 5103 and sort 1911. The model,
        // 100003, depends on the slot alone and is shared by every tier.
        pieces.add({.id = tier.id + number,
                    .name = piece_name(tier.tier, number),
                    .itemcaty = equipment_slots[number - 1],
                    .modelid = 100000 + number,
                    .sort = tier.sort + number,
                    .param = record({{"equipid", tier.equipid + number}, {"iseffect", when(tier.tier > 1, true)}})});
    }
}

}  // namespace

// The bounds are tier numbers, not item ids, and both are included: 1 to 5 adds the first five
// rows. The table has no tiers 6 to 11, so asking for those alone adds nothing.
void add_equipment_tiers(const Catalogue& page, int first_tier, int last_tier) {
    for (const Tier& tier : tiers) {
        if (tier.tier >= first_tier && tier.tier <= last_tier) add_tier(page, tier);
    }
}

// The stages that lead up to tiers 12 and 13, whose `sort` they continue.
void add_equipment_stages(const Catalogue& page) {
    // Recasts each stage as a temporary `Tier`, so that `add_tier` can build its pieces.
    for (const EquipmentStage& stage : equipment_stages().first(last_provisional_stage)) {
        // `equipid` is asked for slot 0 because `add_tier` adds the slot number itself, which
        // holds only while these ids rise by one from slot to slot. The sort falls as the stage
        // rises: with eight slots, stage 11 gets the base 1916, just beyond tier 12, whose base is
        // 1908. A quality of 5 gives an `lv` of 3 and is the lowest that glows.
        add_tier(page, {.tier = stage.stage,
                        .id = stage.baseid,
                        .equipid = provisional_equipid(stage.stage, 0),
                        .sort = 1900 + slot_count * (13 - stage.stage),
                        .quality = stage.quality,
                        .glow = stage.quality >= 5 ? ValueView(glow) : nothing,
                        .lv = stage.quality - 2,
                        .icon = stage.grade,
                        .stack = 999,
                        .sources = {904},
                        .recom = 904});
    }
}

// A fragment's id is its piece's plus 1000. An item slot adds "碎片" to the name of the piece.
void add_equipment_fragments(const Catalogue& page, IdRange ids) {
    const Catalogue fragments = page.family(
        {.bln = "碎片", .caty = "suipian", .itemcaty = "equipsp", .sort = 2910, .usable = false, .usecosttype = "{ }"});
    // Goes through all the stages, not just the provisional ones that `add_equipment_stages`
    // takes.
    for (const EquipmentStage& stage : equipment_stages()) {
        for (int slot = 1; slot <= slot_count; ++slot) {
            const int id = stage.baseid + slot + 1000;
            // The range is tested against the fragment's id, not the piece's: with a base of
            // 11510, slot 3 is piece 11513 but fragment 12513, and the range must hold the latter.
            if (!ids.has(id)) continue;
            // Kept apart from the fragment's name because the description names the finished
            // piece, without "碎片".
            const std::string piece = piece_name(stage.stage, slot);
            // `equipid` is that of the piece to be made, here asked for with the real slot, since
            // nothing is added to it afterwards.
            fragments.add({.id = id,
                           .name = piece + "碎片",
                           .desc = purpose(concat("集齐碎片可合成", green(piece), "。")),
                           .path = tostring(stage.grade),
                           .modelid = 100000 + slot,
                           .quality = stage.quality,
                           .lv = 0,
                           .param = record({{"part", equipment_slots[slot - 1]},
                                            {"equipid", provisional_equipid(stage.stage, slot)}})});
        }
    }
}

// Takes no id range, so each call adds the item; call it once for a catalogue. Its id lies just
// below the base of tier 12, 11510, so that base can't be moved down by 10 without meeting it.
void add_dragon_soul(const Catalogue& page) {
    // Provisional: the wording of the description of the dragon soul 11500.
    page.add({.id = 11500,
              .name = "龙魂",
              .bln = "龙魂",
              .desc = purpose(lines({"魔龙死后遗留的灵魂。", "合成12阶、13阶装备的必备材料之一。"})),
              .itemcaty = "longjing",
              .path = "item_longhun",
              .modelid = stone_model,
              .quality = 6,
              .quality2 = glow,
              .lv = 3,
              .sort = 4001,
              .stack = 99999,
              .usable = false,
              .usecosttype = "{ }",
              .turn = turn_to("equipshow"),
              .whereget = list({17})});
}

}  // namespace sablecrest
