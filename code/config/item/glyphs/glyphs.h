// What the glyphs (diaowen) of the wings are, for the catalogue and for tables that name them. Needs no loaded module.
#pragma once

#include <array>
#include <span>

#include "code/core/value.h"

namespace sablecrest {

// Wing glyphs: each is engraved on one wing, in one of its slots.
inline constexpr int glyph_slots = 6;
inline constexpr int glyph_levels = 12;

constexpr int wing_glyph_id(int wing, int slot, int level) {
    return wing * 10000 + slot * 100 + level;
}

using ByGlyphLevel = std::array<int, glyph_levels>;

struct GlyphBonus {
    Literal key;
    int top;  // the value at 1000 per mille
};

// The bonuses of a wing's glyphs by slot, and how they grow.
struct GlyphProfile {
    std::initializer_list<GlyphBonus> slots[glyph_slots];
    const ByGlyphLevel& per_mille;

    constexpr int value(const GlyphBonus& bonus, int level) const { return bonus.top * per_mille[level - 1] / 1000; }
};

struct GlyphWing {
    int id;
    Literal icon_word;  // the pinyin of the wing's short name
    const GlyphProfile& profile;
    const ByGlyphLevel& quality;
    int glows_from;        // the first level with a `quality2`
    int sourced_up_to;     // the last level that names an item source
    bool compact = false;  // its descriptions have a heading, and all bonuses on one line
};

std::span<const GlyphWing> glyph_wings();  // by rising id

// Star glyphs fit any wing. Their kind is the place of their attribute in this list, from 1.
inline constexpr Literal star_glyph_attributes[] = {"hp", "attbasic", "attelement", "phydef", "magdef"};

constexpr int star_glyph_id(int kind, int star) {
    return 500000 + 10 * kind + star;
}

// The immortal dust that raises a wing's special glyph. Of a wing's two dusts, this is the one numbered after the wing.
int immortal_dust_id(int wing);
// The wing whose special glyph an immortal dust raises; 0 for an item that is no immortal dust.
int wing_of_immortal_dust(int id);

}  // namespace sablecrest
