// Where an id stands among the legacy glyphs, for the screens that sort them by kind and level. Needs no loaded module.
#pragma once

#include <optional>

namespace sablecrest {

inline constexpr int legacy_glyph_kinds = 10;
inline constexpr int legacy_glyph_levels = 6;
inline constexpr int generic_glyph_fragment = 99;

// A kind from 1 to 10 and a level from 1 to 6; level 0 is the kind's fragment. The generic fragment has kind 0.
struct LegacyGlyphPlace {
    int kind;
    int level;
};

constexpr int legacy_glyph_id(int kind, int level) {
    return 100 + 10 * (kind - 1) + level;
}

// None for an id that is neither a glyph nor a fragment, such as 107: the levels 7 to 9 of a kind are empty.
constexpr std::optional<LegacyGlyphPlace> legacy_glyph_place(int id) {
    if (id == generic_glyph_fragment) return LegacyGlyphPlace{0, 0};
    if (id < legacy_glyph_id(1, 0) || id >= legacy_glyph_id(legacy_glyph_kinds + 1, 0)) return std::nullopt;
    const int level = (id - legacy_glyph_id(1, 0)) % 10;
    if (level > legacy_glyph_levels) return std::nullopt;
    return LegacyGlyphPlace{(id - legacy_glyph_id(1, 0)) / 10 + 1, level};
}

}  // namespace sablecrest
