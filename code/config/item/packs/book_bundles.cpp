// The bundles of first-group awakening skill books to choose from: by flying wing and tier, and by skill and level.
#include "code/config/item/gear/families.h"
#include "code/config/item/packs/pack.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// clang-format off
// By tier, then by flying wing. Tier 4 has none.
constexpr Literal tier_sets[][3] = {
    {"蛟龙海书", "剑风传书", "剑圣珍藏"},
    {"真神刻古", "魔王死书", "惊雷记录"},
    {"黑亡咒术", "魔龙烈火", "仙灵灵言"},
};

// `quality_4_at` is a level whose bundle has quality 4, unlike the rest of its set.
struct SkillSet { int tier; int skill; Literal name; int quality; ValueView quality2 = {}; int quality_4_at = 0; };
// Order fixes the ids, because a set takes the next six in turn: the first has 364401 to 364406
// and the second starts at 364407. A set put in the middle would shift the ids of those after it,
// so new ones belong at the end.
constexpr SkillSet skill_sets[] = {
    // tier skill name  quality, quality2, quality_4_at
    {1, 1, "神风书册", 4},
    {1, 2, "水神卷轴", 4},
    {1, 3, "远古刻本", 4},
    {2, 1, "刺客卷轴", 5},
    {2, 2, "邪咒血书", 5},
    {2, 3, "狱守罪券", 5},
    {3, 1, "真言漫书", 6},
    {3, 2, "屠龙绝书", 6},
    {4, 1, "回魂医书", 6, glow, 6},
};
// clang-format on

constexpr int first_tier_bundle = 364351;
constexpr int first_skill_bundle = 364401;
constexpr int book_levels = 6;

// Turns the wing's id into its index before asking for the book, and fixes the group at 1. Both
// kinds of bundle get their ids here, so they offer the same books.
int book_id(int wing, int tier, int skill, int level) {
    return skill_book_id(flying_wing_idx(wing), 1, tier, skill, level);
}

std::string bundle_name(int level, Literal set) {
    return concat(chinese_numeral(level), "卷", set, "集");
}

std::string description(const std::string& books) {
    return purpose(lines({"可选择", wide_span(colour::green, books + " ")}));
}

Item tier_bundle(int id, int wing, int tier) {
    const auto skills = awakening_skills(wing, 1, tier);
    const Value books = Value::table();
    // A skill's number is its place in `skills`, counted from 1. The same list supplies the
    // description, so the text names as many books as the table offers, one copy of each at level
    // 1.
    for (int skill = 1; skill <= std::ssize(skills); ++skill) books.set(book_id(wing, tier, skill, 1), 1);
    return {.id = id,
            .name = bundle_name(1, tier_sets[tier - 1][flying_wing_idx(wing) - 1]),
            .bln = concat("1级", flying_wing_role(wing)),
            .desc = description(joined(skills, "、", [](Literal skill) { return concat(skill, "技能书"); })),
            .quality = 4,
            .param = books};
}

Item skill_bundle(int id, const SkillSet& set, int level) {
    // Used for both the options and the names in the description, which keeps the two in step. The
    // level passed in applies to the book of every wing.
    const auto book = [&](int wing) { return book_id(wing, set.tier, set.skill, level); };
    const Value books = Value::table();
    for (const int wing : flying_wing_ids) books.set(book(wing), 1);
    return {.id = id,
            .name = bundle_name(level, set.name),
            .bln = concat(level, "级"),
            .desc = description(joined(flying_wing_ids, "、", [&](int wing) { return goods_name(book(wing)); })),
            .quality = level == set.quality_4_at ? 4 : set.quality,
            .quality2 = set.quality2,
            .param = books};
}

}  // namespace

void add_book_bundles(const Catalogue& page) {
    const Catalogue bundles =
        page.family({.path = "item_baoxiang3", .modelid = bundle_model, .sort = 77, .usedf = "ntoone"});
    // Ids run on through the wings of a tier before the next tier starts. With the three wings
    // that `tier_sets` has room for, tier 2 begins at 364354.
    int id = first_tier_bundle;
    for (int tier = 1; tier <= std::ssize(tier_sets); ++tier) {
        for (const int wing : flying_wing_ids) bundles.add(tier_bundle(id++, wing, tier));
    }
    // The second run restarts at its own base, so adding a tier does not move the skill bundles.
    // Nine sets of six levels end at 364454, the level 6 bundle that takes quality 4.
    id = first_skill_bundle;
    for (const SkillSet& set : skill_sets) {
        for (int level = 1; level <= book_levels; ++level) bundles.add(skill_bundle(id++, set, level));
    }
}

}  // namespace sablecrest
