// The extra attributes of each wing at every fifth milestone. In some ladders a record holds only its own amounts, in
// others the total so far; the text names what the record adds.
#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/wing/nuyi/tables.h"

namespace sablecrest::nuyi {
namespace {

// The amounts of milestones 5 to 50.
constexpr int base_ladder[] = {25, 40, 50, 60, 75, 100, 125, 150, 175, 200};

// The amount a record gets for `key` is the ladder's base times this percentage: with a base of
// 25, {"hp", 2000} gives 25 * 2000 / 100 = 500 and {"attbasic", 100} gives 25.
struct Flat {
    Literal key;
    int percent_of_base;
};
using FlatPair = Flat[2];

constexpr FlatPair life_and_attack = {{"hp", 2000}, {"attbasic", 100}};
// The bases are multiples of 5, so 80 percent of one, or of a sum of them, is a whole number: 25
// gives 20 and 75 gives 60.
constexpr FlatPair critical_and_tough = {{"critical", 100}, {"tough", 80}};
constexpr FlatPair dodge_and_hit = {{"dodge", 100}, {"hit", 80}};
constexpr FlatPair block_and_antiblock = {{"block", 100}, {"antiblock", 80}};
constexpr FlatPair both_defences = {{"phydef", 100}, {"magdef", 100}};

// The percentage that milestones 55 and 60 add.
struct Percentage {
    // Each key gets the full percentage, while the labels need not match the keys in number:
    // `resistance` sets four keys under one label.
    Cells keys;
    std::initializer_list<Literal> labels;
    int at_55;
    int at_60;
};

constexpr Percentage life{{"hpper"}, {"总生命"}, 5, 10};
constexpr Percentage defence{{"phydefper", "magdefper"}, {"总物防", "总魔防"}, 5, 10};
constexpr Percentage resistance{{"flamedefper", "frozendefper", "thunderdefper", "toxindefper"}, {"总元素防御"}, 5, 10};
constexpr Percentage element{{"attelementper"}, {"总元素攻击"}, 2, 5};
constexpr Percentage attack{{"attbasicper"}, {"总攻击"}, 2, 5};

Value flat_text(const FlatPair& pair, int first, int second) {
    return __(concat(attr_short_label(pair[0].key), "+", first, attr_short_label(pair[1].key), "+", second));
}

// Holds `held` percent beside the `flat` amounts, and names `named` percent.
Value percentage_record(const Percentage& percentage, int held, int named, ValueView flat = {}) {
    // The percentages go into a copy, because topped_with_total passes the attributes of milestone
    // 50 and uses them again for milestone 60. Without `flat` the record starts empty.
    const Value attr = flat ? Value::copy_of(flat) : Value::table();
    for (const ValueView key : percentage.keys) attr.set(key, held);
    std::string text;
    for (const Literal label : percentage.labels) text += concat(label, "+", named, "%");
    return record({{"attr", attr}, {"desc", __(text)}});
}

enum class Form { own_amounts, running_total };

// Both forms name the milestone's own amount in the text and differ only in what `attr` holds. At
// milestone 10, the hp of life_and_attack is 40 * 20 = 800 as an own amount and (25 + 40) * 20 =
// 1300 as a running total, and the text says +800 in both.
Value flat_ladder(const FlatPair& pair, Form form) {
    Value records = Value::table();
    int milestone = 0;
    int total = 0;
    for (const int amount : base_ladder) {
        total += amount;
        const int held = form == Form::running_total ? total : amount;
        // Multiplies before dividing, since in integers 80 / 100 on its own would be 0.
        const auto share = [&](int side, int base) { return base * pair[side].percent_of_base / 100; };
        records.set(milestone += 5,
                    record({{"attr", record({{pair[0].key, share(0, held)}, {pair[1].key, share(1, held)}})},
                            {"desc", flat_text(pair, share(0, amount), share(1, amount))}}));
    }
    return records;
}

// Each of the two added records holds its percentage alone: with `life`, hpper is 5 at milestone
// 55 and 10 at 60, without any hp or attack.
Value topped_with_own(ValueView records, const Percentage& top) {
    return with(records, {{55, percentage_record(top, top.at_55, top.at_55)},
                          {60, percentage_record(top, top.at_60, top.at_60)}});
}

// Both added records carry on the flat total of milestone 50, so `records` must reach that far.
// With `life` on top of life_and_attack, milestone 60 holds 20000 hp, 1000 attack and 5 + 10 = 15
// percent, while its text names only the 10 percent it adds.
Value topped_with_total(ValueView records, const Percentage& top) {
    const Value flat = records[50]["attr"];
    return with(records, {{55, percentage_record(top, top.at_55, top.at_55, flat)},
                          {60, percentage_record(top, top.at_55 + top.at_60, top.at_60, flat)}});
}

// Grades 11 and 12 have ladders of their own, with a percentage (here 0: none) at milestones 30, 55 and 60.
struct TopMilestone {
    int milestone;
    int percent;
    // The two grade 11 columns are 0 in the rows with a percentage, where grade_11_record does not
    // read them.
    int grade_11_hp;
    int grade_11_attack;
    int grade_12_attack;  // and as much element; a total
};

// clang-format off
constexpr TopMilestone top_milestones[] = {
    // at  percent  11: hp  attack  12: attack
    {   5,       0,    600,     30,       1000},
    {  10,       0,    900,     50,       2000},
    {  15,       0,   1200,     70,       3000},
    {  20,       0,   1500,     90,       4000},
    {  25,       0,   1800,    110,       5000},
    {  30,       3,      0,      0,       5000},
    {  35,       0,   3000,    150,       6000},
    {  40,       0,   4000,    200,       8000},
    {  45,       0,   5000,    250,      10000},
    {  50,       0,   6000,    300,      12000},
    {  55,       5,      0,      0,      12000},
    {  60,      10,      0,      0,      12000},
};
// clang-format on

Value grade_11_record(const TopMilestone& row) {
    if (row.percent > 0) return percentage_record(life, row.percent, row.percent);
    return record({{"attr", record({{"hp", row.grade_11_hp}, {"attbasic", row.grade_11_attack}})},
                   {"desc", flat_text(life_and_attack, row.grade_11_hp, row.grade_11_attack)}});
}

// The flat amounts stay in the percentage records too: milestone 30 holds 5000 attack, 5000
// element and 3 percent attack, and its text names just the 3 percent.
Value grade_12_record(const TopMilestone& row) {
    const int amount = row.grade_12_attack;
    const Value flat = attr_map({"attbasic", "attelement"}, amount);
    if (row.percent > 0) return percentage_record(attack, row.percent, row.percent, flat);
    return record({{"attr", flat}, {"desc", format("%s+%d, %s+%d", __("攻击"), amount, __("元素"), amount)}});
}

}  // namespace

// Maps each wing id to its ladder, which is keyed by milestone. The lists below name every wing of
// wing_names.cpp exactly once, so a wing added there has no extras until its id joins one of them.
Value extras() {
    Value by_wing = Value::table();
    const auto give = [&](ValueView records, Cells wing_ids) {
        for (const ValueView id : wing_ids) by_wing.set(id, records);
    };

    const Value own = flat_ladder(life_and_attack, Form::own_amounts);
    give(own, {10100, 30100, 30200, 30300, 40100});
    give(flat_ladder(critical_and_tough, Form::own_amounts), {10200, 10300});
    give(flat_ladder(dodge_and_hit, Form::own_amounts), {20100});
    give(flat_ladder(block_and_antiblock, Form::own_amounts), {20200});
    give(flat_ladder(both_defences, Form::own_amounts), {20300, 20400});
    give(topped_with_own(own, life), {40200});
    give(topped_with_own(own, defence), {40210});
    give(topped_with_own(own, resistance), {40220});
    give(topped_with_own(own, element), {40230});
    give(topped_with_own(own, attack), {40300, 40310, 40470});
    give(keyed_by(top_milestones, &TopMilestone::milestone, grade_11_record), {40400});

    const Value total = flat_ladder(life_and_attack, Form::running_total);
    give(total, {30400, 30500, 30600, 10400, 40250, 40390, 40490, 40480, 30700});
    give(topped_with_total(total, life), {40370, 40380, 40240, 40330, 40500, 40550, 40560, 40570, 40590, 40610, 40630,
                                          40660, 40690, 40710, 40740, 40760});
    give(topped_with_total(total, defence), {40360});
    give(topped_with_total(total, resistance), {40340, 40440, 40530});
    give(topped_with_total(total, element), {40420});
    give(topped_with_total(total, attack),
         {40350, 40410, 40430, 40510, 40540, 40580, 40600, 40650, 40670, 40700, 40730, 40750, 40770, 40790});
    give(keyed_by(top_milestones, &TopMilestone::milestone, grade_12_record),
         {40460, 40520, 40620, 40640, 40680, 40720, 40780, 40800});
    return by_wing;
}

}  // namespace sablecrest::nuyi
