// How a personal relic grows: refinement (jinglian) and levels, stages (jinjie), and tempering (cuilian).
// Provisional: in `LB.HOLY`: all of `uplevel` (the cost and attributes of levels 1 to 100); `upjl` of 250002 to 250012
// (the steps of 250001); `cl` of 250003 to 250012, whose first slot starts at the live `clfirst`; which keys stand at 0
// in `upjj` of 250003 to 250006.
#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/guild/relic_parts.h"

namespace sablecrest {
namespace {

constexpr int magic_eye = 323000;  // the material of levels
constexpr int amber = 323001;      // of tempering
constexpr int refining_material = 323002;

// For tables in which twins differ, such as those that cost the relic itself or that ask
// `is_later_twin`.
template <class Make>
Value for_each_relic(Make make) {
    return ladder(first_personal_relic, last_personal_relic, make);
}

// The same, for what twins have in common: it is made once, for the first of the two.
template <class Make>
Value for_each_twin(Make make) {
    // Makes one value for each row of twins, then hands it to both: with ids from 250001 and six
    // rows, 250007 gets what was made for 250001. `make` never sees the later twin's id, so it may
    // use only what the two share, such as `twin_row`. Anything that depends on the id itself
    // belongs in `for_each_relic`.
    const Value firsts = ladder(first_personal_relic, first_personal_relic + relic_twins - 1, make);
    return for_each_relic([&](int id) { return firsts[first_personal_relic + twin_row(id)]; });
}

// Captions are translated whole. The rows below list their attributes in the order of the attribute catalogue.
Value caption(Fields gains) {
    // The gains are joined with commas before `__` sees them, so a changed value or another order
    // makes a different text to translate.
    std::string text;
    for (const Field& gain : gains)
        text += concat(text.empty() ? "" : ",", attr_gain_text(gain.key.text(), gain.value));
    return __(text);
}

struct Refinement {
    int limit;
    double num;
    int fragments;
};

// clang-format off
constexpr Refinement refinements[] = {
    // limit num fragments
    {     2, 0.2,        2},
    {     5, 0.4,        3},
    {     8, 0.6,        6},
    {    10, 0.9,       13},
    {    15, 1.2,       21},
    {    20, 1.6,       42},
    {    20, 2.2,       62},
    {    25,   3,       83},
    {    30, 4.2,      130},
    {    30,   6,      312},
    {    35, 8.4,      416},
    {    40,  12,      520},
};
// clang-format on

Value refinement_steps(int id) {
    // Each step costs copies of the relic itself, which is why `id` is a key of the cost, and
    // twice as many of `refining_material`: 2 and 4 for the first step, 520 and 1040 for the last.
    return list_of(refinements, [&](const Refinement& step) {
        return record({{"limit", step.limit},
                       {"num", step.num},
                       {"cost", count_map({{id, step.fragments}, {refining_material, 2 * step.fragments}})}});
    });
}

constexpr int top_level = 100;
// `top_level` has to stay a multiple of this, or the last milestone falls short of the top level.
constexpr int milestone_gap = 5;

struct LevelGrowth {
    Literal growing;
    int first;  // at the first milestone
    // Serves two tables: `levels` multiplies it by the level, `level_milestones` by the number of
    // milestones after the first.
    int step;
    Literal fixed[2];  // of the relic and of its twin
    int fixed_value;
};

// clang-format off
constexpr LevelGrowth level_growth[relic_twins] = {
    // growing  first  step  fixed: relic, twin         value
    {"attbasic",  100,   25, {"critical",  "antiblock"},   50},
    {"hp",       3000,  750, {"tough",     "block"},       50},
    {"attbasic",  150,   30, {"antiblock", "critical"},    75},
    {"hp",       4500,  900, {"block",     "tough"},       75},
    {"attbasic",  200,   40, {"hit",       "hit"},        100},
    {"hp",       6000, 1200, {"dodge",     "dodge"},      100},
};
// clang-format on

bool is_later_twin(int id) {
    // The earlier twins fill the first `relic_twins` ids, the later ones come after them in the
    // same order.
    return id >= first_personal_relic + relic_twins;
}

// The cost grows with level and quality: at a `pinzhi` of 4, level 10 takes (4 - 2) * 10 = 20 of
// `magic_eye`. In the first row of `level_growth`, level 10 has 25 * 10 = 250 `attbasic`. Only
// `pinzhi` is read by id, and twins share one result, so they need the same quality.
Value levels(int id) {
    const LevelGrowth& row = level_growth[twin_row(id)];
    return ladder(1, top_level, [&](int level) {
        return record({{"itemid", magic_eye},
                       {"itemnum", (relic_by_id(id).pinzhi - 2) * level},
                       {"attr", record({{row.growing, row.step * level}})}});
    });
}

// Keyed by the level itself, so the keys are 5, 10 and so on up to 100, with gaps between. In the
// first row, level 5 has 100 `attbasic`, level 10 has 100 + 25 * (10 / 5 - 1) = 125, and level 100
// has 575. The second attribute doesn't grow; which one it is depends on the twin.
Value level_milestones(int id) {
    const LevelGrowth& row = level_growth[twin_row(id)];
    Value milestones = record();
    for (int level = milestone_gap; level <= top_level; level += milestone_gap) {
        const Fields attr = {{row.growing, row.first + row.step * (level / milestone_gap - 1)},
                             {row.fixed[is_later_twin(id) ? 1 : 0], row.fixed_value}};
        milestones.set(level, record({{"attr", record(attr)}, {"desc", caption(attr)}}));
    }
    return milestones;
}

constexpr int top_stage = 40;
constexpr int stages_a_block = 5;  // the last of a block adds percentages, the others flat values
// Also the size of `stage_fragments` and of `percent`. `top_stage` must be a multiple of the block
// length, and raising it calls for new entries in both: C++ fills missing ones with zeros and
// empty lists without an error.
constexpr int stage_blocks = top_stage / stages_a_block;

// By block, at quality 3; each further quality costs 2 more.
constexpr int stage_fragments[stage_blocks] = {6, 8, 10, 12, 16, 20, 26, 32};

struct FlatGain {
    Literal key;
    int first_blocks[3];
    int step;  // a stage, from stage 16 on

