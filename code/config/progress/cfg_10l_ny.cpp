// The wing (nuyi) lottery: wing material (86), honour packs, wing fragments under their wings' ids, and star glyphs,
// whose ids are 500000 + 10 × kind + stars.
#include "code/config/builders.h"
#include "code/config/progress/lottery.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr PrizeRun coin_prizes[] = {
    // id   step num  weights              preview
    {    86,   0,  1, {800}},
    {    86,   0,  2, {500}},
    {    86,   0,  3, {200}},
    {    86,   0,  5, {50},                      1},
    {  1831,   1,  1, {800, 500, 200, 100}},
    {  1835,   0,  1, {50},                      2},
    { 10100, 100,  1, {20, 20},                  3},
    { 20100, 100,  1, {20, 20, 20, 20},          5},
    {500011,  10,  1, {15, 15, 15, 15, 15},      9},
};

constexpr PrizeRun diamond_prizes[] = {
    // id   step num  weights              preview
    {    86,   0, 10, {480}},
    {    86,   0, 20, {240}},
    {    86,   0, 30, {160}},
    { 30200, 100,  2, {60, 60}},
    { 30200, 100,  8, {1, 1},                    1},
    {500011,  10,  1, {96, 96, 96, 96, 96}},
    {500012,  10,  1, {32, 32, 32, 32, 32}},
    {500013,  10,  1, {12, 12, 12, 12, 12},      4},
    {500014,  10,  1, {6, 6, 6, 6, 6},           9},
};

constexpr PrizeRun top_prizes[] = {
    { 30200, 100, 8, {300, 300}},
    {500014,  10, 1, {200, 200, 200, 200, 200}},
};
// clang-format on

}  // namespace

void load_cfg_10l_ny() {
    const Value diamond = diamond_section(
        {.cd = 48 * HOUR, .first = 30300, .unfree = 40100, .gdm_and_bd = top_prizes, .pd = diamond_prizes});
    publish("cfg_10l_item_ny", list());
    publish("cfg_10l_ny", record({{"showitem", list({40200, 40100, 30300, 30200, 30100, 20300, 20200, 20100})},
                                  {"coin", coin_section(10100, 10200, coin_prizes)},
                                  {"diamond", diamond}}));
}

}  // namespace sablecrest
