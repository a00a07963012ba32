// What all eight slots earn together at a milestone of a growth feature. Each record is the whole bonus in force.
#include "code/config/equip/addition/tables.h"
#include "code/config/names.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// clang-format off
// Star-up by the lowest star level: the attack in thirds of a point, from which the other values are rounded too.
constexpr int star_attack_thirds[] = {
      150,   300,   450,   625,   750,   900,  1100,  1300,  1500,  2000,
     2750,  3500,  4000,  4500,  5000,  6000,  7000,  8000,  9000, 10000,
    12000, 14000, 16000, 18000, 20000, 22000, 24000, 26000, 28000, 30000,
};

struct Refinement { int level; int attack; int hp; int defence; };
constexpr Refinement refinements[] = {
    // level  attack  hp     defence
    { 5,       100,    2000,   80},
    {10,       200,    4000,  160},
    {15,       400,    6000,  320},
    {20,       600,    9000,  500},
    {25,       800,   12000,  650},
    {30,      1000,   15000,  800},
    {35,      1200,   18000, 1000},
    {40,      1500,   25000, 1200},
    {45,      2000,   30000, 1500},
};

constexpr int stage_3_to_11_hp[] = {2900, 7400, 14900, 26500, 42750, 64350, 92000, 126400, 168250};
constexpr int stage_12_and_13_factors[] = {5, 3};  // of the stage before

constexpr int inlay_values[] = {20, 40, 60, 120, 250, 600, 1000, 2000, 4000, 8000};

struct Enchantment { int flames; int attack; };
constexpr Enchantment enchantments[] = {
    { 10,  100}, { 25,  200}, { 50,  300}, {100,  400}, {120,  600},
    {150,  800}, {160, 1000}, {170, 1250}, {180, 1500}, {190, 1750},
    {200, 2000}, {210, 3000}, {220, 4000}, {230, 5000}, {240, 8000},
};
// clang-format on

Value bonus(std::int64_t attack, std::int64_t hp, std::int64_t defence) {
    return record({{"attbasic", attack}, {"attelement", attack}, {"hp", hp}, {"phydef", defence}, {"magdef", defence}});
}

Value star_bonus(int thirds) {
    return bonus(divide_half_up(thirds, 3), divide_half_up(40 * thirds, 3), divide_half_up(2 * thirds, 9));
}

// Life grows with the square of the level; the attacks are a twentieth of it and the defences a thirtieth.
Value enhancement_bonuses() {
    constexpr int top_level = 80;
    constexpr int top_hp = 29000;
    constexpr struct { int level, hp; } below_the_rule = {65, 19144};  // by one
    Value by_level = Value::table();
    for (int level = 10; level <= top_level; level += 5) {
        const auto hp_over = [&](int divisor) {
            return divide_half_even(top_hp * level * level, top_level * top_level * divisor);
        };
        const auto hp = level == below_the_rule.level ? below_the_rule.hp : hp_over(1);
        by_level.set(level, bonus(hp_over(20), hp, hp_over(30)));
    }
    return by_level;
}

Value refinement_set_bonus(const Refinement& row) {
    return bonus(row.attack, row.hp, row.defence);
}

Value stage_bonuses() {
    Value by_stage =
        list({with(bonus(20, 300, 5), {{"attelement", 5}}), with(bonus(50, 1000, 10), {{"attelement", 10}})});
    for (const int hp : stage_3_to_11_hp) by_stage.push(bonus(divide_half_up(hp, 40), hp, divide_half_up(hp, 60)));
    for (const int factor : stage_12_and_13_factors) by_stage.push(table::double_(by_stage[by_stage.length()], factor));
    return by_stage;
}

Value inlay_bonus(int value) {
    return bonus(value, 10 * value, value);
}

Value enchantment_milestone(const Enchantment& row) {
    return record({{"k", row.flames}, {"attr", bonus(row.attack, 20 * row.attack, divide_half_up(2 * row.attack, 3))}});
}

}  // namespace

void publish_set_bonuses() {
    SHENGXING_ADDITION.publish(list_of(star_attack_thirds, star_bonus));
    QIANGHUA_ADDITION.publish(enhancement_bonuses());
    DUANZAO_ADDITION.publish(keyed_by(refinements, &Refinement::level, refinement_set_bonus));
    publish("ZHUANGBEI_ADDITION", stage_bonuses());
    publish("XIANGQIAN_ADDITION", list_of(inlay_values, inlay_bonus));
    FUMO_ADDITION.publish(list_of(enchantments, enchantment_milestone));
}

}  // namespace sablecrest
