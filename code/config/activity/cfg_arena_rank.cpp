// Where a player's four arena opponents are drawn from, by the player's own rank.
#include "code/config/activity/arena.h"
#include "code/config/activity/ranks.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr Global cfg_arena_rank{"cfg_arena_rank"};

constexpr int slot_count = 4;
constexpr Literal slots[slot_count] = {"p1", "p2", "p3", "p4"};

// A range of own rank minus the opponent's: above 0 the opponent ranks better.
struct Window {
    int min;
    int max;
};

struct Row {
    int rank;  // the last own rank that the row serves
    Window windows[slot_count];
};

// Each rank up to here has a row of its own.
constexpr int last_single_rank = 20;

// clang-format off
constexpr Row lower_ranks[] = {
    // rank   p1           p2           p3            p4
    {    30, {{ -50, -26}, {-25,  -1}, {  1,    4}, {   5,   10}}},
    {    40, {{ -50, -26}, {-25,  -1}, {  1,    6}, {   7,   11}}},
    {    50, {{ -50, -26}, {-25,  -1}, {  1,    7}, {   8,   12}}},
    {    60, {{ -50, -26}, {-25,  -1}, {  1,    8}, {   9,   12}}},
    {    70, {{ -50, -26}, {-25,  -1}, {  1,   15}, {  16,   25}}},
    {    80, {{ -50, -26}, {-25,  -1}, {  1,   15}, {  16,   30}}},
    {   100, {{ -50, -26}, {-25,  -1}, {  1,   25}, {  26,   50}}},
    {   200, {{-100, -51}, {-50,  -1}, {  1,   40}, {  41,   60}}},
    {   500, {{-100, -51}, {-50,  -1}, {  1,   60}, {  61,   80}}},
    {  1000, {{-100, -51}, {-50,  -1}, { 50,  100}, { 101,  150}}},
    {  1500, {{-100, -51}, {-50,  -1}, {100,  200}, { 201,  250}}},
    {  2000, {{-100, -51}, {-50,  -1}, {100,  200}, { 201,  300}}},
    {  3000, {{   1, 100}, {101, 200}, {201,  300}, { 301,  400}}},
    {  5000, {{   1, 200}, {201, 300}, {301,  400}, { 401,  600}}},
    { 10000, {{   1, 200}, {201, 500}, {501, 1000}, {1001, 1300}}},
    {999999, {{   1, 200}, {201, 500}, {501, 1000}, {1001, 1500}}},
};
// clang-format on

// The best ten only meet ranks 11 to 30, and nobody is offered a rank better than 11.
Row single_rank(int rank) {
    const auto ranks = [&](int best, int worst) { return Window{rank - worst, rank - best}; };
    if (rank <= 10) return {rank, {ranks(24, 30), ranks(18, 23), ranks(15, 17), ranks(11, 14)}};
    if (rank == 11) return {rank, {{-30, -16}, {-15, -11}, {-10, -3}, {-2, -1}}};
    return {rank, {{-30, -16}, {-15, -11}, {-10, -1}, ranks(11, rank - 1)}};
}

Value row_record(const Row& row) {
    const Value entry = record({{"rank", row.rank}});
    for (int slot = 0; slot < slot_count; ++slot) {
        entry.set(slots[slot], record({{"min", row.windows[slot].min}, {"max", row.windows[slot].max}}));
    }
    return entry;
}

}  // namespace

void load_cfg_arena_rank() {
    const Value rows = ladder(1, last_single_rank, [](int rank) { return row_record(single_rank(rank)); });
    for (const Row& row : lower_ranks) rows.push(row_record(row));
    cfg_arena_rank.publish(rows);
}

std::array<RankRange, 4> arena_opponent_ranks(int own_rank) {
    const Value row = row_of_rank(cfg_arena_rank.get(), own_rank);
    const auto rank_at = [&](ValueView difference) { return own_rank - static_cast<int>(difference.integer()); };
    std::array<RankRange, slot_count> ranges{};
    for (int slot = 0; slot < slot_count; ++slot) {
        const Value window = row[slots[slot]];
        ranges[slot] = {.best = rank_at(window["max"]), .worst = rank_at(window["min"])};
    }
    return ranges;
}

}  // namespace sablecrest
