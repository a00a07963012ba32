// The books that activate and raise the awakening skills of the flying wings, and the boxes of the choice books.
#include "code/config/item/gear/families.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// Sizes the quality and text tables and, with `levels`, the layout of the box ids, so a change
// here needs a new column or row in each of them.
constexpr int tiers = 4;
constexpr int levels = 6;
// The group whose books serve any skill of a tier. It is also the second row of `qualities`, which
// the boxes read directly.
constexpr int choice_group = 2;
// The boxes fill their id range without gaps: 4 tiers of 6 levels make 24 ids, and 364455 + 24 - 1
// = 364478. Changing tiers, levels or the range alone stops the build here.
static_assert(skill_book_boxes.last == skill_book_boxes.first + tiers * levels - 1, "a box for each tier and level");

// By group and tier.
constexpr int qualities[2][tiers] = {{4, 5, 6, 6}, {4, 4, 5, 6}};

// By tier. From tier 2 on the texts name other skills than those of the books inside.
// clang-format off
struct BoxTexts { Literal series; Literal skills; };
constexpr BoxTexts box_texts[tiers] = {
    {"博浪", "博浪、影游、血雾"},
    {"惊雷", "惊雷、牧师、教堂"},
    {"神轴", "神轴、圣者、残质"},
    {"飞星", "飞星、天回、秘图"},
};
// clang-format on

// The six books, one for each level, of a skill or of a choice of skills.
struct BookLine {
    // The wing's id as listed in flying_wing_ids; add_line turns it into the idx that the book id
    // needs.
    int flying_wing;
    int group;
    int tier;
    // Place of the skill in its tier, from 1; a choice line has 1 whatever it offers.
    int number;
    // One skill for an ordinary line, all skills of the tier for a choice line. The span owns
    // nothing, so the list behind it has to outlive the line.
    std::span<const Literal> skills;
};

// Joins the skills with slashes; the separator is left out while the text is still empty. More
// than one skill switches the opening to the wording of a choice. Level 1 activates the skill, and
// a later level n raises it from n - 1 to n.
std::string use_text(const BookLine& line, int level) {
    std::string skills;
    for (const Literal skill : line.skills) skills += skills.empty() ? concat(skill) : concat("/", skill);
    return concat(line.skills.size() > 1 ? Literal("可选择将") : Literal("可将"), flying_wing_name(line.flying_wing),
                  "觉醒技能“", skills, "”",
                  level == 1 ? "激活到1级" : concat("从", level - 1, "级提升至", level, "级"));
}

std::string description(const BookLine& line, int level) {
    // Only a first-level book outside the choice group names the battlefield as a source, ahead of
    // the events that every book names.
    const bool from_battlefield = line.group != choice_group && level == 1;
    const bool ultimate = line.group == choice_group && line.tier == tiers;
    return lines({purpose(use_text(line, level)),
                  source(concat(from_battlefield ? orange("陨落战场") + "、" : "", orange("运营活动"), "。")),
                  when(ultimate, "启动后可佩戴飞翼必杀技能。")});
}

// Adds the books of one line that fall within `ids`. Wing idx 1, group 1, tier 2, skill 3 and
// level 4 give 1120304. The first skill names the book, even where it offers several.
void add_line(const Catalogue& books, const BookLine& line, IdRange ids) {
    for (int level = 1; level <= levels; ++level) {
        const int id = skill_book_id(flying_wing_idx(line.flying_wing), line.group, line.tier, line.number, level);
        // Skips instead of stopping, because a range may begin in the middle of a line and the
        // later levels can still belong to it.
        if (!ids.has(id)) continue;
        books.add({.id = id,
                   .name = line.skills.front(),
                   .bln = concat(line.skills.front(), "(", level, "级)"),
                   .desc = description(line, level),
                   .path = concat("item_hd_jns", line.tier),
                   .quality = qualities[line.group - 1][line.tier - 1],
                   .quality2 = when(line.tier == tiers, glow),
                   .lv = level});
    }
}

// A choice group makes one line that holds the whole skill list under number 1. Another group
// makes a line for each skill, cutting a span of one out of the list so that add_line and the
// texts treat both kinds alike.
void add_tier(const Catalogue& books, int flying_wing, int group, int tier, IdRange ids) {
    const std::span<const Literal> skills = awakening_skills(flying_wing, group, tier);
    if (group == choice_group) {
        add_line(books, {flying_wing, group, tier, 1, skills}, ids);
        return;
    }
    for (int number = 1; number <= std::ssize(skills); ++number) {
        add_line(books, {flying_wing, group, tier, number, skills.subspan(number - 1, 1)}, ids);
    }
}

}  // namespace

// Walks every wing and tier of the group and leaves the selection to the id check in add_line, so
// the caller can spread one group over several calls with separate ranges. Overlapping ranges
// would add a book twice.
void add_skill_books(const Catalogue& page, int group, IdRange ids) {
    const Catalogue books = page.family({.itemcaty = "flyjxbook",
                                         .modelid = book_model,
                                         .price = 1000,
                                         .sort = 20300,
                                         .usable = false,
                                         .usedf = "{turn}"});
    for (const int flying_wing : flying_wing_ids) {
        for (int tier = 1; tier <= tiers; ++tier) add_tier(books, flying_wing, group, tier, ids);
    }
}

// Reads level and tier back from the id. For 364462 the place is 7: 7 % 6 + 1 is level 2, and 7 /
// 6 is 1, the second row of box_texts. The range check has to come first, since the place is used
// as an index.
std::string skill_book_box_name(int id) {
    require(skill_book_boxes.has(id), "not a box of choice books");
    const int place = id - skill_book_boxes.first;
    return concat(chinese_numeral(place % levels + 1), "卷", box_texts[place / levels].series, "魔盒");
}

void add_skill_book_boxes(const Catalogue& page) {
    const Catalogue boxes = page.family(
        {.path = "item_baoxiang3", .modelid = bundle_model, .quality2 = glow, .sort = 77, .usedf = "ntoone"});
    for (int tier = 1; tier <= tiers; ++tier) {
        const Literal skills = box_texts[tier - 1].skills;
        for (int level = 1; level <= levels; ++level) {
            // The choice book of this tier and level for one wing idx. Tier 2 and level 2 give
            // 1220102, 2220102 and 3220102 for the three wings that the box offers.
            const auto book = [=](int wing) { return skill_book_id(wing, choice_group, tier, 1, level); };
            // The inverse of skill_book_box_name: tier 2 and level 2 give 364455 + 6 + 1 = 364462.
            // The two must keep the same order, tier first and then level, or a box would bear the
            // name of another.
            const int id = skill_book_boxes.first + levels * (tier - 1) + level - 1;
            boxes.add(
                {.id = id,
                 .name = skill_book_box_name(id),
                 .bln = concat(level, "级"),
                 .desc = purpose(lines({"可选择", wide_span(colour::green, concat(level, "级", skills, "技能书"))})),
                 .quality = qualities[choice_group - 1][tier - 1],
                 .param = choice_param({book(1), book(2), book(3)})});
        }
    }
}

}  // namespace sablecrest
