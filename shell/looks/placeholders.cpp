/*
 * Draws something readable where an image is missing, using only fills and text added to the draw
 * list. `Placeholders::image` picks one of three ways: pieces of the `XUE_IMG` atlas become bars
 * or words, icons of titles become a plaque with the title's name, and the rest become coloured
 * tiles with a label. Plaques and tiles share `add_label`, which fits the text to its box. Shapes
 * are added back to front, so the order of the `add` calls matters.
 */
#include "shell/looks/placeholders.h"

#include <algorithm>
#include <numeric>

#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/core/utf8.h"
#include "code/world/atlas.h"
#include "engine/text_layout.h"
#include "shell/looks/icon_labels.h"

namespace sablecrest {
namespace {

using engine::Colour;
using engine::DrawList;
using engine::FillDraw;
using engine::Rect;

// How one atlas entry is drawn. A nonzero `fill` makes it a bar and its words go unused; zero
// makes it text.
struct AtlasLook {
    std::string_view key;
    Literal words;
    Colour fill = 0;
    bool frames = false;  // a bar's background, filled to its edges, where the bars over it keep a rim
};

// Digits and signs are their own words.
// clang-format off
constexpr AtlasLook atlas_looks[] = {
    {"baoji", "暴击"}, {"gedang", "格挡"}, {"mofa", "魔法"}, {"shanbi", "闪避"}, {"shengming", "生命"},
    {"flame", "火焰"}, {"mflame", "火焰"}, {"frozen", "冰霜"}, {"thunder", "雷电"}, {"toxin", "毒素"}, {"luoli", "机甲"},
    {"eflame", "火"},  {"efrozen", "冰"},  {"ethunder", "雷"}, {"etoxin", "毒"},
    {"xuetiaobg", "", 0xE0141A22, true}, {"xuehong", "", 0xFFE5484D}, {"xuelv", "", 0xFF46C85A}, {"shield", "", 0xFF8FD3FF},
};
// clang-format on

constexpr Colour tile_colours[] = {0xFF1878D8, 0xFF009E94, 0xFF8448E0, 0xFFD86414, 0xFF38982C, 0xFFD03468, 0xFF4054E0};
constexpr Colour title_colour = 0xFFFFDD77;

// Orders the corners, as a target may be mirrored: {30, 10, 10, 40} becomes {10, 10, 30, 40}. The
// sizes worked out below need a positive width and height.
Rect upright(const Rect& box) {
    return {std::min(box.x1, box.x2), std::min(box.y1, box.y2), std::max(box.x1, box.x2), std::max(box.y1, box.y2)};
}

// Does not clamp: a `by` above half the width or height would make the edges cross.
Rect inset(const Rect& box, double by) {
    return {box.x1 + by, box.y1 + by, box.x2 - by, box.y2 - by};
}

// Measured at size 1, so dividing a width by the result gives the largest text size that fits it.
double width_in_letters(std::string_view words) {
    return engine::estimate_text_width(words, {.size = 1});
}

void add_atlas_image(const engine::ImageDraw& image, DrawList& into) {
    const auto entry = std::ranges::find_if(
        IMGCONFIG, [&](const AtlasEntry& row) { return Rect::sized(row.x, row.y, row.w, row.h) == image.source; });
    // The source rectangle must equal an entry's exactly; one that matches none draws nothing.
    if (entry == std::end(IMGCONFIG)) return;
    const auto look = std::ranges::find(atlas_looks, entry->key, &AtlasLook::key);
    Rect box = upright(image.target);
    if (look != std::end(atlas_looks) && look->fill) {
        // A bar 24 high gets a rim of 4. Half the width is the limit, so a bar only 2 wide gets a
        // rim of 1 and shrinks to nothing instead of turning inside out.
        const double rim = look->frames ? 0 : std::min(box.height() / 6, box.width() / 2);
        return into.add(FillDraw{inset(box, rim), look->fill, box.height() / 2});
    }
    // The images of a number differ in height and share their top edge, while letters must share their size and line.
    const double scale = box.height() / entry->h;
    box.y2 = box.y1 + 44 * scale;
    if (look == std::end(atlas_looks)) return into.add(engine::TextDraw{entry->key, box, 52 * scale, image.tint, true});
    const Value words = __(look->words);
    // At scale 0.5 words are at most 21 tall; in a box 60 wide, words that measure 4 shrink to 15.
    const double size = std::min(42 * scale, box.width() / width_in_letters(words.text()));
    into.add(engine::TextDraw{words.text(), box, size, image.tint, true});
}

// Where a label breaks into two lines of about one width.
std::size_t middle_of(std::string_view label) {
    // Characters leave the front until the rest is at most half as wide: five of equal width break
    // after the third. The first line is thus never the narrower one.
    std::string_view rest = label;
    while (width_in_letters(rest) > width_in_letters(label) / 2) utf8::take(rest);
    return label.size() - rest.size();
}

void add_label(std::string_view label, const Rect& box, Colour colour, DrawList& into) {
    const auto size_for = [&](std::string_view line, double tallest) {
        return std::min(box.height() * tallest, box.width() * 0.9 / width_in_letters(line));
    };
    const bool is_strip = box.width() > 1.5 * box.height();
    // Strips keep one line however long the label is; squarer boxes break labels that measure more
    // than 3.
    if (is_strip || width_in_letters(label) <= 3) {
        return into.add(engine::TextDraw{label, box, size_for(label, is_strip ? 0.6 : 0.36), colour});
    }
    const std::string_view first = label.substr(0, middle_of(label)), second = label.substr(first.size());
    // The first line is the wider, so a size that fits it fits both. In a box 54 square, a first
    // line measuring 2 gets min(17.82, 24.3) = 17.82.
    const double size = size_for(first, 0.33), middle = (box.y1 + box.y2) / 2, line = size * 1.15;
    into.add(engine::TextDraw{first, {box.x1, middle - line, box.x2, middle}, size, colour});
    into.add(engine::TextDraw{second, {box.x1, middle, box.x2, middle + line}, size, colour});
}

void add_title(std::string_view label, const Rect& box, DrawList& into) {
    into.add(FillDraw{inset(box, box.height() * 0.06), 0xB0402C10, box.height() / 2});
    add_label(label, box, title_colour, into);
}

// An icon keeps its colour, which its name decides.
void add_tile(std::string_view name, const Rect& box, bool grey, DrawList& into) {
    // Bytes are summed as unsigned, so the index cannot go negative: "ab" gives 195, and 195 % 7
    // picks the last colour.
    const std::size_t sum = std::accumulate(name.begin(), name.end(), std::size_t{0},
                                            [](std::size_t so_far, unsigned char c) { return so_far + c; });
    // Proportions are set for a tile 54 high; at 108 the unit is 2 and the radius 22.
    const double unit = box.height() / 54, radius = 11 * unit;
    into.add(FillDraw{{box.x1, box.y1 + 2 * unit, box.x2, box.y2 + 2 * unit}, 0x60000000, radius});
    into.add(FillDraw{box, grey ? 0xFF666A70 : tile_colours[sum % std::size(tile_colours)], radius});
    into.add(FillDraw{box, 0x48FFFFFF, radius});
    // The inset leaves a brighter rim of 1.5 units around the darkened middle.
    into.add(FillDraw{inset(box, 1.5 * unit), 0x50000000, radius - unit});
    add_label(icon_label(name), box, engine::white, into);
}

}  // namespace

void Placeholders::image(const engine::ImageDraw& missing, DrawList& into) const {
    if (missing.target.empty()) return;
    if (missing.path == XUE_IMG) return add_atlas_image(missing, into);
    std::string_view name = missing.path.substr(missing.path.rfind('/') + 1);
    // Only the last extension goes; a name without a dot stays whole.
    name = name.substr(0, name.rfind('.'));
    if (const Value title = title_with_icon(name)) return add_title(title.text(), upright(missing.target), into);
    add_tile(name, upright(missing.target), missing.grey, into);
}

}  // namespace sablecrest
