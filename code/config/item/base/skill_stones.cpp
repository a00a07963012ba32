// The materials of the skill (jineng) screen: totem spirits, ids 3001 to 3006, and skill stones, ids 3101 to 3106.
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Grade { int level; int quality; int price; };
// The level is added to the base id and also picks the texts, so it must stay unique within its
// table.
constexpr Grade spirit_grades[] = {{1, 2,  30}, {2, 3,  30}, {3, 3,   30}, {4, 4,   30}, {5, 4, 0}, {6, 5, 0}};
constexpr Grade stone_grades[]  = {{1, 2, 100}, {2, 3, 500}, {3, 3, 1000}, {4, 4, 2000}, {5, 4, 0}, {6, 4, 0}};
// clang-format on

constexpr int last_combining_spirit = 3;
// Stones cover adjoining bands of this width, so a change moves the bounds in all their
// descriptions.
constexpr int skill_levels_per_stone = 20;

// Level 3 is the last to name a successor, level 4; from level 4 on the synthesis line is dropped.
std::string spirit_description(int level) {
    return lines({"用来技能图腾升级的材料。",
                  when(level <= last_combining_spirit, orange(synthesis_text(level + 1, "图腾之灵")))});
}

std::string stone_description(int level) {
    // The top of the band. Level 3 gives 60, and the text then reads 41 to 60.
    const int top = level * skill_levels_per_stone;
    return lines({"用来升级主角技能。", green(format("升级%d~%d级技能", top - skill_levels_per_stone + 1, top))});
}

// Path, model and turn are left to the family, as they differ between spirits and stones but not
// between levels.
void add_grade(const Catalogue& family, int base_id, Literal name, const Grade& grade, ValueView desc) {
    family.add({.id = base_id + grade.level,
                .name = concat(grade.level, "级", name),
                .bln = concat("Lv.", grade.level),
                .desc = desc,
                .itemcaty = "jineng",
                .quality = grade.quality,
                .lv = grade.level,
                .price = grade.price,
                .usedf = "{turn}"});
}

}  // namespace

void add_skill_stones(const Catalogue& page) {
    // No `lv` or quality is set here, so each grade has to bring them.
    const Catalogue spirits =
        page.family({.path = "item_tutengzhiling", .modelid = book_model, .turn = turn_to("skill", "tuteng")});
    for (const Grade& grade : spirit_grades)
        add_grade(spirits, 3000, "图腾之灵", grade, spirit_description(grade.level));

    const Catalogue stones =
        page.family({.path = "item_jinengshi", .modelid = stone_model, .turn = turn_to("skill", "shengji")});
    // Base 3100 and levels 1 to 6 give the ids 3101 to 3106.
    for (const Grade& grade : stone_grades) add_grade(stones, 3100, "技能石", grade, stone_description(grade.level));
}

}  // namespace sablecrest
