// The arena's daily rewards by band of ranks.
#include "code/config/activity/arena.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// A band begins after the last rank of the one before.
struct Band {
    // Inclusive. The rows must stay in ascending order, since each band's first rank is worked out
    // from the row above it.
    int last_rank;
    int quality;
    // Paid out under the numeric key 86, while the diamonds and honour go under names.
    int wing_souls;
    int diamond;
    int honour;
};

// clang-format off
constexpr Band bands[] = {
    // last  quality  item 86  diamond  honour
    {     1,       6,     120,     500,   1500},
    {     2,       5,     110,     400,   1350},
    {     3,       5,     100,     350,   1200},
    {     4,       5,      96,     300,   1100},
    {     5,       5,      92,     280,   1000},
    {     6,       5,      88,     260,    950},
    {     7,       5,      84,     240,    900},
    {     8,       5,      80,     220,    850},
    {     9,       5,      76,     200,    800},
    {    10,       5,      72,     190,    750},
    {    11,       4,      68,     180,    725},
    {    12,       4,      64,     170,    700},
    {    13,       4,      60,     160,    675},
    {    14,       4,      60,     150,    650},
    {    15,       4,      60,     140,    625},
    {    20,       4,      56,     130,    600},
    {    30,       4,      56,     120,    575},
    {    40,       4,      56,     110,    550},
    {    50,       4,      52,     100,    525},
    {    70,       4,      52,      95,    500},
    {   100,       4,      52,      90,    475},
    {   150,       3,      48,      85,    450},
    {   200,       3,      48,      80,    425},
    {   300,       3,      48,      75,    400},
    {   500,       3,      44,      70,    375},
    {   700,       3,      44,      65,    350},
    {  1000,       3,      44,      60,    325},
    {  1500,       3,      40,      55,    300},
    {  2000,       3,      40,      50,    290},
    {  3000,       3,      40,      45,    280},
    {  4000,       3,      35,      45,    270},
    {  5000,       3,      35,      45,    260},
    {  6000,       3,      35,      40,    250},
    {  7000,       3,      30,      40,    240},
    {  8000,       3,      30,      40,    230},
    {  9000,       3,      30,      40,    220},
    { 10000,       3,      30,      40,    210},
};
// clang-format on

}  // namespace

// Gives each record both ends of its band, lrank and rrank, so that a reader needs no neighbouring
// row. Together the bands cover ranks 1 to 10000 without gaps; a worse rank lies in none of them.
void load_cfg_arena() {
    // The last rank covered so far. Starting from 0 makes the first band begin at rank 1.
    int covered = 0;
    cfg_arena.publish(list_of(bands, [&](const Band& band) {
        // The exchange yields the previous band's last rank and stores this one's, so the rows
        // must be visited once each and in order. For the row ending at 20, covered is 15: lrank
        // becomes 16, and covered 20 for the next row.
        return record({
            {"lrank", std::exchange(covered, band.last_rank) + 1},
            {"rrank", band.last_rank},
            {"quality", band.quality},
            {"items", count_map({{86, band.wing_souls}, {"diamond", band.diamond}, {"rongyu", band.honour}})},
        });
    }));
}

}  // namespace sablecrest
