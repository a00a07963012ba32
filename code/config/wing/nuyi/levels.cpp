// The wing levels. Level L stands in row L + 1, and the number of rows bounds the quality grade.
#include "code/config/builders.h"
#include "code/config/wing/materials.h"
#include "code/config/wing/nuyi/tables.h"

namespace sablecrest::nuyi {
namespace {

// The levels of one quality grade share their cost and their gate.
struct Grade {
    int coin;
    int souls;
    int limitlv;
    std::initializer_list<int> attack;  // the whole bonus at each level
};

// clang-format off
constexpr Grade grades[] = {
    // coin  souls  limitlv  attack
    {     0,     1,       1, {  60}},
    {   500,     1,       1, {  80,  100,  150}},
    {  4000,     2,      10, { 200,  250,  350}},
    { 15000,     4,      20, { 450,  550,  750}},
    { 40000,     8,      30, { 950, 1150, 1550}},
    {100000,    16,      40, {1950, 2350, 3150}},
    {300000,    32,      50, {3950, 4750, 5550}},
};
// clang-format on

Value level_record(const Grade& grade, int row, int attack) {
    const std::int64_t secondary = divide_half_up(3 * attack, 4);
    return record({
        {"coin", grade.coin},
        {"itemid", wing_material::rage_soul},
        {"itemnum", grade.souls},
        {"limitlv", grade.limitlv},
        {"lucky", row == 1 ? 0 : 50 * row},
        {"power", divide_half_up(45 * attack, 4)},
        {"attr", record({{"attbasic", attack},
                         {"attelement", secondary},
                         {"attelementdef", secondary},
                         {"critical", attack / 2},
                         {"magdef", secondary},
                         {"phydef", secondary}})},
    });
}

}  // namespace

Value levels() {
    Value rows = Value::table();
    for (const Grade& grade : grades) {
        for (const int attack : grade.attack) rows.push(level_record(grade, rows.length() + 1, attack));
    }
    return rows;
}

}  // namespace sablecrest::nuyi
