// Award groups: lists of rewards that other tables name by id.
#include "code/config/builders.h"
#include "code/config/progress/cfg_chapter.h"

namespace sablecrest {
namespace {

constexpr int star_up_stone = 36;

// Provisional: group 2015, every chapter's second and third star award, and the snow-survival chests 81972 to 81974.
Value star_award(int chapter, int award) {
    const int liquan = 80 + 5 * chapter;
    const int crystals = 50 * (chapter - 1);
    if (award == 1 && chapter == 1) return cost_list({{"coin", 10000}, {"liquan", 80}});
    if (award == 1 && chapter == 2) return cost_list({{"coin", 20000}, {"liquan", liquan}});
    if (award == 1) return cost_list({{"liquan", liquan}, {"fusion_coin", crystals}, {star_up_stone, 5}});
    return cost_list({{award == 2 ? Literal("liquan") : Literal("diamond"), liquan + 20},
                      {"fusion_coin", crystals + 50 * (award - 1)},
                      {star_up_stone, 5 * award}});
}

// Snow survival's chests hold that battle's potions: damage, protection and healing.
Value snow_chest(int tier) {
    return cost_list({{120001, tier}, {120013, tier}, {120029 + tier, 1}});
}

}  // namespace

void load_cfg_award_item_group() {
    const Value groups = record();
    for (int award = 1; award <= 3; ++award) {
        for (int chapter = 1; chapter <= chapter_count; ++chapter)
            groups.set(star_award_id(chapter, award), star_award(chapter, award));
    }
    assign(groups, {{81974, snow_chest(1)}, {81973, snow_chest(2)}, {81972, snow_chest(3)}});
    publish("cfg_award_item_group", groups);
}

}  // namespace sablecrest
