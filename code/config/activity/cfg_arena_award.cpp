// The arena's one-time rewards for reaching a rank.
#include "code/config/activity/arena.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr Global cfg_arena_award{"cfg_arena_award"};

struct Award {
    int rank;
    int diamond;
    int honour;
};

// clang-format off
constexpr Award awards[] = {
    // rank  diamond  honour
    {  8000,      25,     50},
    {  7000,      25,     50},
    {  6000,      30,     55},
    {  5000,      30,     60},
    {  4000,      30,     65},
    {  3000,      30,     70},
    {  2000,      35,     75},
    {  1500,      35,     80},
    {  1000,      35,     85},
    {   800,      35,     90},
    {   600,      40,     95},
    {   500,      40,    100},
    {   400,      70,    105},
    {   300,      70,    110},
    {   200,      75,    115},
    {   100,      75,    125},
    {    70,      75,    145},
    {    50,      75,    165},
    {    40,      80,    185},
    {    30,      80,    205},
    {    20,      80,    225},
    {    10,      80,    245},
    {     6,     110,    300},
    {     3,     130,    350},
    {     1,     170,    400},
};
// clang-format on

Value award_record(const Award& award) {
    // The rank stays in the record because arena_rank_awards_due compares against it.
    return record({{"rank", award.rank}, {"award", count_map({{"diamond", award.diamond}, {"rongyu", award.honour}})}});
}

}  // namespace

void load_cfg_arena_award() {
    cfg_arena_award.publish(list_of(awards, award_record));
}

// Picks the rows whose rank the player has equalled or bettered: a best rank of 5 meets 23 of the
// 25, all but those for 3 and 1. Earlier claims play no part here, so the result includes awards
// already collected. A rank of 0 would meet every row.
Value arena_rank_awards_due(int best_rank) {
    const Value due = list();
    for (const Value& award : cfg_arena_award.get().items()) {
        // A smaller rank is better, hence the direction of the test. The result keeps the table's
        // order, 8000 first.
        if (best_rank <= award["rank"].number()) due.push(award);
    }
    return due;
}

}  // namespace sablecrest
