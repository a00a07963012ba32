// The stones of equipment enhancement (qianghua), ids 401 to 406.
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Stone { int level; int quality; int price; bool combines; };
// Id, name and level range derive from `level`, not from the row's position. `combines` only
// controls the synthesis line in the description, so the stones from level 4 on show none.
constexpr Stone stones[] = {
    // level  quality  price  combines into the next
    {1,       2,        100,  true},
    {2,       3,        400,  true},
    {3,       3,       1000,  true},
    {4,       3,       2000,  false},
    {5,       4,          0,  false},
    {6,       4,          0,  false},
};
// clang-format on

constexpr int equipment_levels_per_stone = 20;

// Each stone covers a band of twenty equipment levels that ends at its level times twenty. Level 3
// gives a top of 60 and the text 41~60, directly after the 21~40 of level 2.
std::string description(const Stone& stone) {
    const int top = stone.level * equipment_levels_per_stone;
    return lines({"用来强化装备的材料。", green(format("强化%d~%d级装备", top - equipment_levels_per_stone + 1, top)),
                  when(stone.combines, orange(synthesis_text(stone.level + 1, "强化石")))});
}

}  // namespace

void add_enhancement_stones(const Catalogue& page) {
    const Catalogue family = page.family({.itemcaty = "qianghua",
                                          .path = "item_qianghuashi",
                                          .modelid = stone_model,
                                          .usedf = "{turn}",
                                          .turn = turn_to("equip", "qianghua")});
    for (const Stone& stone : stones) {
        // The id is 400 plus the level, so levels 1 to 6 fill 401 to 406. `lv` is set outright to
        // the stone's level.
        family.add({.id = 400 + stone.level,
                    .name = format("%d级强化石", stone.level),
                    .bln = format("Lv.%d", stone.level),
                    .desc = description(stone),
                    .quality = stone.quality,
                    .lv = stone.level,
                    .price = stone.price});
    }
}

}  // namespace sablecrest
