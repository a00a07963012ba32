// The wings that have glyphs of their own, and what those glyphs grant.
#include <algorithm>

#include "code/config/item/glyphs/glyphs.h"

namespace sablecrest {
namespace {

// clang-format off
// per mille at level                   1   2   3   4   5   6    7    8    9   10   11    12
constexpr ByGlyphLevel usual_growth = { 4,  8, 15, 25, 40, 60, 100, 150, 250, 400, 600, 1000};
// Starts at 4 per mille like usual_growth, runs above it from level 2 and ends at 1200 where the
// usual curve ends at 1000. At level 10 it gives 480 against 400.
constexpr ByGlyphLevel steep_growth = { 4, 10, 18, 32, 48, 80, 120, 180, 280, 480, 720, 1200};

// quality at level              1  2  3  4  5  6  7  8  9 10 11 12
constexpr ByGlyphLevel low    = {3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5};
// Turns 4 at level 3 and 5 at level 6, in each case one level sooner than `low`.
constexpr ByGlyphLevel modest = {3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5};
constexpr ByGlyphLevel middle = {4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6};
// Reaches 5 at level 2 and 6 at level 10, whereas `middle` has to wait for level 12 to show a 6.
constexpr ByGlyphLevel high   = {4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6};

using Slot = std::initializer_list<GlyphBonus>;
// An initializer_list doesn't own its elements. Named at namespace scope, each slot keeps its
// array for the whole run, so several profiles can refer to the same one.
constexpr Slot life             = {{"hp",         4000}};
constexpr Slot life_attack      = {{"hp",         3000}, {"attbasic",    500}};
constexpr Slot life_critical    = {{"hp",         3000}, {"critical",    500}};
constexpr Slot life_element     = {{"hp",         3000}, {"attelement", 1000}};
constexpr Slot life_phydef      = {{"hp",         2500}, {"phydef",     1250}};
constexpr Slot life_magdef      = {{"hp",         2500}, {"magdef",     1250}};
constexpr Slot some_critical    = {{"hp",         3500}, {"critical",    250}};
constexpr Slot some_tough       = {{"hp",         3500}, {"tough",       250}};
constexpr Slot some_phydef      = {{"hp",         3000}, {"phydef",      500}};
constexpr Slot some_magdef      = {{"hp",         3000}, {"magdef",      500}};
constexpr Slot even_phydef      = {{"hp",         1250}, {"phydef",     1250}};
constexpr Slot even_magdef      = {{"hp",         1250}, {"magdef",     1250}};
constexpr Slot attack_critical  = {{"attbasic",   1250}, {"critical",    500}};
constexpr Slot element_critical = {{"attelement", 3000}, {"critical",    500}};
// Half of what `defences` grants of each. This is all that parts king from angel, which match in
// slots 1 to 5.
constexpr Slot half_defences    = {{"phydef",     1500}, {"magdef",     1500}};
constexpr Slot defences         = {{"phydef",     3000}, {"magdef",     3000}};

// Each is named for the first wing that has it.
// slot                            1              2             3     4              5                6
constexpr GlyphProfile blade   = {{some_critical, some_tough,   life, some_critical, some_tough,      life},             usual_growth};
constexpr GlyphProfile courier = {{some_phydef,   some_magdef,  life, even_phydef,   even_magdef,     life},             usual_growth};
// Shares slots 1 to 4 with king, but its slots 5 and 6 grant no hp.
constexpr GlyphProfile lich    = {{life_attack,   life_element, life, life_phydef,   attack_critical, element_critical}, usual_growth};
constexpr GlyphProfile king    = {{life_attack,   life_element, life, life_phydef,   life_magdef,     half_defences},    usual_growth};
constexpr GlyphProfile magma   = {{life_critical, life_element, life, life_phydef,   life_magdef,     half_defences},    usual_growth};
constexpr GlyphProfile angel   = {{life_attack,   life_element, life, life_phydef,   life_magdef,     defences},         usual_growth};
// Has the same six slots as angel, so the steeper growth is the whole difference.
constexpr GlyphProfile strife  = {{life_attack,   life_element, life, life_phydef,   life_magdef,     defences},         steep_growth};

// Rows stay in ascending id order, which the static_assert below checks at build time. `glows
// from` is the lowest level that glows: 8 covers levels 8 to 12, and 1 covers all twelve. `sourced
// up to` is the highest level that lists a source, so 0 means that none does.
constexpr GlyphWing wings[] = {
    // id   icon         profile  quality  glows from  sourced up to  compact
    {10300, "shenren",   blade,   low,     8,          4},
    {20400, "xinshi",    courier, low,     1,          4},
    // Provisional: slots 1 to 4 of wing 30100, copied from wing 30200. No page holds those glyphs.
    {30100, "wuyao",     lich,    modest,  7,          4},
    {30200, "wangzhe",   king,    middle,  1,          4},
    {30300, "rongmo",    magma,   middle,  1,          4},
    {30500, "lingyu",    blade,   low,     8,          4,             true},
    {40100, "emo",       magma,   middle,  1,          4},
    {40200, "tianshi",   angel,   high,    1,          4},
    {40210, "yinxing",   angel,   high,    1,          4},
    {40220, "binghuang", angel,   high,    1,          4},
    {40230, "bingfu",    angel,   high,    1,          4},
    {40240, "diyu",      angel,   high,    1,          4},
    {40250, "xiongying", angel,   high,    1,          0},
    {40300, "tianshen",  angel,   high,    1,          4},
    {40310, "zhanshen",  angel,   high,    1,          4},
    {40400, "fenzheng",  strife,  high,    1,          0},
};
// clang-format on
static_assert(std::ranges::is_sorted(wings, {}, &GlyphWing::id));

}  // namespace

// The span looks into the constant array above, so no row is copied and it stays valid for the
// whole run.
std::span<const GlyphWing> glyph_wings() {
    return wings;
}

}  // namespace sablecrest
