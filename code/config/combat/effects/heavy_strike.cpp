// The heavy strike and the king's might, three levels each.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

struct Grade {
    int level;
    Literal prefix;
    int strike_chance;
    int strike_percent;
    int might_chance;
    int wrath;
};

// clang-format off
constexpr Grade grades[] = {
    //               heavy strike      king's might
    // level prefix  chance  percent   chance  wrath
    {1,      "",      40,    1,        150,    3},
    {2,      "超.",   80,    1,        250,    4},
    {3,      "极.",  120,    2,        400,    5},
};
// clang-format on

}  // namespace

void add_heavy_strike_and_kings_might(EffectTable& table) {
    for (const Grade& grade : grades) {
        const std::string strike = concat(grade.prefix, heavy_strike_name);
        table.add({.id = 4000060 + grade.level,
                   .cooldown = {12000},
                   .chance = {grade.strike_chance},
                   .hits = {{.attr = "hp",
                             .target = other,
                             .share = {self, "hpmax", {grade.strike_percent}},
                             .desc = texts(concat(strike, "！"), "被重击！")}},
                   .desc = {strike}});

        // The buff table has no record for 801 to 803.
        const std::string might = concat(grade.prefix, "王者之力");
        table.add(
            {.id = 4000070 + grade.level,
             .trigger = after_defence,
             .cooldown = {10000},
             .chance = {grade.might_chance},
             .buffs = {{800 + grade.level, self}},
             .hits = {{.attr = "wrath", .target = self, .points = {grade.wrath}, .desc = texts(concat(might, "！"))}},
             .desc = {might}});
    }
}

}  // namespace sablecrest::effects
