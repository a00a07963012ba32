// The blueprints of equipment forging (duanzao): one for each slot and each stage from 2 to 6, ids 2011 to 2085.
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Slot { int base_id; Literal key; Literal name; Literal icon; int modelid; };
// Bases lie 10 apart and a slot uses the five ids after its base, so slots do not collide. The
// models are written out because they do not follow the row order: the coat has 100004 and the
// shoulder 100003.
constexpr Slot slots[] = {
    // id   key         name    icon                     model
    {2010, "weapon",   "武器", "item_bujian_wuqi",      100001},
    {2020, "head",     "头盔", "item_bujian_toukui",    100002},
    {2030, "coat",     "铠甲", "item_bujian_yifu",      100004},
    {2040, "shoulder", "护肩", "item_bujian_jianjia",   100003},
    {2050, "trousers", "护腿", "item_bujian_kuzi",      100005},
    {2060, "shoes",    "鞋子", "item_bujian_xuezi",     100006},
    {2070, "ring",     "戒指", "item_bujian_jiezhi",    100007},
    {2080, "necklace", "项链", "item_bujian_xianglian", 100008},
};

struct Stage { int stage; int quality; int price; };
// Stages start at 2 because a blueprint leads up from the stage below. The loop unpacks a row by
// position, so the order of the fields matters.
constexpr Stage stages[] = {{2, 4, 2000}, {3, 5, 5000}, {4, 5, 10000}, {5, 6, 0}, {6, 6, 0}};
// clang-format on

// Provisional: the wording of the first line of the blueprints 2011 to 2085.
std::string description(const Slot& slot, int stage) {
    // For stage 3 the line speaks of a piece at stage 2 that rises to stage 3.
    return lines({format("%d阶%s强度强化满时，将%s提升至%d阶的必备材料之一。", stage - 1, slot.name, slot.name, stage),
                  green(concat("进阶至", stage, "阶", slot.name))});
}

}  // namespace

void add_blueprints(const Catalogue& page) {
    for (const Slot& slot : slots) {
        // Holds what the five blueprints of a slot share; `add` below supplies what differs by
        // stage. The slot's key travels as `tab2`.
        const Catalogue blueprints = page.family({.itemcaty = "duanzao",
                                                  .path = slot.icon,
                                                  .modelid = slot.modelid,
                                                  .usedf = "{turn}",
                                                  .turn = with(turn_to("equip", "duanzao"), {{"tab2", slot.key}})});
        for (const auto& [stage, quality, price] : stages) {
            // The weapon's stage 2 gives 2010 + 2 - 1 = 2011, and the necklace's stage 6 gives
            // 2085.
            blueprints.add({.id = slot.base_id + stage - 1,
                            .name = concat(stage, "级", slot.name, "图纸"),
                            .bln = level_caption(slot.name, stage),
                            .desc = description(slot, stage),
                            .quality = quality,
                            .lv = stage,
                            .price = price});
        }
    }
}

}  // namespace sablecrest
