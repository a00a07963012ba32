// The destiny lottery: equipment, in suits of eight consecutive ids, and materials.
// Provisional: `diamond` but its level and cooldown; the prices are the wing lottery's.
#include "code/config/builders.h"
#include "code/config/progress/lottery.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr PrizeRun coin_prizes[] = {
    // id  step num  weights                                  preview  show
    {    1,   1,  2, {375, 375}},
    {   50,   0,  1, {1000}},
    { 1856,   0,  1, {300}},
    {   42,   0,  2, {1000}},
    {11111,   1,  2, { 24,  31,  31,  31,  31,  31,  24,  24},     17},
    {12221,   1,  2, { 60,  78,  78,  78,  78,  78,  78,  60}},
    {11211,   1,  1, { 12,  15,  15,  15,  15,  15,  12,  12},      9, true},
    {11221,   1,  1, {  4,   6,   6,   6,   6,   6,   4,   4},      1, true},
    {12211,   1,  1, {  0,   0,   0,   0,   0,   0,   0,   0}},
    {12221,   1,  1, {120, 156, 156, 156, 156, 156, 120, 120}},
};

constexpr PrizeRun diamond_prizes[] = {
    // id  step num  weights                          preview
    {   42,   0, 10, {1000}},
    {   36,   0,  5, {1000}},
    {11221,   1,  1, {60, 78, 78, 78, 78, 78, 60, 60}},
    {11311,   1,  1, {12, 15, 15, 15, 15, 15, 12, 12},     17},
    {11321,   1,  1, { 4,  6,  6,  6,  6,  6,  4,  4},      9},
    {11331,   1,  1, { 1,  2,  2,  2,  2,  2,  1,  1},      1},
};

constexpr PrizeRun orange_prizes[] = {
    {11311, 1, 1, {12, 15, 15, 15, 15, 15, 12, 12}},
    {11321, 1, 1, { 4,  6,  6,  6,  6,  6,  4,  4}},
};
// clang-format on

Value showcase() {
    Value pieces = list();
    for (const int suit : {11330, 11320, 11310}) {
        for (int slot = 1; slot <= 8; ++slot) pieces.push(suit + slot);
    }
    return pieces;
}

}  // namespace

void load_cfg_10l() {
    publish("cfg_10l_item", list({list({count_map({{"fusion_coin", 50}}), __("魔晶")}),
                                  list({count_map({{"coin", 10000}}), __("金币")})}));
    const Value diamond = diamond_section(
        {.cd = DAY, .first = 11311, .unfree = 11331, .gdm_and_bd = orange_prizes, .pd = diamond_prizes});
    publish(
        "cfg_10l",
        record({{"showitem", showcase()}, {"coin", coin_section(11111, 11213, coin_prizes)}, {"diamond", diamond}}));
}

}  // namespace sablecrest
