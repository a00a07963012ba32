// The glyphs (diaowen) that fit any wing and act while it transforms: ten kinds with their fragments, ids 99 to 196.
#include "code/config/item/base/legacy_glyphs.h"

#include "code/config/item/base/families.h"

namespace sablecrest {
namespace {

// Sizes the three arrays of a ladder. A row with too few numbers would still compile and be filled
// up with zeros, so a change to this count needs new values in all the ladders and a new row in
// `grades`.
constexpr int levels = legacy_glyph_levels;

// clang-format off
// By level: the number that the texts show, the stored bonus in its key's own scale, and the power factor.
struct Ladder { int shown[levels]; double v[levels]; double pxn[levels]; };
// Five kinds share this ladder, so an edit here changes them all. The stored bonus equals the
// shown number, and the factor is a five-hundredth of it: 25 gives 0.05.
constexpr Ladder damage    = {{10, 15, 20, 25, 35, 50},      {10, 15, 20, 25, 35, 50},                 {0.02,  0.03,  0.04,  0.05,  0.07,  0.1}};
// The texts count seconds while the stored bonus is a thousand times that, so 7 goes with 7000.
constexpr Ladder duration  = {{5, 7, 10, 15, 20, 25},        {5000, 7000, 10000, 15000, 20000, 25000}, {0.01,  0.014, 0.02,  0.03,  0.04,  0.05}};
// The scale of `v` changes at level 5; the servers hold the same values.
constexpr Ladder crit_rate = {{3, 4, 6, 8, 12, 16},          {0.3, 0.4, 0.6, 0.8, 0.12, 0.16},         {0.006, 0.008, 0.012, 0.016, 0.024, 0.032}};
// Here the stored bonus is a hundredth of the shown number: 45 % is stored as 0.45.
constexpr Ladder crit_harm = {{10, 20, 30, 45, 60, 80},      {0.1, 0.2, 0.3, 0.45, 0.6, 0.8},          {0.004, 0.008, 0.012, 0.018, 0.024, 0.032}};
// The shown number is five times the stored bonus: level 3 shows 150 and stores 30.
constexpr Ladder recovery  = {{50, 100, 150, 200, 250, 300}, {10, 20, 30, 40, 50, 60},                 {0.006, 0.012, 0.018, 0.024, 0.03,  0.036}};
constexpr Ladder reduction = {{3, 6, 9, 12, 15, 20},         {3, 6, 9, 12, 15, 20},                    {0.006, 0.012, 0.018, 0.024, 0.03,  0.04}};

// `id` is the fragment's; the glyphs follow it by level. Only the kinds that are `obtainable` name sources.
struct Kind {
    // `ladder` refers to a table above instead of holding a copy. Both `bonus_text` and
    // `green_line` are formatted with the shown number, and `effect` ends the sentence that the
    // description begins.
    int id; Literal label; Literal icon; const Ladder& ladder; bool obtainable; double fragment_pxn; Literal k; Cells pxa;
    Literal bonus_text; Literal green_line; Literal effect;
};
// The ids must agree with `legacy_glyph_id`, which puts kind n at 100 + 10 * (n - 1), so the order
// of the rows counts. The first row also serves the generic fragment.
constexpr Kind kinds[] = {
    {100, "物伤", "wushang",    damage,    true,  0.1,  "phyupp",        {"phy"},
          "变形后物伤+%d%%",   "+%d%% 物理伤害", "内额外造成伤害。"},
    {110, "魔伤", "moshang",    damage,    true,  0.02, "magupp",        {"mag"},
          "变形后魔伤+%d%%",   "+%d%% 魔法伤害", "内额外造成伤害。"},
    {120, "元素", "huoyan",     damage,    true,  0.02, "attelementupp", {"attelement"},
          "变形后元素伤+%d%%", "+%d%% 元素伤害", "内额外造成伤害。"},
    {130, "闪电", "shandian",   damage,    false, 0.02, "thunderupp",    {"thunder"},
          "变形后电伤+%d%%",   "+%d%% 闪电伤害", "内额外造成伤害。"},
    {140, "冰霜", "bingshuang", damage,    false, 0.02, "frozenupp",     {"frozen"},
          "变形后冰伤+%d%%",   "+%d%% 冰霜伤害", "内额外造成伤害。"},
    {150, "延时", "yanshi",     duration,  false, 0.02, "huashencx",     {"phy", "mag", "attelement"},
          "变形时间+%d秒",     "+%d秒持续时间",  "延长。"},
    {160, "暴击", "baoji",      crit_rate, false, 0.02, "criticalup",    {"phy", "mag", "attelement"},
          "变形后暴击率+%d%%", "+%d%% 暴击率",   "内增加伤害。"},
    {170, "暴伤", "baoshang",   crit_harm, false, 0.1,  "criticalage",   {"phy", "mag", "attelement"},
          "变形后暴伤+%d%%",   "+%d%% 暴击伤害", "内增加伤害。"},
    {180, "回复", "huifu",      recovery,  false, 0.1,  "hprecover",     {"hp"},
          "变形后回血+%d%%",   "+%d%% 生命回复", "内生命回复增加。"},
    {190, "减伤", "jianshang",  reduction, false, 0.1,  "alldownp",      {"hp"},
          "变形后免伤+%d%%",   "+%d%% 伤害减免", "内受到伤害减免。"},
};
// Compares only the number of rows with the header; the ids and their order have to be kept right
// by hand.
static_assert(std::size(kinds) == legacy_glyph_kinds);

// `combines` decides whether the description names the glyph of the next level.
struct Grade { int level; int quality; int price; bool combines; Cells whereget; };
// The levels must run from 1 without gaps, because each one less 1 is an index into the ladders.
constexpr Grade grades[] = {
    // level  quality  price  combines  whereget
    {1,       4,       100,   true,     {13, 5}},
    {2,       4,       500,   true,     {13, 5}},
    {3,       4,         0,   true,     {13}},
    {4,       4,         0,   false,    {13}},
    {5,       5,         0,   false,    {13}},
    {6,       5,         0,   false,    {13}},
};
// clang-format on

// A fragment's bonus is a placeholder, the same whatever the kind.
Catalogue fragments_of(const Catalogue& family, const Kind& kind) {
    // The 10 is written out in the text and again as `v` below, so the two must change together.
    const std::string text = concat("变形后", kind.label, "+10%");
    // Returns defaults without id, name or description, which the caller gives for each fragment.
    return family.family(
        {.bln = "碎片",
         .itemcaty = "cailiao",
         .path = concat("item_diaowen_", kind.icon, "_suipian"),
         .quality = 3,
         .lv = 0,
         .price = 50,
         .usable = false,
         .param = bonus_param({.k = "phyupp", .v = 10, .pxa = {"phy"}, .pxn = kind.fragment_pxn, .desc = text}),
         .turn = turn_to("hecheng"),
         .whereget = when(kind.obtainable, list({17}))});
}

// For kind 110 at level 3 this adds id 113, shows 20 %, stores 20 with the factor 0.04, and names
// level 4 as the result of combining.
void add_glyph(const Catalogue& glyphs, const Kind& kind, const Grade& grade) {
    // Levels count from 1 and the ladder's arrays from 0.
    const int step = grade.level - 1;
    // Both texts take this number, never `v`, whose scale can differ: the first duration glyph
    // says 5 but stores 5000.
    const int shown = kind.ladder.shown[step];
    // Kept without a level, since it is used once with the glyph's own level and once with the
    // next.
    const std::string name = concat(kind.label, "雕文");
    glyphs.add({.id = kind.id + grade.level,
                .name = concat(grade.level, "级", name),
                .bln = level_caption(kind.label, grade.level),
                .desc = lines({concat("用来镶嵌在怒翼上的雕文，镶嵌后怒翼变形持续时间", kind.effect),
                               green(format(kind.green_line, shown)),
                               when(grade.combines, orange(synthesis_text(grade.level + 1, name)))}),
                .path = concat("item_diaowen_", kind.icon),
                .quality = grade.quality,
                .lv = grade.level,
                .price = grade.price,
                .param = bonus_param({.k = kind.k,
                                      .v = kind.ladder.v[step],
                                      .pxa = kind.pxa,
                                      .pxn = kind.ladder.pxn[step],
                                      .desc = format(kind.bonus_text, shown)}),
                .whereget = when(kind.obtainable, list(grade.whereget)),
                .recom = when(kind.obtainable, list({13}))});
}

}  // namespace

void add_legacy_glyphs(const Catalogue& page) {
    // Fragments derive from this family and not from `glyphs`, as they have a category and a turn
    // of their own.
    const Catalogue family = page.family({.modelid = material_model, .usedf = "{turn}"});
    const Catalogue glyphs = family.family({.itemcaty = "diaowen", .turn = turn_to("wing", "fuwen")});

    // The generic fragment borrows the first kind's icon and bonus.
    const Catalogue generic = fragments_of(family, kinds[0]);
    // The sources given here take the place of the family's, because a field of the item goes
    // before the default.
    generic.add({.id = generic_glyph_fragment,
                 .name = "雕文碎片",
                 .desc = fragment_hint("雕文"),
                 .whereget = list({17, 5}),
                 .recom = list({17})});

    // Each kind adds seven records, for example 120 for the fragment and 121 to 126 for the
    // glyphs.
    for (const Kind& kind : kinds) {
        const std::string name = concat(kind.label, "雕文");
        fragments_of(family, kind).add({.id = kind.id, .name = name + "碎片", .desc = fragment_hint(name)});
        for (const Grade& grade : grades) add_glyph(glyphs, kind, grade);
    }
}

}  // namespace sablecrest
