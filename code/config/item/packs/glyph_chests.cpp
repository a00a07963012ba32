// The first chests of wing glyphs. They name neither a use action nor contents: the server knows them by id.
// Provisional: the wording of the descriptions.
#include "code/config/item/packs/pack.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// clang-format off
struct WingChest { int id; int wing; int level; };
constexpr WingChest wing_chests[] = {
    // id    wing  level
    {362101, 40210, 1},
    {362102, 40210, 2},
    {362201, 40220, 1},
    {362202, 40220, 2},
    {362203, 40240, 1},
    {362204, 10300, 1},
    {362205, 40310, 1},
    {362206, 40230, 1},
    {364034, 40250, 1},
};

// Those that let the player choose count among the boxes of skill books.
constexpr WingChest choice_chests[] = {
    // id    wing  level
    {371001, 40300, 1},
};

struct GradedChest { int id; Literal grade; int quality; ValueView quality2; Cells whereget; std::initializer_list<int> wings; };
constexpr GradedChest graded_chests[] = {
    // id    grade   quality  whereget    wings
    {363101, "初级", 5, {},   {923},      {10100, 10200}},
    {363102, "低级", 5, glow, {922, 923}, {20100, 20200, 20300, 30100}},
    {363103, "中级", 6, glow, {922, 923}, {30200, 30300, 40100}},
    {363104, "高级", 6, glow, {},         {40310, 40230, 40220, 40210, 40200}},
};
// clang-format on

Catalogue glyph_chests(const Catalogue& page) {
    return page.family(
        {.path = "item_baoxiang3", .modelid = material_model, .quality = 6, .quality2 = glow, .price = 100});
}

// Those of the glyphs' own sort, where all have the same number.
Catalogue sorted_apart(const Catalogue& page) {
    return glyph_chests(page).family({.lv = 1, .sort = 101});
}

void add_wing_chest(const Catalogue& chests, const WingChest& chest, Literal lead) {
    chests.add(
        {.id = chest.id,
         .name = concat(wing_small_name(chest.wing), "雕文宝箱"),
         .bln = concat(chinese_numeral(chest.level), "级"),
         .desc = purpose(concat(lead, green(concat(chest.level, "级", wing_name(chest.wing), "雕文*1")), "。"))});
}

}  // namespace

void add_single_wing_glyph_chests(const Catalogue& page, IdRange ids) {
    const Catalogue chests = sorted_apart(page);
    for (const WingChest& chest : rows_in<wing_chests>(ids)) add_wing_chest(chests, chest, "开启可随机获得");
}

void add_graded_wing_glyph_chests(const Catalogue& page) {
    const Catalogue chests = sorted_apart(page);
    for (const GradedChest& chest : graded_chests) {
        const Referrer referrer("item", chest.id);
        const std::string wings = joined(chest.wings, "、", [](int wing) { return std::string(wing_name(wing)); });
        chests.add({.id = chest.id,
                    .name = concat(chest.grade, "雕文宝箱"),
                    .bln = chest.grade,
                    .desc = purpose(concat("使用可随机获得", green(wings + "的1级雕文*1"), "。")),
                    .path = "item_baoxiang2",
                    .quality = chest.quality,
                    .quality2 = chest.quality2 ? chest.quality2 : omitted,
                    .whereget = list(chest.whereget)});
    }
}

void add_wing_glyph_choice_chest(const Catalogue& page) {
    for (const WingChest& chest : choice_chests)
        add_wing_chest(in_run(glyph_chests(page), chest.id), chest, "使用可选择任意");
}

}  // namespace sablecrest
