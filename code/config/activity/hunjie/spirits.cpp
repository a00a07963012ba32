// The wedding ring's three spirits: fifty levels each, with a milestone and a talent level at every fifth.
#include "code/config/activity/hunjie/families.h"
#include "code/config/equip/equipment.h"

namespace sablecrest::hunjie {
namespace {

constexpr int top_level = 50;
constexpr int milestone_count = top_level / group_size;
constexpr int ring_fragment = 500001;

struct Spirit {
    Literal name;
    Literal icon;
    Fields condition;  // the spirit (index) that must first reach a level

    int attack;  // at level 1, as are the next two
    int hp;
    int defence;
    int stones;  // in one unit of cost, as is the next
    int fragments;
    int first_bonus;  // what the first two milestones each add, in percent; every further two add one more
    struct Held {
        int from = 0;  // from this level on, attack and defence repeat those of `back` levels before
        int back = 0;
    } held = {};

    Literal milestone_text;
    Literal talent_name;
    Literal talent_kind;
    TalentEffect (*talent)(int level);
};

// clang-format off
// The icons of the first two bear each other's names.
constexpr Spirit ring_spirits[] = {
    {.name = "情义", .icon = "button_q_shuangxin", .condition = {},
     .attack = 1500, .hp = 450000, .defence = 900, .stones = 20, .fragments = 2, .first_bonus = 1,
     .milestone_text = "全属性+%s%%，激活情意绵绵Lv.%s",
     .talent_name = "情意绵绵Lv.%s", .talent_kind = "zhaohuan", .talent = summon_talent},

    {.name = "双心", .icon = "button_q_qingyi", .condition = {{"index", 1}, {"level", 15}},
     .attack = 2000, .hp = 600000, .defence = 1200, .stones = 30, .fragments = 3, .first_bonus = 2,
     .milestone_text = "全属性+%s%%,激活双心共结Lv.%s",
     .talent_name = "双心共结Lv.%s", .talent_kind = "addattr", .talent = same_scene_talent},

    {.name = "同梦", .icon = "button_q_tongmeng", .condition = {{"index", 2}, {"level", 20}},
     .attack = 2500, .hp = 750000, .defence = 1500, .stones = 40, .fragments = 4, .first_bonus = 3,
     .held = {.from = 44, .back = 7},
     .milestone_text = "全属性+%s%%,激活同梦轻语Lv.%s",
     .talent_name = "同梦轻语Lv.%s", .talent_kind = "jiangli", .talent = reward_talent},
};
// clang-format on

// The levels that cost other than the rule says, for every spirit.
struct OddCost {
    int level;
    int units;
};
constexpr OddCost odd_costs[] = {{37, 15}, {38, 22}, {39, 29}, {44, 16}};

int spirit_cost_units(int level) {
    for (const OddCost& odd : odd_costs) {
        if (odd.level == level) return odd.units;
    }
    return cost_units(level);
}

Value spirit_level(const Spirit& spirit, int level) {
    const Spirit::Held& held = spirit.held;
    const int combat_level = held.from && level >= held.from ? level - held.back : level;
    const int units = spirit_cost_units(level);
    return level_record({{refinement_stone, spirit.stones * units}, {ring_fragment, spirit.fragments * units}},
                        grown(spirit.attack, combat_level), grown(spirit.hp, level),
                        grown(spirit.defence, combat_level));
}

// Here 全属性 takes in the three resistances.
Value milestone_bonus(int percent) {
    return attr_map({"attbasicper", "attelementper", "flamedefper", "frozendefper", "hpper", "magdefper", "phydefper",
                     "thunderdefper"},
                    percent);
}

Value milestones(const Spirit& spirit) {
    int total = 0;
    return ladder(1, milestone_count, [&](int position) {
        const int gain = spirit.first_bonus + (position - 1) / 2;
        return record({
            {"level", position * group_size},
            {"attr", milestone_bonus(total += gain)},
            {"desc", format(__(spirit.milestone_text), gain, position)},
        });
    });
}

Value talent(const Spirit& spirit, int level) {
    const TalentEffect effect = spirit.talent(level);
    return record({
        {"icon", spirit.icon},
        {"leixing", spirit.talent_kind},
        {"level", level * group_size},
        {"desc", effect.desc},
        {"name", format(__(spirit.talent_name), level)},
        {"xiangqing", effect.details},
    });
}

Value spirit_record(const Spirit& spirit) {
    return record({
        {"condition", when(spirit.condition.size() > 0, record(spirit.condition))},
        {"info", record({{"icon", spirit.icon}, {"name", __(spirit.name)}})},
        {"shengji", ladder(1, top_level, [&](int level) { return spirit_level(spirit, level); })},
        {"addition", milestones(spirit)},
        {"tianfu", ladder(1, milestone_count, [&](int level) { return talent(spirit, level); })},
    });
}

}  // namespace

Value spirits() {
    return list_of(ring_spirits, spirit_record);
}

}  // namespace sablecrest::hunjie
