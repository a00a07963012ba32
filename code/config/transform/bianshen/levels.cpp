// The five upgrade levels of each transformation, and the bonus of a trial. A level holds the whole values in force.
#include <array>
#include <cmath>

#include "code/config/transform/bianshen/families.h"

namespace sablecrest {
namespace {

// Also the length of every `ByLevel` row, so a sixth level needs a sixth number in each of them; a
// row left short would end in 0.
constexpr int top_level = 5;
using ByLevel = std::array<int, top_level>;

// What each level costs by itself, not a running total: level 1 takes 100 fragments and level 2
// takes 80.
constexpr ByLevel fragment_prices = {100, 80, 120, 180, 260};

// The base rows, which most attributes follow at some weight.
constexpr ByLevel flat = {50000, 85000, 140000, 215000, 310000};
constexpr ByLevel percent = {10, 12, 14, 16, 18};
constexpr ByLevel rating = {15000, 20000, 25000, 30000, 37500};
constexpr ByLevel skill = {5, 6, 7, 8, 10};

// One attribute of a bonus. Its value at a level is `row[level - 1]` times the weight, so a change
// to a shared row such as `percent` reaches every gain that names it.
struct Gain {
    Literal key;
    ByLevel row;
    // `attributes` rounds the weight to one decimal, so 0.25 would not be kept. An attribute that
    // no single weight can produce gets a row of its own instead.
    double weight = 1;  // in whole tenths
};
using Bonus = std::array<Gain, 7>;

// The factors of the transformed form at level 1, and their growth; all in tenths.
struct Profile {
    // Multiplied by `factor_growth` and divided by 100, as both are in tenths: a life of 9 at
    // level 3 gives 9 * 12 / 100 = 1.08.
    int life;
    int attack;
    int defence;
};
constexpr Profile light{5, 2, 4};
constexpr Profile sturdy{9, 1, 6};
constexpr Profile mighty{12, 4, 8};
constexpr Profile divine{40, 15, 30};
constexpr ByLevel factor_growth = {10, 11, 12, 13, 15};

// Holds a reference to the bonus, which must therefore be an object of static storage, like those
// below. Several transformations share one bonus: a change to `seraph` alters five of them and one
// to `five_stars` alters four.
struct Growth {
    const Bonus& bonus;
    Profile profile;
    int shpoint;
    // The number in the effect's name, which need not be the form's own model: transformation 8
    // has model 12 in the catalogue but takes the effects of 204.
    int effect_model;
    bool one_effect = false;  // the same at every level
};

// clang-format off
constexpr Bonus fire_spider{{
    {"attbasicper", percent}, {"attelementper", percent}, {"critical", rating}, {"tough", rating}, {"hp", flat, 30},
    {"jnallupp", skill}, {"jnalldownp", skill}}};
constexpr Bonus goat_mage{{
    {"attbasic", flat}, {"attbasicper", percent}, {"hpper", percent}, {"block", rating}, {"antiblock", rating},
    {"jnallupp", skill}, {"jnalldownp", skill}}};
constexpr Bonus iron_golem{{
    {"attelement", flat, 3}, {"attelementper", percent}, {"hpper", percent}, {"hit", rating}, {"dodge", rating},
    {"jnallupp", skill}, {"jnalldownp", skill}}};
constexpr Bonus dream_eater{{
    {"attbasic", flat, 2}, {"attbasicper", percent, 2}, {"attelementper", percent, 2},
    {"critical", rating, 2}, {"tough", rating, 2}, {"jnallupp", skill, 2}, {"jnalldownp", skill, 2}}};
// `dodge` has its own row because it follows no single weight: 3000 is 0.2 of the first `rating`,
// while the later levels equal `rating` in full.
constexpr Bonus snow_child{{
    {"attbasic", flat, 0.2}, {"attelementper", percent, 0.2}, {"hpper", percent, 0.2},
    {"hit", rating, 0.2}, {"dodge", {3000, 20000, 25000, 30000, 37500}},
    {"jnallupp", skill, 0.4}, {"jnalldownp", skill, 0.4}}};
constexpr Bonus collector_6{{
    {"attelement", flat, 4.5}, {"attelementper", percent, 1.5}, {"hpper", percent, 1.5},
    {"hit", rating, 1.5}, {"dodge", rating, 1.5}, {"jnallupp", skill, 1.5}, {"jnalldownp", skill, 1.5}}};
constexpr Bonus collector_7{{
    {"attbasic", flat, 1.5}, {"attbasicper", percent, 1.5}, {"hpper", percent, 1.5},
    {"hit", rating, 1.5}, {"dodge", rating, 1.5}, {"jnallupp", skill, 1.5}, {"jnalldownp", skill, 1.5}}};
constexpr Bonus collector_12{{
    {"hp", flat, 60}, {"hpper", percent, 1.5}, {"attelementper", percent, 1.5},
    {"critical", rating, 1.5}, {"tough", rating, 1.5}, {"jnallupp", skill, 1.5}, {"jnalldownp", skill, 1.5}}};
// The first five gains are written out because their ratio to the base rows varies by level:
// `attbasic` is 1.7 times `flat` at level 1 but about 1.59 times at level 2.
constexpr Bonus lava_fiend{{
    {"attbasic", {85000, 135000, 245000, 360000, 512500}},
    {"attbasicper", {18, 21, 24, 28, 32}}, {"hpper", {18, 21, 24, 28, 32}},
    {"hit", {26500, 35000, 42500, 51500, 62350}}, {"dodge", {26500, 35000, 42500, 51500, 62350}},
    {"jnallupp", skill, 1.5}, {"jnalldownp", skill, 1.5}}};
constexpr Bonus seraph{{
    {"attbasic", flat, 2}, {"attbasicper", percent, 2}, {"hpper", percent, 4},
    {"block", rating, 2}, {"antiblock", rating, 2}, {"jnallupp", skill, 2}, {"jnalldownp", skill, 2}}};
constexpr Bonus five_stars{{
    {"attbasic", {400000, 500000, 650000, 800000, 1000000}},
    {"attbasicper", {50, 55, 60, 65, 70}}, {"hpper", {80, 95, 110, 125, 140}},
    {"block", {60000, 70000, 80000, 90000, 100000}}, {"antiblock", {150000, 200000, 250000, 300000, 400000}},
    {"jnallupp", {15, 20, 25, 30, 35}}, {"jnalldownp", {15, 20, 25, 30, 35}}}};
constexpr Bonus black_wing{{
    {"attbasic", flat, 10}, {"attbasicper", {75, 100, 125, 150, 200}}, {"hpper", {75, 100, 125, 150, 200}},
    {"critical", rating, 10}, {"tough", rating, 10}, {"zuizhongallupp", skill, 5}, {"zuizhongalldownp", skill, 5}}};

// The position is the id less one, and must agree with the order of `forms` in catalogue.cpp. The
// numbers in the margin are only comments, so inserting or moving a row silently shifts the growth
// of those after it.
constexpr Growth growths[transformation_count] = {
    //        bonus         profile shpoint effect one effect
    /*  1 */ {fire_spider,  light,  10,      33},
    /*  2 */ {goat_mage,    light,  10,      47},
    /*  3 */ {iron_golem,   sturdy, 10,      15},
    /*  4 */ {dream_eater,  mighty, 12,      85},
    /*  5 */ {snow_child,   light,   8,     133},
    /*  6 */ {collector_6,  sturdy, 10,     203,   true},
    /*  7 */ {collector_7,  sturdy, 10,     204,   true},
    /*  8 */ {lava_fiend,   sturdy, 10,     204,   true},
    /*  9 */ {seraph,       mighty, 12,      90},
    /* 10 */ {seraph,       mighty, 12,      90},
    /* 11 */ {seraph,       mighty, 12,      90},
    /* 12 */ {collector_12, sturdy, 10,     205},
    /* 13 */ {fire_spider,  light,  12,      29},
    /* 14 */ {seraph,       mighty, 12,      90},
    /* 15 */ {five_stars,   mighty, 12,     220},
    /* 16 */ {five_stars,   mighty, 12,      77},
    /* 17 */ {five_stars,   mighty, 12,      45},
    /* 18 */ {seraph,       mighty, 12,      14},
    /* 19 */ {five_stars,   mighty, 12,      28},
    /* 20 */ {black_wing,   divine, 14,      81},
};
// clang-format on

Value attributes(const Bonus& bonus, int level) {
    Value attr = Value::table(0, bonus.size());
    // Multiplies by whole tenths before dividing, which keeps decimals tidy: 12 at weight 0.2
    // becomes 12 * 2 / 10 = 2.4, where 12 * 0.2 would give 2.4000000000000004.
    for (const Gain& gain : bonus) attr.set(gain.key, gain.row[level - 1] * std::round(gain.weight * 10) / 10);
    return attr;
}

Value form_factors(const Profile& profile, int level) {
    // The divisor must stay a floating-point number: 5 * 10 / 100.0 is 0.5, but in integers it
    // would be 0.
    const auto grown = [&](int tenths) { return tenths * factor_growth[level - 1] / 100.0; };
    return record({{"hp", grown(profile.life)},
                   {"attbasic", grown(profile.attack)},
                   {"attelement", grown(profile.attack)},
                   {"phydef", grown(profile.defence)},
                   {"magdef", grown(profile.defence)}});
}

// Level 1 has no effect and yields an empty value. From level 2 the suffix counts from 1, so
// transformation 1 goes from `bianshen_33_zishen_1` to `bianshen_33_zishen_4`; with `one_effect`
// it stays 0, as in `bianshen_203_zishen_0`.
Value level_effect(const Growth& growth, int level) {
    if (level == 1) return {};
    return concat("bianshen_", growth.effect_model, "_zishen_", growth.one_effect ? 0 : level - 1);
}

}  // namespace

// Expects an id from 1 to `transformation_count` and does not check it. The points rise from 20 at
// level 1 to 40 at level 5, while `shpoint` is the same at each level.
Value transformation_levels(int id) {
    const Growth& growth = growths[id - 1];
    return ladder(1, top_level, [&](int level) {
        return record({{"pfx", level_effect(growth, level)},
                       {"point", 15 + 5 * level},
                       {"shpoint", growth.shpoint},
                       {"items", record({{transformation_name(id).fragment, fragment_prices[level - 1]}})},
                       {"attr", attributes(growth.bonus, level)},
                       {"bsattr", form_factors(growth.profile, level)}});
    });
}

// Both fields are present in either case, as empty records outside the collectors' faction, so a
// reader can index them without first testing the faction.
Value trial_bonus(bool is_collectors) {
    if (!is_collectors) return record({{"attr", record()}, {"bsattr", record()}});
    return record({{"attr", all_attributes(5)}, {"bsattr", record({{"hp", 0.5}})}});
}

}  // namespace sablecrest
