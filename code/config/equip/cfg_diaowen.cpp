// The wing glyph (diaowen) screen: each wing's set bonuses by star level, and the levels of its special glyph.
// Provisional: `infos` but of 10100 to 10300, `uplevel` but of 10100, which repeat those numbers with the wing's own
// dust, and 29 texts of `levelextra` from wing 40350 on, worded after their `attr`.
#include <algorithm>

#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/item/glyphs/glyphs.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// clang-format off
// Both are in the order of `star_glyph_attributes`.
//                                   hp    attack  element  phydef  magdef
constexpr int set_bonus_unit[] =    {22500, 1125,   675,     450,    450};
// Multiplied by the units that `special_glyph_attr` works out for a level.
constexpr int special_glyph_unit[] = {3000,  400,   300,     200,    200};

// Multiples of `set_bonus_unit`, star 1 first. Star 9 gives 30 units, that is 675000 hp and 33750
// attack.
constexpr int set_units_by_star[] = { 1,  2,  3,   5,   8,  12,  17,  23,  30};
// The price of each level from 1 to 9. The length of this array also sets how many levels the
// special glyph has, for the prices and the attributes alike.
constexpr int dust_by_level[] =     {40, 65, 95, 145, 225, 340, 490, 680, 920};

// `pfx` stays at 2 from level 6 to level 9, so the text of level 9 announces no new effect.
struct Milestone { int level; int pfx; bool names_effect; };
constexpr Milestone milestones[] = {{3, 1, true}, {6, 2, true}, {9, 2, false}};

// Each row reaches from just above the previous limit up to its own, so grades 8, 9 and 10 share
// 4, 8 and 12 percent. The three columns belong to the three `milestones`.
struct GradePercents { int up_to_grade; int by_milestone[3]; };
constexpr GradePercents grade_percents[] = {
    { 6, {2,  4,  6}},
    { 7, {3,  6,  9}},
    {10, {4,  8, 12}},
    {11, {6, 10, 12}},
    {12, {8, 12, 16}},
};
static_assert(std::ranges::is_sorted(grade_percents, {}, &GradePercents::up_to_grade));  // searched by grade

// Two attributes that a milestone raises by the same percentage.
struct Pair { Literal first; Literal second; };
constexpr Pair life_attack    {"hpper",       "attbasicper"};
constexpr Pair life_element   {"hpper",       "attelementper"};
constexpr Pair attack_element {"attbasicper", "attelementper"};
constexpr Pair defences       {"phydefper",   "magdefper"};

// A wing that stands in no row gets no `levelextra`. If one stood in two rows, the later row would
// replace the earlier.
struct Pairing { Pair by_milestone[3]; std::initializer_list<int> wings; };
constexpr Pairing pairings[] = {
    // level 3        level 6         level 9          wings
    {{life_attack,    attack_element, life_element},   {10100}},
    {{defences,       life_element,   attack_element}, {10200}},
    {{life_attack,    life_element,   defences},       {10300, 20200}},
    {{defences,       attack_element, life_element},   {10400, 20400, 40200, 40360}},
    {{attack_element, defences,       life_element},   {20100, 40440}},
    {{defences,       attack_element, life_attack},    {20300, 30400}},
    {{attack_element, defences,       life_attack},    {30100, 40370, 40380, 40420, 40500, 40530, 40550, 40560, 40570,
                                                        40590, 40610, 40630, 40660, 40690, 40710, 40740, 40760}},
    {{life_attack,    attack_element, defences},       {30200}},
    {{attack_element, life_attack,    attack_element}, {30300}},
    {{life_element,   life_attack,    defences},       {30500, 40390, 40490}},
    {{life_attack,    defences,       life_element},   {30600, 30700, 40480}},
    {{life_element,   life_element,   defences},       {40100}},
    {{attack_element, life_element,   life_attack},    {40210, 40230, 40300, 40310, 40340}},
    {{attack_element, life_element,   defences},       {40220, 40240, 40510}},
    {{defences,       life_attack,    life_element},   {40250}},
    {{life_attack,    life_element,   attack_element}, {40330}},
    {{defences,       life_attack,    life_attack},    {40410, 40430, 40470}},
    {{life_attack,    defences,       attack_element}, {40350, 40540, 40580, 40600, 40650, 40670, 40700, 40730, 40750,
                                                        40770, 40790}},
    {{life_attack,    life_element,   attack_element}, {40400, 40460, 40520, 40620, 40640, 40680, 40720, 40780, 40800}},
};
// clang-format on

