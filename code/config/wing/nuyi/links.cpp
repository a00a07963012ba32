// The link bonuses (lianjie). A combination of wings takes two rows, a lower and a higher level.
#include <algorithm>

#include "code/config/builders.h"
#include "code/config/wing/cfg_change.h"
#include "code/config/wing/nuyi/tables.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest::nuyi {
namespace {

// Consecutive rows that belong to one wing. The servers know a row by its position, so new runs go at the end.
struct Run {
    int wing_id;
    int rows;
};

// clang-format off
constexpr Run runs[] = {
    /*   1 */ {10100,  6}, {10200,  6}, {10300,  6}, {20100,  6}, {20200,  6}, {20300,  6}, {20400,  6}, {30100,  6},
    /*  49 */ {30200,  6}, {30300,  6}, {30500,  6}, {40100,  6}, {40200,  8}, {40210,  8}, {40220,  8}, {40240,  8},
    /* 105 */ {40250,  6}, {40310,  8}, {30400,  6}, {40340,  8}, {40360,  8}, {10400,  6}, {40370,  8}, {40230,  8},
    /* 163 */ {40300,  8}, {40400,  8}, {40350,  8}, {40380,  8}, {30600,  6}, {40390,  6}, {40440,  8}, {40480,  6},
    /* 221 */ {40490,  6}, {40410, 10}, {10100,  4}, {10200,  2}, {30100,  4}, {30500,  2}, {40200,  4}, {40300,  4},
    /* 257 */ {40400,  4}, {40330, 12}, {40350,  4}, {40420,  8}, {40430, 12}, {40460, 12}, {40470, 12}, {40500, 12},
    /* 333 */ {40510, 12}, {40520, 12}, {40530, 12}, {30700, 10}, {40540, 12}, {40550, 12}, {40560, 12}, {40570, 12},
    /* 427 */ {40580, 12}, {40590, 12}, {40600, 12}, {40610, 12}, {40620, 12}, {40630, 12}, {40640, 12}, {40650, 12},
    /* 523 */ {40660, 12}, {40670, 12}, {40680, 12}, {40690, 12}, {40700, 12}, {40710, 12}, {40720, 12}, {40730, 12},
    /* 619 */ {40740, 12}, {40750, 12}, {40760, 12}, {40770, 12}, {40780, 12}, {40790, 12}, {40800, 12},
};
// clang-format on

struct Combination {
    std::vector<int> wings;
    int low_hp = 0;  // of two wings at level 1 and at level 20; three wings follow their grades
    int high_hp = 0;
};

// Rows 1 to 18 are set by hand.
std::vector<Combination> first_combinations() {
    // clang-format off
    return {
        {{10100, 10200}, 10000, 30000}, {{10100, 20300}, 16000, 42000}, {{10100, 10200, 20100}},
        {{10200, 20100}, 12500, 33000}, {{10200, 30100}, 20000, 43500}, {{10100, 10200, 20100}},
        {{10200, 10300}, 12500, 33000}, {{10300, 30200}, 20000, 43500}, {{10300, 20100, 20200}},
    };
    // clang-format on
}

// Provisional: rows 20 to 702 of `cfg_nuyilianjie`, which join neighbours in the listing, with bonuses by their grades.
// After them, a wing's nth combination takes the wings so many places further down the listing (at its end, further
// up).
constexpr std::initializer_list<int> partner_places[] = {{1}, {3}, {1, 2}, {3, 4}, {2, 5}, {4, 6}};
constexpr int furthest_partner = 6;

int grade_sum(const std::vector<int>& wings) {
    int sum = 0;
    for (const int id : wings) sum += wing_info(id).grade;
    return sum;
}

Combination later_combination(const std::vector<int>& listing, int wing_id, int nth) {
    const auto owner = std::ranges::find(listing, wing_id);
    const int direction = listing.end() - owner > furthest_partner ? 1 : -1;
    std::vector<int> wings = {wing_id};
    for (const int places : partner_places[nth]) wings.push_back(owner[direction * places]);
    std::ranges::sort(wings);
    const int grades = grade_sum(wings);
    return {std::move(wings), 8000 + 1000 * grades, 25500 + 1500 * grades};
}

Value link_row(const std::vector<int>& wings, int level, ValueView attr) {
    const Value relation = Value::table(0, wings.size());
    for (const int id : wings) relation.set(id, level);
    return record({{"relation", relation}, {"attr", attr}});
}

void add_two_wing_rows(ValueView rows, const Combination& combination) {
    const auto bonus = [](int hp) { return record({{"attbasic", hp / 30}, {"hp", hp}}); };
    rows.push(link_row(combination.wings, 1, bonus(combination.low_hp)));
    rows.push(link_row(combination.wings, 20, bonus(combination.high_hp)));
}

// Beyond a sum of 9, each grade of the three wings adds a twentieth.
void add_three_wing_rows(ValueView rows, const std::vector<int>& wings) {
    const int twentieths = 20 + std::max(grade_sum(wings) - 9, 0);
    const auto scaled = [&](int amount) { return amount * twentieths / 20; };
    rows.push(
        link_row(wings, 30, record({{"attbasic", scaled(2107)}, {"attelement", scaled(2107)}, {"hp", scaled(42141)}})));
    rows.push(link_row(
        wings, 40,
        record({{"attbasic", scaled(1755)}, {"hp", scaled(52649)}, {"magdef", scaled(877)}, {"phydef", scaled(877)}})));
}

}  // namespace

Value links() {
    const std::vector<int> listing = listed_wings();
    const std::vector<Combination> by_hand = first_combinations();
    const Value combinations_so_far = Value::table();  // by wing
    Value rows = Value::table();
    for (const Run& run : runs) {
        const int first = static_cast<int>(combinations_so_far[run.wing_id].integer_or(0));
        const int end = first + run.rows / 2;
        for (int nth = first; nth < end; ++nth) {
            const std::size_t place = rows.length() / 2;
            const Combination combination =
                place < by_hand.size() ? by_hand[place] : later_combination(listing, run.wing_id, nth);
            if (combination.wings.size() == 2) {
                add_two_wing_rows(rows, combination);
            } else {
                add_three_wing_rows(rows, combination.wings);
            }
        }
        combinations_so_far.set(run.wing_id, end);
    }
    return rows;
}

Value link_positions(int wing_id) {
    Value positions = Value::table();
    int first = 1;
    for (const Run& run : runs) {
        if (run.wing_id == wing_id) {
            for (int row = 0; row < run.rows; ++row) positions.push(first + row);
        }
        first += run.rows;
    }
    return positions;
}

}  // namespace sablecrest::nuyi
