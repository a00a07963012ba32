// The runes (fuwen) that are socketed into skills: nine kinds and their fragments, ids 499 to 586.
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// clang-format off
// One level: the stored bonus, its power factor, the number in the bonus text and the number in the description.
struct Step { double v; double pxn; int stated; int described; };
using Steps = std::initializer_list<Step>;
constexpr Steps attack    = {{1, 0.0025, 1, 1},  {3, 0.0075, 3, 3},    {5, 0.0125, 5, 5},  {8, 0.02, 8, 8},      {12, 0.03, 12, 12},    {16, 0.04, 16, 16}};
constexpr Steps spell     = {{10, 0.02, 10, 2},  {15, 0.03, 15, 3},    {20, 0.04, 20, 5},  {25, 0.05, 25, 8},    {35, 0.07, 35, 12},    {50, 0.1, 50, 16}};
constexpr Steps element   = {{5, 0.0125, 5, 5},  {15, 0.0375, 15, 15}, {20, 0.05, 20, 20}, {25, 0.0625, 25, 25}, {35, 0.0875, 35, 35},  {50, 0.125, 50, 50}};
constexpr Steps life      = {{0.01, 0.05, 1, 1}, {0.02, 0.1, 2, 2},    {0.03, 0.15, 3, 3}};
constexpr Steps rage      = {{1, 0.01, 1, 1},    {2, 0.02, 2, 2},      {3, 0.03, 3, 3}};
// The scale of `v` changes at level 4; the servers hold the same values.
constexpr Steps crit_rate = {{0.2, 0.01, 2, 2},  {0.4, 0.02, 4, 4},    {0.6, 0.03, 6, 6},  {0.1, 0.05, 10, 10},  {0.15, 0.075, 15, 15}, {0.2, 0.1, 20, 20}};
constexpr Steps crit_harm = {{3, 0.015, 3, 5},   {6, 0.03, 6, 10},     {8, 0.04, 8, 15},   {12, 0.06, 12, 20},   {16, 0.08, 16, 30},    {20, 0.1, 20, 40}};

// Where a kind is found. The runes of the rune realm say so, and name the next level up to the last.
enum class Origin { none, realm, elsewhere };

// By level: the quality and price of a rune.
struct Grade { int quality; int price; };
using Grades = std::span<const Grade>;
constexpr Grade usual_grades[] = {{4, 100}, {4, 500}, {5, 0}, {5, 0}, {6, 0}, {6, 0}};
constexpr Grade rage_grades[]  = {{5, 0}, {6, 0}, {6, 0}};

// A rune's id is its kind's plus its level. The kinds that are not `featured` have no use heading and never glow.
struct Kind {
    int id; Literal word; Literal icon; int sort; bool featured; Origin origin; Steps steps; Literal k; Literal u; Cells pxa;
    Literal bonus_text; Literal green_line; Grades grades = usual_grades;
};
constexpr Kind kinds[] = {
    {500, "攻击", "wushang",    30001, true,  Origin::realm,     attack,    "phyupp",        "db", {"attbasic"},
          "基础伤害+%d%%",    "+%d%% 基础攻击"},
    {510, "魔伤", "moshang",     9999, false, Origin::elsewhere, spell,     "magupp",        "db", {"mag"},
          "魔法伤害+%d%%",    "+%d%% 魔法伤害"},
    {520, "元素", "huoyan",     30002, true,  Origin::realm,     element,   "attelementupp", "db", {"attelement"},
          "元素伤害+%d%%",    "+%d%% 元素攻击"},
    {530, "闪电", "shandian",    9999, false, Origin::none,      spell,     "thunderupp",    "db", {"thunder"},
          "闪电伤害+%d%%",    "+%d%% 闪电伤害"},
    {540, "冰霜", "bingshuang",  9999, false, Origin::none,      spell,     "frozenupp",     "db", {"frozen"},
          "冰霜伤害+%d%%",    "+%d%% 冰霜伤害"},
    {550, "回血", "huixue",      1103, true,  Origin::none,      life,      "hp",            "da", {"hp"},
          "释放回复%d%%生命", "+%d%% 生命值回复"},
    {560, "回怒", "huinu",       1104, true,  Origin::none,      rage,      "wrath",         "da", {"attbasic", "attelement"},
          "释放回复%d点怒气", "+额外回复%d点怒气", rage_grades},
    {570, "暴击", "baoji",       1105, true,  Origin::none,      crit_rate, "critical",      "db", {"attbasic", "attelement"},
          "暴击率+%d%%",      "+%d%% 暴击率"},
    {580, "暴伤", "baoshang",    1106, true,  Origin::none,      crit_harm, "criticalage",   "db", {"attbasic", "attelement"},
          "暴击伤害+%d%%",    "+%d%% 暴击伤害"},
};

