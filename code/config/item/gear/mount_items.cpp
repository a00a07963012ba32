// The items that stand for the pieces of mount armour, and the materials that mounts grow on.
#include "code/config/item/gear/families.h"
#include "code/config/mount/cfg_horseequip.h"

namespace sablecrest {
namespace {

// clang-format off
struct ArmourSlot { Literal icon; Literal words[armour_stars / 2]; };
// Row order is slot order: add_mount_armour reads this table and armour_slot_names with the same
// `slot - 1`, so moving a row here would give a piece the icon and words of another slot. A word
// serves two neighbouring stars, hence half as many words as stars.
constexpr ArmourSlot armour[armour_slots] = {
    // icon            stars   1-2     3-4     5-6     7-8
    {"mount_equip_shenan",  {"银色", "莲湖", "白玉", "光华"}},
    {"mount_equip_zhihu",   {"坚硬", "钢铁", "风雪", "狂神"}},
    {"mount_equip_jiaojin", {"软胶", "咬合", "冰晶", "千里"}},
    {"mount_equip_tieqi",   {"黑色", "金色", "白金", "神金"}},
    {"mount_equip_guashi",  {"珠宝", "珠玉", "碧玉", "神域"}},
    {"mount_equip_baotian", {"绣花", "梨花", "芙蓉", "神寒"}},
};
// clang-format on

Catalogue potions(const Catalogue& page) {
    // Common ground of the two potions below: both cost 100 and are used through `{turn}`.
    return page.family({.modelid = material_model, .price = 100, .usable = false, .usedf = "{turn}"});
}

}  // namespace

// Makes one item for each pair of star and slot. The nested loops run through all slots of a star
// before the next star begins.
void add_mount_armour(const Catalogue& page) {
    const Catalogue pieces = page.family({.caty = "equip",
                                          .itemcaty = "horseequip",
                                          .modelid = material_model,
                                          .stack = 999,
                                          .usable = false,
                                          .usecosttype = "{ }"});
    for (int star = 1; star <= armour_stars; ++star) {
        // Two stars share a word and the prefix tells them apart: odd stars take the first prefix,
        // even stars the second. Stars 3 and 4 both read words[1], so slot 1 gives 狂·莲湖 and 魔·莲湖.
        const Literal prefix = star % 2 == 1 ? Literal("狂·") : Literal("魔·");
        for (int slot = 1; slot <= armour_slots; ++slot) {
            const auto& [icon, words] = armour[slot - 1];
            const Literal piece = armour_slot_names[slot - 1];
            // The item has an id of its own, and `horseequipid` leads from it to the armour piece;
            // both come from the same slot and star. `sort` rises with the star, from 11000 for
            // star 1 to 11007 for star 8, while `lv` falls with the slot, from armour_slots for
            // slot 1 to 1 for the last.
            pieces.add({.id = armour_item_id(slot, star),
                        .name = concat(prefix, words[(star - 1) / 2], piece),
                        .bln = concat(star, "星", piece),
                        .path = icon,
                        .quality = armour_quality(star),
                        .lv = armour_slots + 1 - slot,
                        .sort = 11000 + star - 1,
                        .param = record({{"horseequipid", armour_piece_id(slot, star)}})});
        }
    }
}

// Adds a single item on top of the shared potion fields. `turn` names the `horse` screen as the
// target for the inherited `{turn}`, and `param` carries the 125 `shenlianexp` that the potion
// stands for.
void add_mount_level_potion(const Catalogue& page) {
    // Provisional: the wording of the descriptions of 300007 and 400101, and the source that 300007 names.
    potions(page).add({.id = 300007,
                       .name = "升腾圣剂",
                       .bln = "升腾圣剂",
                       .desc = lines({purpose(span(green_shade(2), "蕴含升腾之力的圣剂，用于坐骑升级。")),
                                      source(green("运营活动"))}),
                       .path = "item_fy_stsj",
                       .quality = 5,
                       .lv = 7,
                       .param = attr_entry("shenlianexp", 125),
                       .turn = turn_to("horse"),
                       .whereget = list({926})});
}

void add_mount_mutation_potion(const Catalogue& page) {
    potions(page).add({.id = 400101,
                       .name = "神秘药剂",
                       .bln = "神秘药剂",
                       .desc = lines({purpose("来历不明的药剂，能唤醒坐骑沉睡的血脉。"),
                                      green("用于坐骑异变进阶") + "。", source(green("坐骑幻域"))}),
                       .path = "item_shenmiyaoji",
                       .quality = 4,
                       .lv = 1});
}

}  // namespace sablecrest
