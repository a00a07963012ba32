// Demonization (mohua): thirty stages that all dark suit pieces share, and each slot's effect at every fifth.
#include "code/config/equip/darksuit/tables.h"
#include "code/config/equip/materials.h"

namespace sablecrest {
namespace {

constexpr int stages_per_milestone = 5;
// Six milestones of five stages end at 30, the last row of `stages`. Every array read by column
// below needs this many entries.
constexpr int milestone_count = 6;

// clang-format off
struct Stage { int stage; int value; int curse_stones; int coin; };
// Each row is keyed by its own `stage` number, not by its position in the list.
constexpr Stage stages[] = {
    // stage  value  stones  coin
    { 1,       125,    25,      50000},
    { 2,       250,    50,     100000},
    { 3,       375,    75,     150000},
    { 4,       500,   115,     200000},
    { 5,       625,   200,     250000},
    { 6,       800,   150,     500000},
    { 7,      1000,   180,     750000},
    { 8,      1200,   220,    1000000},
    { 9,      1400,   280,    1250000},
    {10,      1550,   330,    1500000},
    {11,      1750,   360,    1800000},
    {12,      1950,   390,    2100000},
    {13,      2150,   420,    2400000},
    {14,      2350,   450,    2700000},
    {15,      2550,   480,    3000000},
    {16,      2750,   530,    3500000},
    {17,      3000,   580,    4000000},
    {18,      3250,   630,    4500000},
    {19,      3500,   680,    5000000},
    {20,      3750,   730,    5500000},
    {21,      4125,   805,    6000000},
    {22,      4500,   880,    6500000},
    {23,      4875,   955,    7000000},
    {24,      5250,  1030,    7500000},
    {25,      5625,  1105,    8000000},
    {26,      6250,  1280,    8500000},
    {27,      6875,  1480,    9000000},
    {28,      7500,  1680,    9500000},
    {29,      8125,  1880,   10000000},
    {30,      8750,  2080,   10500000},
};

// The whole values in force at each milestone, in percent. The text takes the stage and then these.
struct Series { Literal key; int values[milestone_count]; };
// The two series must stand in the order in which `text` names them, since the placeholders are
// filled by position: stage, first, second.
struct Effect { Literal slot; Series first; Series second; Literal text; };
// In the texts `%s` takes a number and `%%` leaves one percent sign. The weapon at column 2 is
// stage 15 with 7 and 20, so its text says 7% and 20% and its attributes are cjmz 7 and cjmzsh 20.
constexpr Effect plain_effects[] = {
    {"weapon",   {"cjmz",           { 5,  6,  7,  8,  9, 10}}, {"cjmzsh",        {10, 15, 20, 25, 30,  35}},
     "魔化%s阶激活:所有伤害有%s%%概率无视对方闪避和格挡，并且该次伤害增加%s%%"},
    {"head",     {"ptgjbj",         {10, 15, 20, 25, 30, 35}}, {"ptgjbs",        {30, 40, 50, 60, 70,  80}},
     "魔化%s阶激活:普通攻击暴击率+%s%%，暴击伤害额外增加%s%%"},
    {"shoulder", {"cjbj",           {10, 12, 14, 16, 18, 20}}, {"cjbjsh",        {50, 60, 70, 80, 90, 100}},
     "魔化%s阶激活:造成暴击伤害时，有%s%%概率产生额外%s%%伤害"},
    {"trousers", {"blockposs",      {30, 30, 30, 30, 30, 30}}, {"blockper",      {20, 30, 40, 50, 60,  70}},
     "魔化%s阶激活:自身格挡后有%s%%概率将该次受到的伤害再减少%s%%"},
    {"shoes",    {"elementdefposs", {20, 20, 20, 20, 20, 20}}, {"elementdefper", {20, 30, 40, 50, 60,  70}},
     "魔化%s阶激活:被元素攻击时有%s%%概率使元素抗性产生额外%s%%减免效果"},
};

// These four rows take their length from their values, so the compiler does not notice one that is
// shorter than `milestone_count`, and the last columns would then read past its end.
constexpr int coat_toughness[] =  { 20,  25,  30,  35,  40,  50};
constexpr int ring_damage[] =     {  2,   3,   4,   5,   6,   7};
constexpr int necklace_damage[] = {100, 150, 200, 250, 300, 350};
constexpr int necklace_drain[] =  { 20,  25,  30,  35,  40,  45};
// clang-format on

Value stage_record(const Stage& row) {
    // Here `attr` is a bare number, while in the milestones it is a record by attribute key.
    return record({{"attr", row.value}, {"cost", count_map({{curse_stone, row.curse_stones}, {"coin", row.coin}})}});
}

// make(stage, column) under the stage of each milestone.
template <class Make>
Value by_milestone(Make make) {
    Value milestones = Value::table();
    for (int column = 0; column < milestone_count; ++column) {
        // Column 0 is stage 5 and column 5 is stage 30. The stage becomes the key and the first
        // number of the text, and the column picks the values.
        const int stage = stages_per_milestone * (column + 1);
        milestones.set(stage, make(stage, column));
    }
    return milestones;
}

// Serves the slots whose text shows exactly the two numbers that their attributes hold. Other
// slots need a function of their own in `own_rules`.
Value plain_milestones(const Effect& effect) {
    return by_milestone([&](int stage, int column) {
        const int first = effect.first.values[column];
        const int second = effect.second.values[column];
        return record({{"attr", record({{effect.first.key, first}, {effect.second.key, second}})},
                       {"desc", format(__(effect.text), stage, first, second)}});
    });
}

// The value is the reduction with all life lost; the text gives it for each tenth.
Value coat_milestone(int stage, int column) {
    // The attribute keeps the whole value and the text a tenth of it. At stage 10 the value is 25,
    // and the text says 2.5% less damage for each 10% of life lost. Dividing by 10.0 keeps that
    // half, which an integer division would drop.
    const int value = coat_toughness[column];
    return record({{"attr", record({{"jian1ren4", value}})},
                   {"desc", format(__("魔化%s阶激活:自身血量每减少%s%%受到伤害减少%s%%"), stage, 10, value / 10.0)}});
}

// The ring has a single series, so its text takes only the stage and one value: 2 at stage 5, 7 at
// stage 30.
Value ring_milestone(int stage, int column) {
    const int value = ring_damage[column];
    const Value text = __("魔化%s阶激活:造成元素伤害时，可附加元素攻击*%s%%的额外伤害");
    return record({{"attr", record({{"elementdamage", value}})}, {"desc", format(text, stage, value)}});
}

// No attribute, but an effect (xiaoguo): the counter after a block (gedang fanji), which boosts the normal attack.
Value necklace_milestone(int stage, int column) {
    const int damage = necklace_damage[column];
    const int drain = necklace_drain[column];
    const Value text = __("魔化%s阶激活:发生格挡后,下一次普攻伤害增加%s%%并吸取%s%%生命");
    // `sh` carries the damage bonus and `xx` the share of life drained, the same two numbers that
    // the text shows: 100 and 20 at stage 5.
    const Value counter = record(
        {{"k", "gdfj"}, {"c", record({{"k", "skill"}, {"v", 1}})}, {"v", record({{"sh", damage}, {"xx", drain}})}});
    // `attr` is set even though it is empty, so the milestones of all slots have that field in
    // common.
    return record({{"attr", record()}, {"desc", format(text, stage, damage, drain)}, {"xg", counter}});
}

// The pieces whose milestones follow rules of their own.
struct OwnRule {
    Literal slot;
    // The signature is the one `by_milestone` calls, so the pointer can be handed to it directly.
    Value (*milestone)(int stage, int column);
};

// Together with `plain_effects` this covers eight slots, each named once. A slot in both lists
// would keep only the milestones from here, because this loop runs last and sets the same field.
constexpr OwnRule own_rules[] = {{"coat", coat_milestone}, {"ring", ring_milestone}, {"necklace", necklace_milestone}};

}  // namespace

// The records must already be in `pieces` under their slot keys, since this only adds fields to
// them. `mohua` goes to every record in the map, `mohua_add` just to the slots named in the two
// tables above.
void add_demonization(ValueView pieces) {
    // The list does not depend on the slot, so it is built once, before the loop.
    const Value stage_list = keyed_by(stages, &Stage::stage, stage_record);
    for (const Entry& piece : pieces.pairs()) piece.value.set("mohua", stage_list);
    for (const Effect& effect : plain_effects) {
        record_named(pieces, effect.slot, "dark suit piece").set("mohua_add", plain_milestones(effect));
    }
    for (const OwnRule& rule : own_rules) {
        record_named(pieces, rule.slot, "dark suit piece").set("mohua_add", by_milestone(rule.milestone));
    }
}

}  // namespace sablecrest