Value glyph_attr(std::span<const int> unit, int units) {
    Value attr = Value::table(0, unit.size());
    for (std::size_t kind = 0; kind < unit.size(); ++kind) attr.set(star_glyph_attributes[kind], unit[kind] * units);
    return attr;
}

// Each level adds 16 units and a triangular number: level 1 has 16 + 1 = 17 units, level 2 has 32
// + 4 = 36 and level 9 has 144 + 165 = 309, or 927000 hp. The division is exact, as one of three
// consecutive numbers is divisible by 3 and at least one is even.
Value special_glyph_attr(int level) {
    return glyph_attr(special_glyph_unit, 16 * level + level * (level + 1) * (level + 2) / 6);
}

// Only the dust differs from wing to wing. The prices are a C++ array counted from 0, hence `level
// - 1`, while `attr_by_level` is a table counted from 1.
Value special_glyph_levels(int wing, ValueView attr_by_level) {
    const int dust = immortal_dust_id(wing);
    return ladder(1, std::ssize(dust_by_level), [&](int level) {
        return record({{"itemid", dust}, {"itemnum", dust_by_level[level - 1]}, {"attr", attr_by_level[level]}});
    });
}

// The pattern is translated before it is filled in, so a translation has to keep the placeholders
// and their order. The stage shown is one above `pfx`: level 3, with a `pfx` of 1, announces stage
// 2. The shorter pattern has no place for that last number.
Value milestone_record(const Milestone& milestone, const Pair& pair, int percent) {
    const Value text = milestone.names_effect ? __("%s+%d%%, %s+%d%%\n激活怒翼%d阶特效") : __("%s+%d%%, %s+%d%%");
    return record({{"pfx", milestone.pfx},
                   {"attr", attr_map({pair.first, pair.second}, percent)},
                   {"desc", format(text, __(attr_short_label(pair.first)), percent, __(attr_short_label(pair.second)),
                                   percent, milestone.pfx + 1)}});
}

Value special_glyph_milestones(int wing, const Pairing& pairing) {
    const int grade = wing_info(wing).grade;
    // Finds the first row whose limit is not below the grade: grade 7 finds the row of 7, and
    // grade 8 the row of 10.
    const auto found = std::ranges::lower_bound(grade_percents, grade, {}, &GradePercents::up_to_grade);
    // A grade above 12 has no row, so loading fails with the wing's number instead of reading past
    // the end.
    if (found == std::end(grade_percents))
        fail_with("wing {#1} is of grade {#2}, which has no percentages", {wing, grade});
    const GradePercents& percents = *found;
    Value by_level = Value::table();
    // One index runs through the milestones, the pairing's columns and the percentages, so the
    // three have to keep the same order and length.
    for (std::size_t n = 0; n < std::size(milestones); ++n) {
        by_level.set(milestones[n].level,
                     milestone_record(milestones[n], pairing.by_milestone[n], percents.by_milestone[n]));
    }
    return by_level;
}

}  // namespace

void load_cfg_diaowen() {
    // The set bonuses and the special glyph's attributes are the same for each wing, so they are
    // worked out once, before the loop.
    const Value set_bonuses = list_of(set_units_by_star, [](int units) { return glyph_attr(set_bonus_unit, units); });
    const Value special_attr = ladder(1, std::ssize(dust_by_level), special_glyph_attr);
    const Value infos = Value::table();
    const Value uplevel = Value::table();
    for (const WingInfo& wing : all_wings()) {
        infos.set(wing.id, set_bonuses);
        uplevel.set(wing.id, special_glyph_levels(wing.id, special_attr));
    }
    const Value levelextra = Value::table();
    // This goes through `pairings` and not through all the wings, so a new wing gets its `infos`
    // and `uplevel` by itself but its milestones only once it is added to a row.
    for (const Pairing& pairing : pairings) {
        for (const int wing : pairing.wings) levelextra.set(wing, special_glyph_milestones(wing, pairing));
    }
    publish("cfg_diaowen", record({{"price", 1000},
                                   {"order", list_of(star_glyph_attributes)},
                                   {"infos", infos},
                                   {"special", record({{"uplevel", uplevel}, {"levelextra", levelextra}})}}));
}

}  // namespace sablecrest