    // Expects a flat stage, not one that closes a block; that is why a plain division finds the
    // block here: 1 to 4 give 0, 6 to 9 give 1, 11 to 14 give 2. From 16 on the value climbs with
    // every stage. For `hp` in the first row, stage 11 has 7500, stage 16 has 7500 + 300 = 7800,
    // and stage 39 has 7500 + 300 * 24 = 14700.
    Field at(int stage) const {
        return {key, stage < 15 ? first_blocks[stage / stages_a_block] : first_blocks[2] + step * (stage - 15)};
    }
};

struct StageGrowth {
    FlatGain flat[2];
    Fields percent[stage_blocks];
    Cells flat_zeros;  // keys that only the earlier twin carries, at 0
    Cells percent_zeros;
};

constexpr Literal life = "hpper";
constexpr Literal attack = "attbasicper";
constexpr Literal element = "attelementper";
constexpr Literal armour = "phydefper";
constexpr Literal ward = "magdefper";
constexpr Literal flame = "flamedefper";
constexpr Literal frost = "frozendefper";
constexpr Literal thunder = "thunderdefper";

// clang-format off
constexpr StageGrowth stage_growth[relic_twins] = {
    {.flat = {{"hp", {4800, 6000, 7500}, 300}, {"attelement", {480, 600, 750}, 30}},
     .percent = {{{life, 1}}, {{element, 1}}, {{life, 2}}, {{element, 2}},
                 {{life, 3}}, {{element, 3}}, {{life, 4}}, {{element, 4}}},
     .flat_zeros = {}, .percent_zeros = {life, element}},
    {.flat = {{"hp", {4800, 6000, 7500}, 300}, {"phydef", {160, 200, 250}, 10}},
     .percent = {{{life, 1}}, {{flame, 2}, {thunder, 2}}, {{flame, 3}, {frost, 3}},   {{frost, 4}, {thunder, 4}},
                 {{life, 3}}, {{flame, 5}, {frost, 5}},   {{frost, 6}, {thunder, 6}}, {{flame, 7}, {thunder, 7}}},
     .flat_zeros = {flame, frost, thunder}, .percent_zeros = {"phydef"}},
    {.flat = {{"hp", {6000, 7500, 9300}, 300}, {"attbasic", {200, 250, 310}, 10}},
     .percent = {{{life, 2}}, {{attack, 2}}, {{life, 3}}, {{attack, 3}},
                 {{life, 4}}, {{attack, 4}}, {{life, 5}}, {{attack, 5}}},
     .flat_zeros = {}, .percent_zeros = {life, attack}},
    {.flat = {{"hp", {6000, 7500, 9300}, 300}, {"magdef", {200, 250, 310}, 10}},
     .percent = {{{life, 2}}, {{frost, 4}, {thunder, 4}}, {{flame, 5}, {thunder, 5}}, {{flame, 6}, {frost, 6}},
                 {{life, 4}}, {{flame, 7}, {frost, 7}},   {{frost, 8}, {thunder, 8}}, {{flame, 9}, {thunder, 9}}},
     .flat_zeros = {flame, frost, thunder}, .percent_zeros = {"magdef"}},
    {.flat = {{"attbasic", {250, 310, 380}, 10}, {"attelement", {750, 930, 1140}, 30}},
     .percent = {{{attack, 3}}, {{element, 3}}, {{attack, 4}}, {{element, 4}},
                 {{attack, 5}}, {{element, 5}}, {{attack, 6}}, {{element, 6}}},
     .flat_zeros = {}, .percent_zeros = {attack, element}},
    {.flat = {{"phydef", {250, 310, 380}, 10}, {"magdef", {250, 310, 380}, 10}},
     .percent = {{{armour, 3}}, {{ward, 3}}, {{armour, 4}}, {{ward, 4}},
                 {{armour, 5}}, {{ward, 5}}, {{armour, 6}}, {{ward, 6}}},
     .flat_zeros = {}, .percent_zeros = {armour, ward}},
};
// clang-format on

Value stage_record(int id, int stage) {
    const StageGrowth& row = stage_growth[twin_row(id)];
    // Stages count from 1, so the 1 comes off first: stage 5 still belongs to block 0, stage 6
    // opens block 1, and stage 40 is in block 7, the last.
    const int block = (stage - 1) / stages_a_block;
    const auto stage_with = [&](Fields gains, Cells zeros) {
        // The zeros go in first and the gains are written over them. In the other order, the zero
        // for `hpper` would wipe out the gain of stage 5 in the first row. The caption is made
        // from the gains alone, so the zeros don't show in it, and `relic_stage_bonus` skips them.
        const Value attr = is_later_twin(id) ? record() : attr_map(zeros, 0);
        assign(attr, gains);
        // A stage is paid for with copies of the relic itself. At a `pinzhi` of 4, stage 16 lies
        // in block 3 and costs 12 + 2 * (4 - 3) = 14.
        return record({{"itemid", id},
                       {"itemnum", stage_fragments[block] + 2 * (relic_by_id(id).pinzhi - 3)},
                       {"attr", attr},
                       {"desc", caption(gains)}});
    };
    if (stage % stages_a_block == 0) return stage_with(row.percent[block], row.percent_zeros);
    return stage_with({row.flat[0].at(stage), row.flat[1].at(stage)}, row.flat_zeros);
}

Value stages(int id) {
    return ladder(1, top_stage, [&](int stage) { return stage_record(id, stage); });
}

struct Slot {
    Literal attr;
    int base;  // where band 2 begins
};

// clang-format off
constexpr Slot slots[relic_twins][4] = {
    {{"hp",       60000}, {"attbasic",   2200}, {"attelement",  7200}, {"hit",       1600}},
    {{"flamedef",  6600}, {"frozendef",  6600}, {"thunderdef",  6600}, {"hit",       1600}},
    {{"attbasic",  3000}, {"hp",        80000}, {"attelement",  9800}, {"antiblock", 2200}},
    {{"hp",       90000}, {"phydef",     3000}, {"magdef",      3000}, {"block",     2200}},
    {{"attbasic",  5000}, {"hp",       136000}, {"attelement", 16400}, {"critical",  3600}},
    {{"flamedef", 16800}, {"frozendef", 16800}, {"thunderdef", 16800}, {"dodge",     3600}},
};
// clang-format on

struct Band {
    int lucky;
    int min_percent;  // of the slot's base
    int max_percent;
};

// Bands 2 to 6 of each slot. The first starts at 100 percent, so its minimum is the slot's `base`.
constexpr Band upper_bands[] = {{50000, 100, 150}, {7000, 200, 250}, {1000, 300, 350}, {40, 450, 550}, {4, 650, 1000}};

Value band_record(int lucky, int min, int max) {
    return record({{"lucky", lucky}, {"max", max}, {"min", min}});
}

Value tempering_slots(int id) {
    return ladder(1, std::ssize(slots[0]), [&](int position) {
        const Slot& slot = slots[twin_row(id)][position - 1];
        // Band 1 is the same for every relic and does not depend on `base`: 600 to 2500 in the
        // first slot, 30 to 100 in the other three.
        const Value bands = list({position == 1 ? band_record(0, 600, 2500) : band_record(0, 30, 100)});
        // Multiplying before dividing keeps the percentages exact in whole numbers: a `base` of
        // 1600 at 200 to 250 percent gives 3200 to 4000. The largest product, 136000 * 1000, is
        // well within a 32-bit `int`.
        for (const Band& band : upper_bands)
            bands.push(band_record(band.lucky, slot.base * band.min_percent / 100, slot.base * band.max_percent / 100));
        return record({{"attr", slot.attr}, {"rows", bands}});
    });
}

}  // namespace

void add_relic_levels(ValueView holy) {
    // Refinement is made relic by relic because its cost names the relic's own id, and the
    // milestones because their fixed attribute differs between twins. The levels have neither, so
    // twins share them.
    holy.set("upjl", for_each_relic(refinement_steps));
    holy.set("uplevel", for_each_twin(levels));
    holy.set("uplevelextra", for_each_relic(level_milestones));
}

void add_relic_stages(ValueView holy) {
    // Needs the single ids: a stage costs its own relic, and only the earlier twin carries zeros.
    // This is the field that `relic_stage_bonus` reads.
    holy.set("upjj", for_each_relic(stages));
    holy.set("jjjh", for_each_twin([](int /*id*/) { return list({2}); }));
    holy.set("jhdj", list({1, 5, 10, 15}));
}

void add_relic_tempering(ValueView holy) {
    holy.set("clcost", record({{"itemid", amber}, {"itemnum", 1}}));
    holy.set("award", count_map({{300003, 50}, {magic_eye, 300}, {amber, 50}}));
    holy.set("clpinzhi", list({4, 5}));
    // The `base` of the first slot, which is also the minimum of that slot's second band in `cl`.
    // Both come from `slots`, so they change together.
    holy.set("clfirst", for_each_twin([](int id) { return slots[twin_row(id)][0].base; }));
    holy.set("cl", for_each_twin(tempering_slots));
}

}  // namespace sablecrest
