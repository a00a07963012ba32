// The HUD atlas, from which every bar and number over an actor is drawn.
#pragma once

#include <optional>
#include <string_view>

#include "engine/renderer.h"

namespace sablecrest {

inline constexpr std::string_view XUE_IMG = "res/icon/a_pp.png";  // xue: blood

struct AtlasEntry {
    std::string_view key;
    double x, y, w, h;
};

// clang-format off
inline constexpr AtlasEntry IMGCONFIG[] = {
    // key          x    y    w   h
    {"+",           0,   0,  32, 48},
    {"-",          32,   0,  32, 48},
    {"0",          64,   0,  37, 39},
    {"1",         101,   0,  16, 40},
    {"2",         117,   0,  38, 39},
    {"3",         155,   0,  38, 40},
    {"4",         193,   0,  36, 39},
    {"5",           0,  48,  38, 39},
    {"6",          38,  48,  37, 40},
    {"7",          75,  48,  36, 39},
    {"8",         111,  48,  38, 40},
    {"9",         149,  48,  37, 40},
    {",",         190,  88,  20, 48},
    // Labels: critical hit, block, mana, dodge and life.
    {"baoji",       0,  88, 190, 47},
    {"gedang",     90, 183, 142, 48},
    {"mofa",        0, 231,  85, 38},
    {"shanbi",     85, 231,  95, 45},
    {"shengming", 180, 231,  74, 38},
    // The elements' labels, and their second labels.
    {"flame",      96, 136, 116, 47},
    {"frozen",      0, 183,  90, 48},
    {"thunder",     0, 276,  90, 46},
    {"toxin",      90, 276,  92, 48},
    {"luoli",       0, 352, 110, 48},
    {"mflame",     96, 136,  96, 47},
    {"mfrozen",     0, 183,  90, 48},
    {"mthunder",    0, 276,  90, 46},
    {"mtoxin",     90, 276,  92, 48},
    {"mluoli",      0, 352, 110, 48},
    // The elements' icons beside the HP bar.
    {"eflame",    210,  88,  32, 32},
    {"efrozen",     0, 136,  32, 32},
    {"ethunder",   32, 136,  32, 32},
    {"etoxin",     64, 136,  32, 32},
    // Bars: red, green, background and shield.
    {"xuehong",     0, 324, 105, 12},
    {"xuelv",     105, 324, 105, 12},
    {"xuetiaobg",   0, 336, 105, 12},
    {"shield",    105, 335, 105, 12},
};
// clang-format on

constexpr std::optional<engine::Rect> atlas_rect(std::string_view key) {
    for (const AtlasEntry& entry : IMGCONFIG) {
        if (entry.key == key) return engine::Rect::sized(entry.x, entry.y, entry.w, entry.h);
    }
    return std::nullopt;
}

inline constexpr engine::Rect bar_background = *atlas_rect("xuetiaobg");
inline constexpr engine::Rect red_bar = *atlas_rect("xuehong");
inline constexpr engine::Rect green_bar = *atlas_rect("xuelv");
inline constexpr engine::Rect shield_bar = *atlas_rect("shield");

inline void draw_from_atlas(const engine::Rect& source, const engine::Rect& target,
                            engine::Colour tint = engine::white) {
    engine::renderer().draw_list.add(engine::ImageDraw{XUE_IMG, source, target, tint});
}

}  // namespace sablecrest
