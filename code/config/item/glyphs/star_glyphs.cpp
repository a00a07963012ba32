// The star glyphs, five kinds of nine stars, with the chests that draw one and the boxes that offer a choice.
// Provisional: the wording of the descriptions of the star glyphs 500011 to 500059, their chests and their boxes.
#include <algorithm>

#include "code/config/global/cfg_attr.h"
#include "code/config/item/glyphs/families.h"
#include "code/config/item/glyphs/glyphs.h"

namespace sablecrest {
namespace {

// Taken from the attribute list, so the loops over kinds follow it; a new attribute also needs its
// row in `kinds`.
constexpr int kind_count = std::size(star_glyph_attributes);

// clang-format off
struct Kind { Literal icon; int factor; };
// Rows stand in the order of star_glyph_attributes, as add_glyph reads both with kind - 1. The
// factor scales the star's common amount to the attribute: at star 1, 300 becomes 9000 for `hp`,
// 900 for `attelement` and 300 for the rest.
constexpr Kind kinds[kind_count] = {
    // icon                    times the star's amount
    {"item_diaowen_shengming", 30},
    {"item_diaowen_gongji",     1},
    {"item_diaowen_yuansu",     3},
    {"item_diaowen_wufang",     1},
    {"item_diaowen_mofang",     1},
};

// What a star decides whatever the kind. `quality` belongs to the glyph and `box_quality` to the
// choice box of that star; they part from star 2 on, where the glyph has 3 and the box 4.
struct Star { int quality; int amount; int wing_percent; int box_quality; };
constexpr Star stars[] = {
    // quality  amount  wing %  box quality
    {3,            300,     20, 3},
    {3,            800,     40, 4},
    {4,           2000,     80, 5},
    {5,           4000,    150, 6},
    {6,           8000,    300, 6},
    {6,          14000,    500, 6},
    {6,          22000,    750, 6},
    {6,          32000,   1000, 6},
    {6,          44000,   1250, 6},
};

// By star. A chest without a drop table lists its glyphs itself.
struct Chest { int quality; int drop = 0; };
// Indexed by star - 1, with seven rows against the nine of `stars`, so chests go up to star 7. A
// `drop` of 0, the default in the last two rows, means that there is no table.
constexpr Chest chests[] = {{3, 82259}, {4, 82260}, {4, 82261}, {5, 82262}, {6, 82314}, {6}, {6}};
// clang-format on

// `param.star` stops here, while `param.quality` goes on.
constexpr int top_param_star = 6;

// Combines the row of the star with the row of the kind. Kind 1 at star 2 gives 800 * 30 = 24000,
// and that one amount goes into both the description and `attr`, so text and effect agree.
void add_glyph(const Catalogue& glyphs, int kind, int star) {
    const Literal key = star_glyph_attributes[kind - 1];
    const Literal word = attr_short_label(key);
    const Star& values = stars[star - 1];
    const int amount = values.amount * kinds[kind - 1].factor;
    // The wing bonus is kept in whole percent and divided by 100.0 for `per`: 40 becomes 0.4,
    // where a division by the integer 100 would leave 0. `quality` inside `param` holds the star
    // and is not the item's own quality.
    glyphs.add({.id = star_glyph_id(kind, star),
                .name = concat(star, "星", word, "雕文"),
                .bln = concat(star, "星", word),
                .desc = lines({concat(purpose_heading, "可镶嵌在怒翼上，增强怒翼属性，同类型只能镶嵌1颗。"),
                               format("%s+%d,所镶嵌怒翼全属性+%d%%。", word, amount, values.wing_percent)}),
                .path = kinds[kind - 1].icon,
                .quality = values.quality,
                .quality2 = when(star > 1, glow),
                .lv = star,
                .param = record({{"per", values.wing_percent / 100.0},
                                 {"quality", star},
                                 {"star", std::min(star, top_param_star)},
                                 {"attr", attr_entry(key, amount)}})});
}

// Maps the glyph of each kind at this star to 1; star 3 gives 500013, 500023, 500033, 500043 and
// 500053. It serves both the chests without a drop table and the choice boxes, so a new kind
// reaches both.
Value one_of_each_kind(int star) {
    Value glyphs = Value::table(0, kind_count);
    for (int kind = 1; kind <= kind_count; ++kind) glyphs.set(star_glyph_id(kind, star), 1);
    return glyphs;
}

// Their `lv` is one running number: the primary chest, the seven chests, the nine boxes.
Catalogue containers(const Catalogue& page) {
    return page.family(
        {.itemcaty = "libao", .path = "item_baoxiang3", .modelid = material_model, .quality2 = glow, .sort = 76});
}

}  // namespace

// Both ends of the star range are included, and they must lie within 1 to 9, the rows of `stars`,
// since the index is not checked. The same holds for the boxes.
void add_star_glyphs(const Catalogue& page, int first_star, int last_star) {
    const Catalogue glyphs = page.family({.itemcaty = "diaowen",
                                          .modelid = material_model,
                                          .sort = 10000,
                                          .stack = 999,
                                          .usedf = "{turn}",
                                          .turn = turn_to_glyphs(),
                                          .whereget = list({glyph_source})});
    for (int kind = 1; kind <= kind_count; ++kind) {
        for (int star = first_star; star <= last_star; ++star) add_glyph(glyphs, kind, star);
    }
}

void add_primary_glyph_chest(const Catalogue& page) {
    containers(page).add({.id = 600000,
                          .name = "初级雕文宝箱",
                          .bln = "初级雕文",
                          .desc = purpose("打开可随机获得1个1~2星雕文。</font>\n"),
                          .quality = 4,
                          .usedf = "adddj",
                          .param = drop_param(82258)});
}

// Refines the container family with another model and a stack of 999. The ids begin at 620000 for
// star 1, so star 7 has 620006. The range must stay within 1 to 7, the rows of `chests`.
void add_star_glyph_chests(const Catalogue& page, int first_star, int last_star) {
    const Catalogue family = containers(page).family({.modelid = pack_model, .stack = 999});
    for (int star = first_star; star <= last_star; ++star) {
        const auto& [quality, drop] = chests[star - 1];
        // `drop` decides `usedf` and `param` together: stars 1 to 5 use `adddj` with their drop
        // table, stars 6 and 7 use `addgqdl` with a list of the five glyphs. Giving a star a table
        // in `chests` switches both at once.
        family.add({.id = 620000 + star - 1,
                    .name = concat(star, "星雕文宝箱"),
                    .bln = concat(star, "星雕文"),
                    .desc = purpose(lines({"打开可获得", open_span(colour::green, concat(star, "星随机属性雕文。"))})),
                    .quality = quality,
                    .usedf = drop != 0 ? Literal("adddj") : Literal("addgqdl"),
                    .param = drop != 0 ? drop_param(drop) : random_pick_param(one_of_each_kind(star))});
    }
}

void add_star_glyph_boxes(const Catalogue& page, int first_star, int last_star) {
    const Catalogue family = containers(page).family({.usedf = "ntoone"});
    for (int star = first_star; star <= last_star; ++star) {
        // The id is 600010 plus the star, so star 1 has 600011, clear of the primary chest at
        // 600000. The glyph table is the whole `param` here, without the wrapping that a random
        // pick gets, because `ntoone` lets the player choose.
        family.add({.id = 600010 + star,
                    .name = concat(star, "星雕文魔盒"),
                    .bln = concat(star, "星雕文"),
                    .desc = purpose(format("可兑换任意一种%d星雕文。", star)),
                    .quality = stars[star - 1].box_quality,
                    .param = one_of_each_kind(star)});
    }
}

}  // namespace sablecrest
