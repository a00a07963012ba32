// The values of the armour power lines. Slots 1 and 2 share theirs, and so do slots 3 and 4.
#include <algorithm>

#include "code/config/mount/armour/armour.h"

namespace sablecrest {
namespace {

// Rows for the mount qualities 4, 5 and 6, columns for the advancement stages.
using ByQualityAndStage = int[3][armour_mount_stages];

// Quality must be 4 to 6 and stage 1 to 10, as both index the table directly.
int pick(const ByQualityAndStage& values, ArmourLine at) {
    return values[at.quality - 4][at.stage - 1];
}

// The factor is 1, 3 or 5 for the qualities 4, 5 and 6: a value of 12 becomes 36 at quality 5.
int scaled_1_3_5(int at_quality_4, ArmourLine at) {
    return at_quality_4 * (2 * (at.quality - 4) + 1);
}

// The factor is 1, 2 or 3 for the qualities 4, 5 and 6.
int scaled_1_2_3(int at_quality_4, ArmourLine at) {
    return at_quality_4 * (at.quality - 3);
}

// clang-format off
// Slots 1 and 2: lines 1 to 3 as a percentage of their stage-1 value.
constexpr int flat_stage_percent[3][armour_mount_stages] = {
    {100, 110, 113, 121, 128, 136, 143, 151, 158, 166},
    {100, 110, 114, 122, 129, 137, 144, 152, 159, 167},
    {100, 110, 115, 123, 130, 138, 145, 153, 160, 168},
};

constexpr ByQualityAndStage slots_1_2_last_line = {
    {1, 2, 3, 4, 4, 4, 4, 4, 4, 4},
    {2, 3, 4, 4, 6, 6, 6, 6, 6, 6},
    {3, 4, 6, 6, 8, 8, 8, 8, 8, 8},
};

constexpr ByQualityAndStage slots_3_4_last_line = {
    {2, 2, 3, 3, 4, 4,  5,  5,  6,  6},
    {4, 4, 5, 5, 6, 6,  7,  7,  9,  9},
    {6, 6, 7, 7, 8, 8, 10, 10, 12, 12},
};

// Slot 5 is set by hand. A block holds until the line's next one; line 3 shows the values of line 2.
struct HandSet { int line; int from_star; ByQualityAndStage values; };
// Within a line the blocks must stand by rising `from_star`, because `slot_5` takes the last one
// that fits. The first block of a line starts at the line's first star, so no valid piece falls
// before it.
constexpr HandSet slot_5_values[] = {
    // line from star   stage 1 to 10, at quality 4, 5 and 6
    {1,     2,        {{  2,   3,   4,   5,   6,   7,   8,   9,  10,  12},
                       {  5,   6,   9,  10,  13,  14,  17,  18,  21,  24},
                       {  7,  11,  17,  21,  27,  31,  37,  41,  47,  53}}},
    {1,     4,        {{  4,   5,   6,   7,   8,   9,  10,  11,  12,  14},
                       { 10,  11,  14,  15,  18,  19,  22,  23,  26,  29},
                       { 12,  16,  22,  26,  32,  36,  42,  46,  52,  58}}},
    {1,     6,        {{  6,   7,   8,   9,  10,  11,  12,  13,  14,  16},
                       { 15,  16,  19,  20,  23,  24,  27,  28,  31,  34},
                       { 18,  22,  28,  32,  38,  42,  48,  52,  58,  64}}},
    {1,     8,        {{  8,   9,  10,  11,  12,  13,  14,  15,  16,  18},
                       { 20,  21,  24,  25,  28,  29,  32,  33,  36,  39},
                       { 25,  29,  35,  39,  45,  49,  55,  59,  65,  72}}},
    {2,     3,        {{  1,   1,   1,   2,   2,   3,   3,   4,   4,   5},
                       {  2,   2,   2,   3,   3,   4,   5,   6,   7,   8},
                       {  3,   3,   4,   5,   6,   7,   8,  10,  11,  14}}},
    {2,     5,        {{  1,   1,   1,   2,   2,   3,   4,   4,   5,   6},
                       {  2,   3,   3,   4,   4,   5,   6,   7,   8,   9},
                       {  3,   4,   5,   6,   7,  11,  12,  14,  15,  18}}},
    {2,     6,        {{  2,   2,   3,   3,   4,   4,   5,   5,   6,   7},
                       {  3,   4,   4,   5,   6,   7,   8,   9,  10,  11},
                       {  4,   5,   7,   8,   9,  13,  15,  16,  18,  21}}},
    {2,     7,        {{  2,   2,   3,   3,   4,   4,   5,   5,   6,   7},
                       {  3,   4,   5,   7,   8,   9,  10,  11,  12,  13},
                       {  5,   7,   9,  11,  12,  14,  16,  20,  21,  24}}},
    {2,     8,        {{  3,   3,   4,   4,   5,   5,   6,   6,   7,   8},
                       {  5,   6,   7,   9,  10,  11,  12,  14,  15,  17},
                       {  8,  10,  12,  15,  17,  19,  21,  24,  26,  29}}},
    {4,     5,        {{  3,   5,   7,   9,  11,  13,  15,  17,  19,  21},
                       { 10,  13,  16,  19,  23,  27,  31,  35,  39,  43},
                       { 30,  35,  40,  45,  50,  55,  60,  65,  70,  75}}},
    {4,     6,        {{  6,   8,  10,  12,  14,  16,  18,  20,  22,  24},
                       { 15,  19,  23,  27,  31,  35,  39,  43,  47,  51},
                       { 35,  41,  47,  53,  59,  65,  71,  77,  83,  89}}},
    {4,     7,        {{  9,  11,  13,  15,  17,  19,  21,  23,  25,  27},
                       { 20,  25,  30,  35,  40,  45,  50,  55,  60,  65},
                       { 40,  48,  56,  64,  72,  80,  88,  96, 104, 112}}},
    {4,     8,        {{ 12,  14,  16,  18,  20,  22,  24,  26,  28,  30},
                       { 25,  32,  39,  46,  53,  60,  67,  74,  81,  88},
                       { 45,  57,  69,  81,  93, 105, 117, 129, 141, 153}}},
    {5,     6,        {{  1,   1,   1,   1,   1,   2,   2,   3,   3,   3},
                       {  2,   2,   2,   2,   3,   3,   4,   4,   5,   6},
                       {  3,   3,   4,   4,   5,   5,   6,   7,   8,  10}}},
    {5,     7,        {{  1,   1,   2,   2,   2,   2,   3,   3,   4,   4},
                       {  2,   2,   3,   4,   4,   5,   5,   6,   7,   8},
                       {  3,   4,   5,   6,   7,   8,   9,  11,  13,  15}}},
    {5,     8,        {{  2,   2,   3,   3,   4,   4,   5,   5,   6,   7},
                       {  4,   4,   5,   6,   7,   8,   9,  10,  11,  12},
                       {  6,   6,   8,  10,  12,  14,  16,  18,  20,  22}}},
    {6,     7,        {{  1,   1,   2,   2,   3,   4,   4,   5,   5,   6},
                       {  2,   3,   4,   5,   6,   7,   8,   9,  10,  11},
                       {  4,   6,   8,  10,  12,  14,  16,  18,  20,  22}}},
    {6,     8,        {{  1,   1,   2,   2,   3,   4,   4,   5,   5,   6},
                       {  3,   4,   5,   6,   7,   8,   9,  10,  11,  12},
                       {  6,   8,  10,  12,  14,  16,  18,  20,  22,  24}}},
    {7,     8,        {{  1,   1,   2,   2,   3,   4,   4,   5,   5,   6},
                       {  3,   4,   5,   6,   7,   8,   9,  10,  11,  12},
                       {  5,   7,   9,  11,  13,  15,  17,  19,  21,  23}}},
};

// Slot 6 rises evenly from the line's first star and stage 1.
struct Slope { int first; int per_star; int per_stage; };
constexpr Slope slot_6_slopes[armour_stars - 1][3] = {
    // quality 4  quality 5  quality 6
    {{3, 1, 2},   {6, 2, 4}, {10, 3, 5}},
    {{1, 1, 1},   {3, 2, 2}, { 6, 3, 2}},
    {{1, 1, 1},   {2, 2, 2}, { 5, 2, 2}},
    {{1, 1, 1},   {4, 2, 1}, { 6, 2, 2}},
    {{1, 1, 1},   {2, 2, 2}, { 8, 2, 2}},
    {{1, 1, 1},   {4, 2, 1}, { 6, 2, 2}},
    {{1, 0, 1},   {4, 0, 1}, { 6, 0, 2}},
};
// clang-format on

// Rounded to tens at quality 4, and only then scaled.
int slots_1_2_flat(ArmourLine at) {
    const int at_stage_1 = at.line == 1 ? 10000 + 8000 * (at.star - 2) : 3000 + 2400 * (at.star - 3);
    const auto tens = divide_half_up(at_stage_1 * flat_stage_percent[at.line - 1][at.stage - 1], 1000);
    return scaled_1_3_5(static_cast<int>(tens) * 10, at);
}

int slots_1_2_percentage(ArmourLine at) {
    const bool held_at_two = at.star == 7 && ((at.line == 4 && at.stage <= 3) || (at.line == 5 && at.stage == 2));
    const int by_rule = std::max(1, at.star + at.stage - (at.line == 4 ? 7 : 8));
    return scaled_1_2_3(held_at_two ? 2 : by_rule, at);
}

int slots_1_2(ArmourLine at) {
    if (at.line <= 3) return slots_1_2_flat(at);
    return at.line <= 6 ? slots_1_2_percentage(at) : pick(slots_1_2_last_line, at);
}

int slots_3_4(ArmourLine at) {
    const int steps = at.stage - 1;
    switch (at.line) {
        case 1: return scaled_1_3_5(at.star / 2 + steps, at);
        case 2:
        case 4: return scaled_1_3_5(600 * ((at.star + 1) / 2) + 300 * steps, at);
        case 3: return scaled_1_3_5(5 * (at.star / 2 - 1) + steps, at);
        case 5: return scaled_1_2_3(at.star - 4 + steps, at);
        case 6: return scaled_1_2_3(at.star - 5 + steps, at);
        default: return pick(slots_3_4_last_line, at);
    }
}

int slot_5(ArmourLine at) {
    const int line = at.line == 3 ? 2 : at.line;
    int value = 0;
    for (const HandSet& block : slot_5_values) {
        if (block.line == line && block.from_star <= at.star) value = pick(block.values, at);
    }
    return value;
}

int slot_6(ArmourLine at) {
    const Slope& slope = slot_6_slopes[at.line - 1][at.quality - 4];
    return slope.first + slope.per_star * (at.star - at.line - 1) + slope.per_stage * (at.stage - 1);
}

}  // namespace

// Picks the rule by slot, 1 to 6, from an array in slot order. `at` must hold a line from 1 to
// star - 1, a stage from 1 to 10 and a quality from 4 to 6, because the rules index their tables
// with these.
int armour_line_value(int slot, ArmourLine at) {
    constexpr int (*rules[armour_slots])(ArmourLine) = {slots_1_2, slots_1_2, slots_3_4, slots_3_4, slot_5, slot_6};
    return rules[slot - 1](at);
}

}  // namespace sablecrest
