// A worn treasure resonates with the transformation's level and with the slot's (caowei) level.
#include "code/config/transform/treasure/families.h"

namespace sablecrest {
namespace {

// What a tier adds to the one before. The panel shows only the listed part.
struct Tier {
    // Goes into both `attr_desc` and `attr`, while the unlisted part counts in `attr` alone.
    Fields listed;
    Fields unlisted = {};
};
using Tiers = std::initializer_list<Tier>;

// Both ladders start where the level and the treasure's star are 2, and rise by one.
struct Ladders {
    // Four tiers for each treasure, with thresholds 2 to 5; the slot ladder has seven, with
    // thresholds 2 to 8, the last being the highest star.
    Tiers with_transformation;
    Tiers with_slot;
};

// clang-format off
constexpr Ladders crystal{
    {{{{"hpper", 3}}},
     {{{"hpper", 3}, {"attbasicper", 2}}},
     {{{"hpper", 3}, {"attbasicper", 2}, {"allupp", 3}}},
     {{{"hpper", 3}, {"attbasicper", 2}, {"allupp", 3}, {"criticalage", 6}}}},
    {{{{"hpper", 5}}},
     {{{"attbasicper", 4}}},
     {{{"attbasicper", 4}, {"hpper", 5}},  {{"allupp", 5}}},
     {{{"attbasicper", 4}, {"hpper", 5}},  {{"allupp", 5}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"criticalage", 10}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"zuizhongallupp", 10}}},
     {{{"attbasicper", 6}, {"hpper", 15}, {"magdefper", 30}, {"phydefper", 30}}}}};

// The first tier with the transformation lists attbasicper 2 but also gives hpper 3. After the
// second tier the totals are attbasicper 4, hpper 6 and alldownp 2.
constexpr Ladders compass{
    {{{{"attbasicper", 2}},                                {{"hpper", 3}}},
     {{{"attbasicper", 2}, {"hpper", 3}},                  {{"alldownp", 2}}},
     {{{"attbasicper", 2}, {"hpper", 3}, {"alldownp", 2}}, {{"anticriticalage", 3}}},
     {{{"attbasicper", 2}, {"hpper", 3}, {"alldownp", 2}, {"anticriticalage", 2}}}},
    {{{{"attbasicper", 4}}},
     {{{"hpper", 5}}},
     {{{"attbasicper", 4}, {"hpper", 5}},  {{"alldownp", 5}}},
     {{{"attbasicper", 4}, {"hpper", 5}},  {{"alldownp", 5}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"anticriticalage", 10}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"zuizhongalldownp", 10}}},
     {{{"attbasicper", 6}, {"hpper", 15}, {"magdefper", 30}, {"phydefper", 30}}}}};

// The last slot tier lists 30 for each of the two defences and adds 10 unlisted, so `attr` holds
// 40 where the panel shows 30.
constexpr Ladders chalice{
    {{{{"hpper", 6}}},
     {{{"hpper", 6}, {"attbasicper", 3}}},
     {{{"hpper", 6}, {"attbasicper", 3}, {"allupp", 5}}},
     {{{"hpper", 7}, {"attbasicper", 4}, {"allupp", 5}, {"criticalage", 10}}}},
    {{{{"hpper", 10}}},
     {{{"attbasicper", 6}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"allupp", 15}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"allupp", 20}}},
     {{{"attbasicper", 7}, {"hpper", 15}}, {{"criticalage", 20}}},
     {{{"attbasicper", 7}, {"hpper", 15}}, {{"zuizhongallupp", 20}}},
     {{{"attbasicper", 8}, {"hpper", 20}, {"magdefper", 30}, {"phydefper", 30}},
                                           {{"magdefper", 10}, {"phydefper", 10}}}}};

// Here the last slot tier lists the full 40 for each defence and needs no unlisted part.
constexpr Ladders tome{
    {{{{"attbasicper", 10}}},
     {{{"attbasicper", 10}, {"hpper", 10}}},
     {{{"attbasicper", 10}, {"hpper", 10}, {"alldownp", 10}}},
     {{{"attbasicper", 10}, {"hpper", 10}, {"alldownp", 10}, {"anticriticalage", 10}}}},
    {{{{"attbasicper", 6}}},
     {{{"hpper", 10}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"alldownp", 15}}},
     {{{"attbasicper", 6}, {"hpper", 10}}, {{"alldownp", 20}}},
     {{{"attbasicper", 7}, {"hpper", 15}}, {{"anticriticalage", 20}}},
     {{{"attbasicper", 7}, {"hpper", 15}}, {{"zuizhongalldownp", 20}}},
     {{{"attbasicper", 8}, {"hpper", 20}, {"magdefper", 40}, {"phydefper", 40}}}}};
// clang-format on

Value tier_records(Tiers tiers, Literal level_field) {
    // The total and the threshold carry over from tier to tier, so the tiers have to be visited in
    // order. Each record then holds in `attr` all that is gained up to its threshold, and in
    // `attr_desc` only what its own tier lists.
    AttrTotal total;
    // Raised before use, so the first tier gets 2 and the fourth gets 5.
    int threshold = 1;
    return list_of(tiers, [&](const Tier& tier) {
        ++threshold;
        // The third slot tier of the crystal brings `attr` to attbasicper 8, hpper 10 and allupp
        // 5, though it lists only attbasicper 4 and hpper 5.
        total.add(tier.listed);
        total.add(tier.unlisted);
        // One number serves as both conditions: the third tier names level 4 and star 4.
        return record({{"relation", record({{level_field, threshold}, {"equiplv", threshold}})},
                       {"attr_desc", record(tier.listed)},
                       {"attr", total.map()}});
    });
}

// The two ladders differ in the field that names the level, `bianshenlv` for the transformation
// and `caoweilv` for the slot.
Value slot_record(const Ladders& ladders) {
    return record({{"biansheninfo", tier_records(ladders.with_transformation, "bianshenlv")},
                   {"caoweiinfo", tier_records(ladders.with_slot, "caoweilv")}});
}

}  // namespace

Value treasure_resonance_ladders() {
    // The same order as treasure_slot_names; the two have to change together.
    return list({slot_record(crystal), slot_record(compass), slot_record(chalice), slot_record(tome)});
}

}  // namespace sablecrest
