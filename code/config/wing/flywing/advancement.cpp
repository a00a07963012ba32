// Advancement (jinjie) through the six stars: its cost, its bonus and the combat effect of each star.
#include "code/config/wing/flywing/tables.h"

namespace sablecrest::flywing {
namespace {

constexpr int top_star = 6;

struct StarBonus {
    int attack_and_resistance;
    int life_and_defence;
};
constexpr StarBonus star_bonuses[top_star] = {{0, 0}, {5, 6}, {10, 11}, {15, 16}, {20, 23}, {26, 33}};

struct Effects {
    int id;
    int star_2_effect;  // the battle effects of the higher stars follow it
    Literal texts[5];
};

// The blanks that bring a wing's texts to one length belong to the translation keys.
// The last two texts of 91003 overstate their buffs, which give 45% and 60%.
// clang-format off
constexpr Effects effects[] = {
    {91001, 910021, {"技能攻击时有20%概率降低敌方25%减伤，持续2秒   ",
                     "技能攻击时有25%概率降低敌方50%减伤，持续2.5秒 ",
                     "技能攻击时有30%概率降低敌方75%减伤，持续3秒   ",
                     "技能攻击时有35%概率降低敌方105%减伤，持续4秒  ",
                     "技能攻击时有40%概率降低敌方140%减伤，持续5秒  "}},
    {91002, 910031, {"技能攻击时有20%概率增加自身10%总基础攻击，持续2秒    ",
                     "技能攻击时有25%概率增加自身20%总基础攻击，持续2.5秒  ",
                     "技能攻击时有30%概率增加自身30%总基础攻击，持续3秒    ",
                     "技能攻击时有35%概率增加自身42%总基础攻击，持续4秒    ",
                     "技能攻击时有40%概率增加自身55%总基础攻击，持续5秒    "}},
    {91003, 910011, {"被技能攻击时有20%概率增加自身10%总基础防御，持续2秒   ",
                     "被技能攻击时有25%概率增加自身20%总基础防御，持续2.5秒 ",
                     "被技能攻击时有30%概率增加自身30%总基础防御，持续3秒   ",
                     "被技能攻击时有35%概率增加自身50%总基础防御，持续4秒   ",
                     "被技能攻击时有40%概率增加自身70%总基础防御，持续5秒   "}},
};
// clang-format on

// `desc` is the same bonus under display keys: fangyu is both defences, yuansukangxing the three resistances.
Value bonus_record(const StarBonus& bonus) {
    const int attack = bonus.attack_and_resistance;
    const int life = bonus.life_and_defence;
    const Value attr =
        with(attr_map({"attbasicper", "attelementper", "flamedefper", "frozendefper", "thunderdefper"}, attack),
             {{"hpper", life}, {"magdefper", life}, {"phydefper", life}});
    return record({
        {"attr", attack > 0 ? attr : record()},
        {"desc", record({{"attbasicper", attack},
                         {"attelementper", attack},
                         {"hpper", life},
                         {"fangyuper", life},
                         {"yuansukangxingper", attack}})},
    });
}

Value effects_by_star(const Effects& wing) {
    return ladder(2, top_star, [&](int star) {
        return record({
            {"attr", record()},
            {"battleeffect", list({wing.star_2_effect + star - 2})},
            {"desc", __(wing.texts[star - 2])},
        });
    });
}

}  // namespace

void add_advancement(ValueView table) {
    table.set("jinjie_cost", for_every_wing(ladder(2, top_star, [](int star) { return 50 * star; })));
    table.set("jinjie_attr", for_every_wing(list_of(star_bonuses, bonus_record)));
    table.set("jinjie_addition", keyed_by(effects, &Effects::id, effects_by_star));
}

}  // namespace sablecrest::flywing
