#include "code/config/item/running_numbers.h"

#include <algorithm>
#include <iterator>

#include "code/config/item/forms.h"

namespace sablecrest {
namespace {

// Where a number is missing between two runs of a sort, its record is not in this catalogue. A record of another sort
// within a run's stretch keeps a number of its own, unless it is of no sort and leaves `lv` out, and so takes the
// run's: a few festival items of sort 9999 do, among the festival packs of sort 78.
// clang-format off
constexpr Run runs[] = {
    // id     sort  lv  step
    // The gifts of the first pages: drop boxes and currency packs.
    {   666,  300,  10},      // rune boxes
    {   701,  300,  12},      // starter boxes
    {   776,  300,   6},      // the level 1 gem box and the gem fragment box
    {   778,  300,   5, -1},  // the gem boxes of levels 2 to 6
    {   783,  300,   8},      // the gem feast's boxes
    {   801,  300,  19},      // material packs and the random coin pack
    {   851,  300,  23},      // activity boxes
    {   853,  300,  26},
    {   856,  300,  28},
    {   888,  300,  37},
    {   952,  300,  25},
    {  1001,  300,  78},      // coin packs
    {  1010,  300,  38},      // material boxes
    {  1051,  300,  50},      // slot boxes
    {  1060,  300,  58},      // level packs
    {  1080,  300,  66},      // wing and pet packs
    {  1091,  300,  76},      // refining stone boxes
    {  1101,  300,  83},      // experience packs
    {  1301,  250,   1},      // black diamond packs
    {  1401,  250,   6},      // cultivation boxes
    {  1501,  250,  13},      // energy boxes
    {  1601,  250,  16},      // honour boxes
    {  1701,  250,  21},      // diamond boxes
    {  1801,  250,  25},      // diamond, black diamond, gold, honour, energy, experience and fusion coin packs
    {  1811,  250,  33},
    {  1821,  250,  41},
    {  1831,  250,  50},
    {  1841,  250,  55},
    {  1851,  250,  60},
    {  1881,  250,  71},      // dragon crystal packs
    {  1900,  250,  86},      // wing and equipment boxes
    {  1951,  250,  87},
    // The packs of pets, wings, mounts and events, the tokens of events, and the gift packs.
    { 10001,   80,   1},      // activation and promotion packs
    { 12001,   10,   8, -1},  // pet and mount vouchers, the best last
    { 12101,   80,  88},      // happy-buy packs
    { 13001,   80,  97},      // the prank boxes, the Easter packs and those that follow them
    { 14001,  999,   1},      // the tokens of events
    { 14012,   80, 173},      // the supreme key pack
    { 14013,  999,  12},
    { 14022,   80, 174},      // the sworn brothers' lucky chest
    { 14023,  999,  21},
    { 15001,   80, 175},      // gift packs
    { 15101,   80, 182},
    { 15125,   70,   6, -1},  // the armour chests, the best first
    { 15131,   80, 206},
    { 15215,   69,   6, -1},  // the random armour chests, the best first
    { 15221,   60,   1},
    { 17001,   80, 290},      // material packs
    // The items that grant a title, and the signs and blessings among them.
    { 20071, 3000,   8},
    { 20081, 3000,  10},
    { 21000, 3000,  29},
    { 21001, 3000,  38},
    { 30062, 3000,  43},
    { 30073, 3000,  49},
    // Chests and packs that other series of ids hold.
    { 53000,   80, 298},      // guild artifact chests; there is no 53001
    { 53002,   80, 299},
    {260004,   80, 320},      // relic chests
    {306800,   79,   1},      // the underground palace's chests and the snowfield packs
    {306900,   79,   2},
    {307000,   79,   3},
    {307101,   79,   4},
    {310003,   80, 323},      // gold packs and the gold box
    // The festival series.
    {340009,   78,  12},      // the 9th-tier equipment voucher
    {340104,   78,  16},      // a high rage wing voucher
    {341024,   78,  36},      // enchant stone chests
    {341034,   78,  42},      // fireworks, their packs, diamond packs, holiday packs and festival tokens
    {341181,   78,  78},      // wedding flowers and fireworks, and the pack that one of them gives
    {341194,   78, 100},      // wedding gifts
    {341199,   78,  83},      // banquet and wedding packs
    {341210,   78,  92},
    {341218,   78, 105},      // altar chests, hunting tokens, skill and god of war packs
    {343208,   78, 113},      // festival letter chests
    {343213,   78, 114},
    {344000,   78, 116},      // fragment chests
    {344004,   78, 118},
    {360011,   78, 142},      // gem magic boxes and gem packs
    // The activation packs, the discount shop, the skill books and their bundles.
    {361000,    1,   1,  0},  // the first activation packs, all numbered 1
    {364001,   77,   1},      // shop packs and the exchange boxes among them
    {364012,    1,   1,  0},  // the packs of boxes and the activation packs among them, all numbered 1
    {364035,   77,  12},
    {364110,   77,  73},      // VIP material packs
    {364201,   77,  79},      // stone boxes
    {364350,   77,  83},      // the fallen chest, the bundles of skill books and the boxes of choice books
    {364401,   77,  93},
    {370006,   77, 176},      // material chests
    {370008,   77, 177},
    {371001,   77, 179},      // the wing glyph choice chest
    // The ranking packs, the best place of a block first.
    {411001,   30, 153, -1},
    {421001,   30,  99, -1},
    // Glyph boxes and chests, and the pet stone gift boxes.
    {600000,   76,   1},
    {600011,   76,   9},
    {620000,   76,   2},
    {630001,   76,  18},
};
// clang-format on
static_assert(by_rising_id(runs), "the runs must stand by rising id");

}  // namespace

const Run* run_over(int id) {
    const auto after = std::upper_bound(std::begin(runs), std::end(runs), id,
                                        [](int wanted, const Run& run) { return wanted < run.id; });
    return after == std::begin(runs) ? nullptr : std::prev(after);
}

}  // namespace sablecrest
