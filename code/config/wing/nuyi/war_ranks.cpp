// The ranks of the war wing (zhanyi), and what it grants when it spreads (zy_texiao: war-wing effects).
#include "code/config/builders.h"
#include "code/config/wing/nuyi/tables.h"

namespace sablecrest::nuyi {
namespace {

constexpr int top_rank = 50;
constexpr int clear_cooldowns_buff = 1007;

// clang-format off
constexpr int rank_exp[top_rank] = {
    //  +1       +2       +3       +4       +5       +6       +7       +8       +9      +10
       216,     343,     512,     729,    1585,    2150,    2840,    3670,    4652,    9970,
     12417,   15259,   18532,   22272,   26516,   31300,   36664,   42646,   49285,   78125,
     89620,  102276,  116159,  131339,  147885,  165869,  185364,  206442,  229180,  361947,
    400580,  442106,  486655,  534358,  585350,  639767,  697746,  759428,  824954,  894468,
    968118, 1046050, 1128414, 1215363, 1307049, 1403630, 1505262, 1612104, 1724319, 1842068,
};
// clang-format on

// What spreading grants from a rank on. Each row changes one buff, which `gain` tells the player.
struct Spread {
    int rank;
    int light;  // 1 to 4
    int light_buff;
    ValueView invincible_buff;
    bool clears_cooldowns;
    Literal gain;
};

constexpr Literal light_words[] = {"迷", "魔", "神", "极"};

// clang-format off
constexpr Spread spreads[] = {
    // rank  light  buff  invincible  clears  gain
    {     1,     1, 1008,         {}, false,  "角色攻击+10%"},
    {     4,     1, 1009,         {}, false,  "角色暴击+10%"},
    {     7,     1, 1010,         {}, false,  "角色闪避+10%"},
    {    10,     1, 1010,       1023, false,  "怒翼展开无敌1秒"},
    {    13,     2, 1011,       1023, false,  "角色攻击+10%"},
    {    16,     2, 1011,       1023, true,   "清除技能CD"},
    {    19,     2, 1012,       1023, true,   "角色暴击+10%"},
    {    22,     2, 1013,       1023, true,   "角色闪避+10%"},
    {    25,     3, 1013,       1024, true,   "怒翼展开无敌2秒"},
    {    28,     3, 1014,       1024, true,   "角色攻击+10%"},
    {    31,     3, 1015,       1024, true,   "角色暴击+10%"},
    {    34,     3, 1016,       1024, true,   "角色闪避+10%"},
    {    37,     4, 1017,       1024, true,   "角色攻击+10%"},
    {    40,     4, 1018,       1024, true,   "角色暴击+10%"},
    {    43,     4, 1019,       1024, true,   "角色闪避+10%"},
    {    46,     4, 1019,       1025, true,   "怒翼展开无敌3秒"},
    {    49,     4, 1020,       1025, true,   "角色攻击+10%"},
};
// clang-format on
static_assert(places_within(spreads, &Spread::light, 1, std::ssize(light_words)));  // a spread names its light

Value buffs_at(int rank) {
    const Spread* spread = std::end(spreads) - 1;
    while (spread->rank > rank) --spread;
    return list({spread->light_buff, spread->invincible_buff, when(spread->clears_cooldowns, clear_cooldowns_buff)});
}

struct Stat {
    Literal label;
    Cells keys;
};

constexpr Stat life{"角色生命", {"hpper"}};
constexpr Stat element{"角色元素", {"attelementper"}};
constexpr Stat defence{"角色物防, 魔防", {"magdefper", "phydefper"}};
constexpr Stat attack{"角色攻击", {"attbasicper"}};
constexpr Stat resistance{"角色元素抗性", {"flamedefper", "frozendefper", "thunderdefper"}};
constexpr Stat wing_life{"怒翼生命", {"hp"}};
constexpr Stat wing_attack{"怒翼攻击", {"attbasic"}};
constexpr Stat wing_all{"怒翼全属性", {"hp", "attbasic", "attelement", "magdef", "phydef"}};

struct Increase {
    const Stat& stat;
    int percent;
};

// Five ranks of a cycle raise the character. The first cycle has resistance before attack.
Increase role_increase(int cycle, int place) {
    if (place == 1) return {life, cycle};
    if (place == 2) return {element, cycle};
    if (place == 3) return {defence, cycle};
    if (place == (cycle == 1 ? 5 : 4)) return {attack, cycle};
    return {resistance, 5 * cycle};
}

// The sixth raises the wing's own attributes.
Increase wing_increase(int cycle) {
    if (cycle == 1) return {wing_life, 100};
    if (cycle == 2) return {wing_attack, 100};
    return {wing_all, cycle == 3 ? 50 : 100};
}

}  // namespace

Value war_ranks() {
    AttrTotal role;
    AttrTotal wing;
    return ladder(1, top_rank, [&](int rank) {
        const int cycle = (rank + 5) / 6;
        const bool for_wing = rank % 6 == 0;
        const Increase increase = for_wing ? wing_increase(cycle) : role_increase(cycle, rank % 6);
        for (const ValueView key : increase.stat.keys) (for_wing ? wing : role).add(key, increase.percent);
        return record({
            {"exp", rank_exp[rank - 1]},
            {"wing", when(rank >= 6, wing.map())},
            {"role", role.map()},
            {"desc", __(concat(rank, "阶：", increase.stat.label, "+", increase.percent, "%"))},
            {"wingzk", buffs_at(rank)},
        });
    });
}

Value spread_effects() {
    Value rows = list({record({{"openlv", 0}})});
    for (const Spread& spread : spreads) {
        const std::string text =
            concat(spread.rank, "阶：怒翼展开获得", light_words[spread.light - 1], "·战神之光，", spread.gain);
        rows.push(
            record({{"openlv", spread.rank}, {"pfxname", concat("nuyi_buff_", spread.light)}, {"desc", __(text)}}));
    }
    // No rank reaches this row, so every real row has a next one.
    rows.push(record({{"openlv", 100}, {"pfxname", "nuyi_buff_4"}, {"desc", ""}}));
    return rows;
}

}  // namespace sablecrest::nuyi