// A fragment has its kind's id and a bonus of 10 %, which need not be that of the level-1 rune.
struct Fragment { int id; Literal word; Literal pxa; Literal bonus_text; Cells whereget; };
constexpr Fragment fragments[] = {
    // id  word    pxa           bonus text      whereget
    {500, "物伤", "phy",        "物理伤害+10%", {17}},
    {510, "魔伤", "mag",        "魔法伤害+10%", {17}},
    {520, "元素", "attelement", "元素伤害+10%", {17}},
    {530, "闪电", "thunder",    "闪电伤害+10%", {}},
    {540, "冰霜", "frozen",     "冰霜伤害+10%", {}},
};

// clang-format on

Catalogue fragments_of(const Catalogue& runes, const Kind& kind, const Fragment& fragment) {
    return runes.family({.bln = "碎片",
                         .itemcaty = "cailiao",
                         .path = concat("item_fuwen_", kind.icon, "_suipian"),
                         .quality = 3,
                         .lv = 0,
                         .price = 50,
                         .usable = false,
                         .param = bonus_param(
                             {.k = kind.k, .v = 10, .pxa = {fragment.pxa}, .pxn = 0.02, .desc = fragment.bonus_text})});
}

void add_generic_fragment(const Catalogue& runes) {
    const Catalogue family = fragments_of(runes, kinds[0], fragments[0]);
    family.add({.id = 499,
                .name = "符文碎片",
                .desc = purpose(concat("可通过合成功能作出", orange("1级符文"), "。")),
                .caty = "suipian",
                .itemcaty = "fuwen",
                .sort = 30000});
}

void add_fragment(const Catalogue& runes, const Kind& kind, const Fragment& fragment) {
    const std::string name = concat(fragment.word, "符文");
    const Catalogue family = fragments_of(runes, kind, fragment);
    family.add(
        {.id = kind.id, .name = name + "碎片", .desc = fragment_hint(name), .whereget = list(fragment.whereget)});
}

std::string description(const Kind& kind, int level, const Step& step) {
    const bool from_realm = kind.origin == Origin::realm;
    const bool combines = level <= (from_realm ? 5 : 3);
    return lines({when(kind.featured, purpose_heading), "镶嵌在技能上的符文，镶嵌后可为技能增加额外效果。",
                  green(format(kind.green_line, step.described)),
                  when(combines, orange(synthesis_text(level + 1, concat(kind.word, "符文")))),
                  when(from_realm, source("符文秘境"))});
}

// The first source is the recommended one.
Value sources(const Kind& kind, int level) {
    switch (kind.origin) {
        case Origin::realm: return list({level == 1 ? 18 : 13});
        case Origin::elsewhere: return list({13, when(level <= 2, 5)});
        case Origin::none: break;
    }
    return {};
}

void add_rune(const Catalogue& runes, const Kind& kind, int level, const Step& step) {
    const Grade& grade = kind.grades[level - 1];
    const Value whereget = sources(kind, level);
    runes.add({.id = kind.id + level,
               .name = concat(level, "级", kind.word, "符文"),
               .bln = level_caption(kind.word, level),
               .desc = description(kind, level, step),
               .path = concat("item_fuwen_", kind.icon),
               .quality = grade.quality,
               .quality2 = when(kind.featured && grade.quality == 6, glow),
               .lv = level,
               .price = grade.price,
               .sort = kind.sort,
               .param = bonus_param({kind.k, step.v, kind.u, kind.pxa, step.pxn, format(kind.bonus_text, step.stated)}),
               .whereget = whereget,
               .recom = when(whereget.is_table(), list({whereget[1]}))});
}

}  // namespace

void add_runes(const Catalogue& page) {
    const Catalogue runes = page.family(
        {.itemcaty = "fuwen", .modelid = material_model, .usedf = "{turn}", .turn = turn_to("skill", "fuwen")});
    add_generic_fragment(runes);
    for (const Kind& kind : kinds) {
        for (const Fragment& fragment : fragments) {
            if (fragment.id == kind.id) add_fragment(runes, kind, fragment);
        }
        int level = 0;
        for (const Step& step : kind.steps) add_rune(runes, kind, ++level, step);
    }
}

}  // namespace sablecrest
