// The pools from which a dark enchantment draws its normal and its special line: a key, then a quality, then a value.
#include "code/config/equip/darkfm/tables.h"

namespace sablecrest {
namespace {

// clang-format off
struct Range { int min; int max; };
using Ranges = Range[dark_qualities];
//                                      quality 2     3              4               5               6
constexpr Ranges life =               {{1000, 3000}, {4000, 10000}, {12000, 30000}, {40000, 80000}, {100000, 300000}};
// Shared by the basic attributes and the secondary ones. A change here moves both families.
constexpr Ranges basic =              {{  50,  150}, { 200,   500}, {  600,  1500}, { 2000,  4000}, {  5000,  15000}};
constexpr Ranges elemental =          {{ 150,  450}, { 600,  1500}, { 1800,  4500}, { 6000, 12000}, { 15000,  45000}};
// The special ranges belong to keys ending in `perm` and are much smaller than the flat ranges
// above, so the two sets must not be swapped.
constexpr Ranges special_life =       {{  10,   20}, {  21,    35}, {   36,    50}, {   51,    80}, {   240,    300}};
constexpr Ranges special_attack =     {{   4,   10}, {  11,    20}, {   21,    35}, {   50,    75}, {    80,    120}};
constexpr Ranges special_defence =    {{  10,   20}, {  21,    35}, {   36,    50}, {  100,   200}, {   240,    360}};
constexpr Ranges special_resistance = {{  10,   20}, {  21,    35}, {   36,    50}, {  100,   250}, {   300,    500}};

// `weight` applies to each key, not to the family as a whole. Three keys of weight 2 weigh 6
// together, so adding a key to a family also raises that family's share of the draws. `ranges` is
// a reference and has to name one of the constants above.
struct Family { Cells keys; int weight; const Ranges& ranges; };
constexpr Family normal_families[] = {
    // keys                                              weight  ranges
    {{"hp"},                                             2,      life},
    {{"attbasic", "phydef", "magdef"},                   2,      basic},
    {{"attelement"},                                     2,      elemental},
    {{"flamedef", "frozendef", "thunderdef"},            3,      elemental},
    {secondary_attributes,                               1,      basic},
};
constexpr Family special_families[] = {
    {{"hpperm"},                                         2,      special_life},
    {{"attbasicperm", "attelementperm"},                 1,      special_attack},
    {{"phydefperm", "magdefperm"},                       4,      special_defence},
    {{"flamedefperm", "frozendefperm", "thunderdefperm"}, 4,     special_resistance},
};

// Both arrays run from quality 2 to quality 6, in the same column order as `Ranges`.
struct QualityWeights { int ordinary[dark_qualities]; int supreme[dark_qualities]; };
//                                         ordinary, 2 to 6       supreme, 2 to 6
constexpr QualityWeights normal_weights =  {{1800, 600, 50, 10, 0}, { 500, 500, 200, 50, 10}};
// The ordinary grade has weight 0 in the last column, here as in the normal weights. The row for
// quality 6 is still written to the pool, with `lucky` 0.
constexpr QualityWeights special_weights = {{2400, 600, 50,  5, 0}, {1000, 500, 200, 50, 10}};
// clang-format on

Value line_pool(std::span<const Family> families, const QualityWeights& by_grade, DarkGrade grade) {
    // The grade changes only the quality weights. The keys, their own weights and the value ranges
    // are the same for both grades.
    const auto& weights = grade == DarkGrade::supreme ? by_grade.supreme : by_grade.ordinary;
    Value pool = Value::table();
    for (const Family& family : families) {
        // One column picks both the weight and the range of a quality. For `attbasic` in the
        // ordinary grade, column 2 is quality 4 and gives `lucky` 50, `min` 600 and `max` 1500.
        const Value rows = by_dark_quality([&](int column) {
            const Range range = family.ranges[column];
            return record({{"lucky", weights[column]}, {"min", range.min}, {"max", range.max}});
        });
        // `lucky` stands at two levels: here for choosing the key, and inside `rows` for choosing
        // the quality. `draw_line` reads them in that order.
        const Value entry = record({{"lucky", family.weight}, {"rows", rows}});
        for (const ValueView key : family.keys) pool.set(key, entry);
    }
    return pool;
}

}  // namespace

// The result becomes the `normal` pool of a grade, from which `draw_dark_enchantment` draws.
Value normal_line_pool(DarkGrade grade) {
    return line_pool(normal_families, normal_weights, grade);
}

Value special_line_pool(DarkGrade grade) {
    return line_pool(special_families, special_weights, grade);
}

}  // namespace sablecrest
