// The imprints (yinji) of pet skills, ids 200 to 247. Their bonuses stand only in their descriptions.
#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Kind { Literal name; Literal desc; std::initializer_list<int> amounts; };
constexpr Kind kinds[] = {
    // name      description                               amounts by level
    {"暴击印记", "可为宠物技能增加%d点暴击属性。",         {100, 200, 300, 400, 500, 800}},
    {"暴伤印记", "可为宠物技能增加%d点暴击伤害。",         {100, 200, 300, 400, 500, 800}},
    {"物伤印记", "可为宠物技能增加%d%%物理伤害。",         {10, 16, 24, 36, 48, 70}},
    {"魔伤印记", "可为宠物技能增加%d%%魔法伤害。",         {10, 16, 24, 36, 48, 70}},
    {"冰霜印记", "可为宠物技能增加%d%%冰霜伤害。",         {10, 16, 24, 36, 48, 70}},
    {"火焰印记", "可为宠物技能增加%d%%火焰伤害。",         {10, 16, 24, 36, 48, 70}},
    {"闪电印记", "可为宠物技能增加%d%%闪电伤害。",         {10, 16, 24, 36, 48, 70}},
    // Provisional: the health that the imprints 242 to 244 restore.
    {"回血印记", "宠物释放技能可以回复%d点生命值。",       {100, 200, 300}},
    {"回怒印记", "宠物释放技能可以额外回复主角%d点怒气。", {1, 2, 3}},
};

// The grades repeat every six ids whatever the kind, so the rage imprints of levels 1 to 3 have `lv` 4 to 6.
struct Grade { int lv; int quality; int price; };
constexpr Grade grades[] = {{1, 4, 30}, {2, 4, 30}, {3, 5, 0}, {4, 5, 0}, {5, 6, 0}, {6, 6, 0}};
// clang-format on

constexpr int first_id = 200;

}  // namespace

void add_imprints(const Catalogue& page) {
    const Catalogue imprints =
        page.family({.itemcaty = "yinji", .path = "item_qianghuashi", .modelid = material_model, .usedf = "{turn}"});
    int id = first_id;
    for (const Kind& kind : kinds) {
        int level = 0;
        for (const int amount : kind.amounts) {
            const Grade& grade = grades[(id - first_id) % std::ssize(grades)];
            imprints.add({.id = id++,
                          .name = concat(++level, "级", kind.name),
                          .bln = concat("Lv.", grade.lv),
                          .desc = format(kind.desc, amount),
                          .quality = grade.quality,
                          .lv = grade.lv,
                          .price = grade.price});
        }
    }
}

}  // namespace sablecrest
