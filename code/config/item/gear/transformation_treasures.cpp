// The items that stand for the treasures that a transformation wears, under the treasures' own ids.
#include "code/config/item/gear/families.h"
#include "code/config/transform/transformation_names.h"

namespace sablecrest {
namespace {

// Indexed by slot - 1, in step with treasure_slot_names.
constexpr Literal icons[treasure_slots] = {"shuijing", "luopan", "shengbei", "fadian"};
// Indexed by star - 1; the word goes in front of the slot's name.
constexpr Literal star_words[treasure_stars] = {"微光", "萤火", "晨露", "月华", "星辉", "日曜", "圣辉", "永恒"};

}  // namespace

// Adds one item for each star and slot. The treasure's id is the item's id and also goes into the
// `spop` preview, so both point to the same treasure.
void add_transformation_treasures(const Catalogue& page) {
    const Catalogue treasures = page.family(
        {.itemcaty = "bianshenequip", .modelid = material_model, .stack = 999, .usable = false, .usecosttype = "{ }"});
    for (int star = 1; star <= treasure_stars; ++star) {
        for (int slot = 1; slot <= treasure_slots; ++slot) {
            const int id = treasure_id(slot, star);
            const Literal kind = treasure_slot_names[slot - 1];
            // Quality rises by one every two stars: stars 1 and 2 give 3, stars 7 and 8 give 6.
            // `sort` depends on the slot and `lv` on the star, so the stars of one slot share a
            // sort value.
            treasures.add(
                {.id = id,
                 .name = concat(star_words[star - 1], kind),
                 .bln = concat(star, "星", kind),
                 .desc = purpose(concat(star, "星变身宝物，可佩戴在变身的", green(kind), "槽位上，提升属性。")),
                 .path = concat("item_bsbw_", icons[slot - 1]),
                 .quality = 3 + (star - 1) / 2,
                 .lv = star,
                 .sort = 11100 + slot,
                 .param = record({{"spop", preview("bianshenequip", id)}})});
        }
    }
}

}  // namespace sablecrest
