/*
 * Checks the helpers for tables, functions, random picks and arithmetic against small inputs
 * worked out by hand. The inputs are chosen for their edges: ties, gaps, false values, missing
 * keys, loops and limits. Most checks need no state, but the walk counter works through the global
 * LOOP hook and the loop limit of the platform, and the random picks are judged by their share
 * over many draws.
 */
#include <cmath>
#include <numbers>

#include "code/core/function.h"
#include "code/core/random_ext.h"
#include "code/core/table_ext.h"
#include "tests/core/core_test.h"

namespace sablecrest {
namespace {

using Extensions = CoreTest;

TEST_F(Extensions, SearchesAndExtremes) {
    // Keys b and c both hold 1, and rows 2 and 4 both hold 20, so the cases also settle which of
    // two equals wins. The first one met is the minimum, while the last one is kept when keys and
    // values are swapped.
    const Value map = unserialize("{a = 3, b = 1, c = 1, d = false}");
    const Value rows = unserialize("{{v = 10}, {v = 20}, {v = 30}, {v = 20}}");
    const Value cases[][2] = {
        {table::jinhao(unserialize("{1, 2, nil, 4}")), 2},
        {table::inarrays(map, list({7, 3})), true},
        {table::find(map, 1, "b").key, "c"},
        {table::find(rows, nothing, nothing, "w").key, nothing},
        {table::ifind(rows, 20, 3, "v").key, 4},
        {array_reverse(map)[1], "c"},
        {table::min(map).key, "b"},
        {table::min(map, list({"c", "b"})).key, "c"},
        {table::min(map, list({"a", "x"}), 0).key, "x"},
        {table::max(map).value, 3},
        {table::max_but_limit(rows, 25, "v"), 2},
        {table::max_but_limit(rows, 5, "v"), nothing},
        {table::min_but_limit(rows, 20, "v"), 2},
        {inext(rows, 1.5).key, 2},
        {inext(rows, 4).key, nothing},
    };
    for (const auto& row : cases) EXPECT_EQ(row[0], row[1]) << "row " << &row - cases;
}

TEST_F(Extensions, BracketLookups) {
    const Value map = unserialize("{[30] = 'c', [10] = 'a', [20] = 'b'}");
    // value, then the key of: getSplitK, the same with `next`, getSplitK2, 3 and 4
    constexpr int cases[][6] = {{5, 0, 10, 10, 0, 10}, {20, 20, 30, 30, 10, 20}, {35, 30, 30, 0, 30, 0}};
    // A key of 0 means that no bracket fits. For 20 the bracket in force is 20 itself, while the
    // lookups above and below it are strict and give 30 and 10. Past the top, `next` stays at 30,
    // but getSplitK2 finds nothing.
    for (const auto& [value, in_force, next, above, below, not_below] : cases) {
        EXPECT_EQ(table::getSplitK(map, value).key, in_force);
        // The position counts keys in ascending order although the map is written out of order, so
        // 10, 20 and 30 stand at 1, 2 and 3.
        EXPECT_EQ(table::getSplitK(map, value).position, in_force / 10);
        EXPECT_EQ(table::getSplitK(map, value, true).value, map[next]);
        EXPECT_EQ(table::getSplitK2(map, value).key, above);
        EXPECT_EQ(table::getSplitK3(map, value).key, below);
        EXPECT_EQ(table::getSplitK4(map, value).key, not_below);
    }
}

TEST_F(Extensions, CopyingAndArithmetic) {
    const Value start = unserialize("{a = 1, b = {c = 2}}");
    const Value other = unserialize("{a = 1, b = {c = 3}, d = 4}");
    const auto after = [&](auto operation, bool create, int depth) {
        // Each run changes its own deep copy, so the runs do not build on each other.
        const Value map = clone(start);
        operation(map, other, create, depth);
        return map;
    };
    EXPECT_TRUE(holds(after(table::table_add_table, false, 9), "{a = 2, b = {c = 5}}"));
    // Depth 1 leaves the nested table alone, and creating missing keys brings in d. In the product
    // below, the missing d counts as 0.
    EXPECT_TRUE(holds(after(table::table_add_table, true, 1), "{a = 2, b = {c = 2}, d = 4}"));
    EXPECT_TRUE(holds(after(table::table_mul_table, true, 9), "{a = 1, b = {c = 6}, d = 0}"));
    EXPECT_EQ(clone(start, 1)["b"], start["b"]);
    const Value looped = unserialize("{inner = {}}");
    looped["inner"].set("outer", looped);
    Value copy = clone(looped);
    // Eight steps lead from the first level to the ninth. The last goes through outer, so the
    // ninth level corresponds to looped itself.
    for (int level = 1; level < 9; ++level) copy = copy[level % 2 ? "inner" : "outer"];
    EXPECT_NE(copy, looped);                    // the ninth level is still a copy,
    EXPECT_EQ(copy["inner"], looped["inner"]);  // and what it holds is shared
    looped["inner"].set("outer", Value());      // a loop of handles would never be freed

    std::vector<Value> walked;
    for (const Entry& entry : kpairs(unserialize("{[3] = 'c', [1] = 'a', [2] = 'b'}"))) walked.push_back(entry.value);
    EXPECT_EQ(walked, (std::vector<Value>{"a", "b", "c"}));
    // Products are cut toward zero: -3 * 1.5 = -4.5 becomes -4, where rounding down would give -5.
    EXPECT_TRUE(holds(table::double_(list({3, 5, -3}), 1.5), "{4, 7, -4}"));

    const Value counts = unserialize("{[50] = 1, coin = false, off = false}");
    table::mergeitem(counts, unserialize("{[50] = 2, coin = 5}"), 3);
    EXPECT_EQ(table::setdefault(counts, "off", 9), 9);
    // False counts as 0 when merging, so coin becomes 0 + 5 * 3 = 15 and entry 50 becomes 1 + 2 *
    // 3 = 7. A default replaces false as well.
    EXPECT_TRUE(holds(counts, "{[50] = 7, coin = 15, off = 9}"));
}

TEST_F(Extensions, CountReportsALongWalkOnce) {
    // Being static, the counter can be reached by a lambda that captures nothing. It keeps its
    // value between runs of the test, hence the reset.
    static int reports;
    reports = 0;
    LOOP = [] { ++reports; };
    platform.loop_limit = 4;
    EXPECT_EQ(table::count(list({1, 2})), 2);
    EXPECT_EQ(table::count(list({1, 2, 3, 4, 5})), 5);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(table::count(list({1, 2, 3})), 3) << "the counter reaches 4 before the third entry";
    EXPECT_EQ(reports, 2);
    // The counter starts at 1 and has risen before it is first compared, so these limits are never reached.
    for (const std::size_t never : {0, 1}) {
        platform.loop_limit = never;
        table::count(list({1, 2, 3}));
        table::count(record());
    }
    platform.loop_limit = 2;
    table::count(record());
    EXPECT_EQ(reports, 2) << "an empty map is not walked at all";
    // The hook is global and would otherwise stay set for the tests that run afterwards.
    LOOP = nullptr;
}

TEST_F(Extensions, ADecoratedFunctionTakesOneRecord) {
    const Value join =
        dict_param_decorator(list({"a", "b"}), function([](Arguments in) { return concat(in[0], in[1]); }));
    EXPECT_EQ(join(1, 2), "12");
    EXPECT_EQ(join(unserialize("{b = 2, a = 1}")), "12");
    // Entries by position win over those by name: b is taken from the second entry, 3, and not
    // from b = 2.
    EXPECT_EQ(join(unserialize("{1, 3, b = 2}")), "13");
}

TEST_F(Extensions, RandomPicksFollowTheirWeights) {
    const Value pool = unserialize("{{p = 1, id = 'rare'}, {p = 0, id = 'never'}, {p = 3}}");
    int rare = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        const Value picked = table::wrandom(pool, true, "id");
        // The third row has no id, so its key 3 is returned in place of one.
        ASSERT_TRUE(picked == "rare" || picked == 3);
        rare += picked == "rare";
        ASSERT_NE(table::random(pool, 2).key, 2);
        const PlanePoint point = get_random_cicle_point(3, 3, 10, 20);
        ASSERT_NEAR(std::hypot(point.x - 10, point.y - 20), 3, 1e-9);
    }
    // Weight 1 of 4 gives 500 of 2000 draws on average, with a standard deviation of about 19, so
    // chance alone hardly ever leaves the margin of 80.
    EXPECT_NEAR(rare, 500, 80);
    EXPECT_EQ(table::wrandom(list({0})), nothing);
    EXPECT_THROW(table::wrandom(pool, false, "id"), Error);
    EXPECT_EQ(table::sum(math::shuffle(list({1, 10, 100}), 5)), 111);
    EXPECT_EQ(math::crand(math::crand(1)), 16807 * 16807);
    // Modulo CRAND_MAX the seed is -1, so the product with 16807 wraps to CRAND_MAX - 16807.
    EXPECT_EQ(math::crand(math::CRAND_MAX - 1), math::CRAND_MAX - 16807);
    EXPECT_EQ(math::crand(0), math::CRAND_MAX);
}

TEST_F(Extensions, Arithmetic) {
    EXPECT_EQ(math::round(3.14159, 2), "3.14");
    EXPECT_EQ(math::round(5, 2), 5);
    EXPECT_EQ(math::radd(5, 1, 5), 1);
    EXPECT_EQ(math::radd(1, -1, 5), 5);
    // The squared distances from the mean 5 add up to 32 and are divided by all 8 values, not by
    // 7.
    EXPECT_EQ(math::variance(list({2, 4, 4, 4, 5, 5, 7, 9})), 4);
    EXPECT_DOUBLE_EQ(math::included_angle({1, 0}, {0, -1}), 1.5 * std::numbers::pi);
    EXPECT_DOUBLE_EQ(math::included_angle({0, -1}, {0, 1}), std::numbers::pi);
    EXPECT_EQ(math::included_angle({0, -1}, {0, 0}), 0);

    const Value matrix = list({0x0F5});
    // Columns are four bits wide and count from the low end, so column 2 is the F of 0x0F5. The
    // value 16 needs a fifth bit and is refused without touching the row.
    bit_matrix_set(matrix, 1, 2, 0xA);
    EXPECT_THROW(bit_matrix_set(matrix, 1, 1, 16), Error);
    EXPECT_EQ(matrix[1], 0x0A5);
    EXPECT_EQ(bit_matrix_get(matrix, 1, 1), 5);
}

}  // namespace
}  // namespace sablecrest
