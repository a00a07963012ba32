// Immortal dust, the material of one wing's special glyph. Only the caption and the description tell the dusts apart.
#include <algorithm>
#include <vector>

#include "code/config/item/glyphs/families.h"
#include "code/config/item/glyphs/glyphs.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// An id is a 7 before the wing's id, but for 720500, 720600, 720700, 740320 and 740361. The rows stand in the order of
// the dusts' running number `lv`, which is their place here; the dusts of the other wings take the numbers after them.
// clang-format off
struct Dust { int id; int wing; int quality; Literal icon; };
constexpr Dust dusts[] = {
    // id     wing   quality  icon
    {710100, 10100, 4,       "a"},
    {710200, 10200, 4,       "a"},
    {720100, 20100, 4,       "a"},
    {720200, 20200, 4,       "a"},
    {720300, 20300, 4,       "a"},
    {730100, 30100, 4,       "a"},
    {730200, 30200, 5,       "b"},
    {730300, 30300, 5,       "b"},
    {710400, 10400, 5,       "b"},
    {740300, 40300, 6,       "c"},
    {740100, 40100, 6,       "c"},
    {740200, 40200, 6,       "c"},
    {720400, 20400, 4,       "a"},
    {740230, 40230, 6,       "c"},
    {740210, 40210, 6,       "c"},
    {740400, 40400, 7,       "d"},
    {740220, 40220, 6,       "c"},
    {720500, 30500, 4,       "a"},
    {740340, 40340, 6,       "c"},
    {730400, 30400, 5,       "b"},
    {740360, 40360, 6,       "c"},
    {740310, 40310, 6,       "c"},
    {740320, 40250, 5,       "c"},
    {730500, 30500, 5,       "b"},
    {740410, 40410, 6,       "d"},
    {720600, 10400, 4,       "a"},
    {720700, 10300, 4,       "a"},
    {740361, 40240, 6,       "c"},
    {730600, 30600, 5,       "c"},
    {740390, 40390, 5,       "c"},
    {740250, 40250, 5,       "c"},
    {740490, 40490, 5,       "c"},
    {740480, 40480, 5,       "c"},
    {740380, 40380, 6,       "c"},
    {740440, 40440, 6,       "c"},
    {740370, 40370, 6,       "c"},
    {740330, 40330, 6,       "c"},
    {740460, 40460, 7,       "d"},
    {740350, 40350, 6,       "c"},
    {740430, 40430, 6,       "c"},
    {740420, 40420, 6,       "c"},
    {740500, 40500, 6,       "c"},
    {740470, 40470, 6,       "c"},
    {740510, 40510, 6,       "c"},
    {740530, 40530, 6,       "c"},
    {740520, 40520, 7,       "d"},
};
// clang-format on

// Earlier dust opens the glyph screen on the first wing, whichever it serves.
constexpr int own_tab_from_lv = 45;

void add_dusts(const Catalogue& page, std::span<const Dust> rows, int first_lv) {
    const Catalogue family =
        page.family({.name = "不灭之尘", .modelid = book_model, .quality2 = glow, .sort = 20200, .usedf = "{turn}"});
    const Value first_tab = turn_to_glyphs();
    int lv = first_lv;
    for (const auto& [id, wing, quality, icon] : rows) {
        family.add({.id = id,
                    .bln = wing_name(wing),
                    .desc = purpose(concat("用于培养【", wing_name(wing), "】特殊雕文。")),
                    .path = concat("item_diaowen_d_", icon),
                    .quality = quality,
                    .lv = lv,
                    .turn = lv >= own_tab_from_lv ? turn_to_glyphs(wing) : first_tab});
        ++lv;
    }
}

constexpr int dust_before_wing = 700000;

bool has_listed_dust(int wing) {
    return std::ranges::count(dusts, wing, &Dust::wing) > 0;
}

}  // namespace

int wing_of_immortal_dust(int id) {
    const auto listed = std::ranges::find(dusts, id, &Dust::id);
    if (listed != std::end(dusts)) return listed->wing;
    const int wing = id - dust_before_wing;
    const bool is_wing = std::ranges::binary_search(all_wings(), wing, {}, &WingInfo::id);
    return is_wing && !has_listed_dust(wing) ? wing : 0;
}

int immortal_dust_id(int wing) {
    const int numbered_after_wing = dust_before_wing + wing;
    int found = numbered_after_wing;
    for (const Dust& dust : dusts) {
        if (dust.id == numbered_after_wing) return dust.id;
        if (dust.wing == wing) found = dust.id;
    }
    return found;
}

void add_immortal_dust(const Catalogue& page, int first_lv, int last_lv) {
    add_dusts(page, std::span(dusts).subspan(first_lv - 1, last_lv - first_lv + 1), first_lv);
}

void add_remaining_immortal_dust(const Catalogue& page) {
    std::vector<Dust> rows;
    for (const WingInfo& wing : all_wings()) {
        if (!has_listed_dust(wing.id)) rows.push_back({immortal_dust_id(wing.id), wing.id, 6, "c"});
    }
    add_dusts(page, rows, std::ssize(dusts) + 1);
}

}  // namespace sablecrest
