#include "desktop/font.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/error.h"

namespace sablecrest {
namespace {

constexpr const char* font_file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int measuring_size = 64;
constexpr int largest_size = 256;
constexpr int smallest_bold_size = 18;  // thickened strokes would fill a smaller Chinese character
constexpr double least_light = 0.55;
// Longer words are drawn in pieces even where they would take little room, and a piece holds at most so many bytes:
// characters that take no room could otherwise fill it without end.
constexpr std::size_t longest_whole = 16 * 1024;
constexpr std::size_t longest_piece = 64 * 1024;
constexpr std::size_t entry_bytes = 128;  // what an entry of the cache takes besides its words and pixels

int style_of(double size, bool bold, bool underline) {
    return (bold && size >= smallest_bold_size ? TTF_STYLE_BOLD : 0) | (underline ? TTF_STYLE_UNDERLINE : 0);
}

int rim_of(int size) {
    return 1 + size / 30;
}

// A piece is cut between the characters at these steps, some 1,000 pixels' worth of letters at any size.
std::size_t step_bytes(int size) {
    return std::clamp<std::size_t>(2048 / size, 16, 256);
}

// A pure red or blue would drown in the dark rim.
engine::Colour legible(engine::Colour colour) {
    const double light = (0.3 * (colour >> 16 & 0xFF) + 0.59 * (colour >> 8 & 0xFF) + 0.11 * (colour & 0xFF)) / 255;
    return light >= least_light ? colour : mix(colour, colour | 0xFFFFFF, (least_light - light) / (1 - light));
}

bool continues_character(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// At most `bytes` into the words, at the start of a character where there is one. A character is at most four bytes,
// so a longer run of continuing bytes is no text, each of them a character of its own.
std::size_t cut_point(std::string_view words, std::size_t bytes) {
    const std::size_t most = std::min(words.size(), bytes);
    std::size_t end = most;
    while (end < words.size() && end > 1 && most - end < 3 && continues_character(words[end])) --end;
    return end < words.size() && continues_character(words[end]) ? most : end;
}

// The library reads words up to their first zero byte.
std::string_view as_read(std::string_view words) {
    return words.substr(0, words.find('\0'));
}

std::size_t pixel_bytes(const Surface& image) {
    return image ? static_cast<std::size_t>(image->h) * image->pitch : 0;
}

}  // namespace

// The file is read once, and the faces read their glyphs from memory: the library loads a glyph again for each
// fraction of a pixel that it is drawn at.
Font::Font() {
    file_ = SDL_LoadFile(font_file, &file_size_);
    if (file_ && TTF_Init() == 0) {
        for (Face& face : faces_) face.font = TTF_OpenFontRW(SDL_RWFromConstMem(file_, file_size_), 1, measuring_size);
    }
    for (Face& face : faces_) {
        if (!face.font) engine::fail(std::string("cannot open ") + font_file + ": install fonts-wqy-microhei");
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
}

Font::~Font() {
    rendered_.clear();
    for (Face& face : faces_) TTF_CloseFont(face.font);
    TTF_Quit();
    SDL_free(file_);
}

void Font::choose(Use use, int size, int style, int rim) {
    Face& face = faces_[use];
    const auto& [chosen_size, chosen_style, chosen_rim] = face.chosen;
    if (size != chosen_size) TTF_SetFontSize(face.font, size);
    if (style != chosen_style) TTF_SetFontStyle(face.font, style);
    if (rim != chosen_rim) TTF_SetFontOutline(face.font, rim);
    face.chosen = {size, style, rim};
    chosen_ = face.font;
}

int Font::width_of(std::string_view words) {
    int width = 0;
    TTF_SizeUTF8(chosen_, std::string(words).c_str(), &width, nullptr);
    return width;
}

int Font::start_of(std::string_view words, std::size_t end) {
    return end == 0 ? 0 : width_of(words.substr(0, end));
}

// The width of the letters from `start` to `end` and of a few after them, less that of those few: what a letter
// overhangs its advance by, as a thickened one does, is then not counted, and a letter is placed where the pen is.
std::int64_t Font::advance_of(std::string_view words, std::size_t start, std::size_t end, std::size_t step) {
    const std::size_t after = end + cut_point(words.substr(end), step);
    return width_of(words.substr(start, after - start)) - width_of(words.substr(end, after - end));
}

Font::Ruler Font::measure_blocks(Use use, std::string_view words, int size, int style) {
    words = as_read(words);
    Ruler ruler;
    choose(use, size, style, 0);
    std::int64_t pen = 0;
    for (std::size_t start = 0, end = 0; start < words.size(); start = end) {
        end = start + cut_point(words.substr(start), block_bytes);
        ruler.starts.push_back(static_cast<std::uint32_t>(start));
        ruler.lefts.push_back(pen);
        if (end == words.size()) ruler.width = pen + width_of(words.substr(start));
        pen += advance_of(words, start, end, step_bytes(size));
    }
    ruler.starts.push_back(static_cast<std::uint32_t>(words.size()));
    return ruler;
}

double Font::measure(std::string_view words, const engine::TextStyle& style) {
    const int chosen_style = style_of(style.size, style.bold, false);
    if (words.size() > block_bytes) {
        return static_cast<double>(measure_blocks(measuring, words, measuring_size, chosen_style).width) * style.size /
               measuring_size;
    }
    choose(measuring, measuring_size, chosen_style, 0);
    return width_of(words) * style.size / measuring_size;
}

Surface Font::render(std::string_view words, int size, int style) {
    const std::string text(words);
    const int rim = rim_of(size);
    choose(letters, size, style, 0);
    const Surface white(TTF_RenderUTF8_Blended(chosen_, text.c_str(), {255, 255, 255, 255}));
    choose(rims, size, style, rim);
    Surface whole(TTF_RenderUTF8_Blended(chosen_, text.c_str(), {0, 0, 0, 170}));
    if (!white || !whole) return nullptr;
    SDL_Rect place{rim, rim, 0, 0};
    SDL_BlitSurface(white.get(), nullptr, whole.get(), &place);
    return whole;
}

void Font::resize(Rendered& rendered, std::size_t bytes) {
    rendered_bytes_ = rendered_bytes_ - rendered.bytes + bytes;
    rendered.bytes = bytes;
}

void Font::make_room(std::size_t bytes, const Rendered* keep) {
    const auto over = [&](std::size_t count, std::size_t held) {
        return rendered_.size() >= count || rendered_bytes_ + bytes > held;
    };
    if (!over(most_rendered, most_rendered_bytes)) return;
    // Down to three quarters, so that a full cache is not sorted again at every new text.
    std::vector<Cache::iterator> oldest_first;
    for (auto entry = rendered_.begin(); entry != rendered_.end(); ++entry) {
        if (&entry->second != keep) oldest_first.push_back(entry);
    }
    std::ranges::sort(oldest_first, {}, [](Cache::iterator entry) { return entry->second.used; });
    for (const Cache::iterator entry : oldest_first) {
        if (!over(most_rendered * 3 / 4, most_rendered_bytes * 3 / 4)) break;
        rendered_bytes_ -= entry->second.bytes;
        rendered_.erase(entry);
    }
}

Font::Rendered& Font::cached(int size, int style, std::string_view words, bool whole) {
    auto entry = rendered_.find(std::tuple(size, style, words));
    if (entry == rendered_.end()) {
        make_room(words.size() + entry_bytes, nullptr);
        entry = rendered_.try_emplace(Key(size, style, words)).first;
        resize(entry->second, words.size() + entry_bytes);
    }
    Rendered& rendered = entry->second;
    rendered.used = ++uses_;
    if (whole && !rendered.tried_whole) {
        rendered.tried_whole = true;
        Surface image = render(words, size, style);
        make_room(pixel_bytes(image), &rendered);
        resize(rendered, rendered.bytes + pixel_bytes(image));
        rendered.image = std::move(image);
    } else if (!whole && !rendered.ruler) {
        Ruler ruler = measure_blocks(letters, words, size, style);
        const std::size_t bytes = ruler.starts.size() * (sizeof(std::uint32_t) + sizeof(std::int64_t));
        make_room(bytes, &rendered);
        resize(rendered, rendered.bytes + bytes);
        rendered.ruler = std::make_unique<Ruler>(std::move(ruler));
    }
    return rendered;
}

void Font::blit(Canvas& canvas, SDL_Surface& image, engine::Colour colour, int x, const engine::Rect& box) const {
    colour = legible(colour);
    SDL_SetSurfaceColorMod(&image, colour >> 16, colour >> 8, colour);
    SDL_SetSurfaceAlphaMod(&image, colour >> 24);
    SDL_Rect place{x, static_cast<int>(std::lround((box.y1 + box.y2 - image.h) / 2)), 0, 0};
    SDL_BlitSurface(&image, nullptr, &canvas.surface(), &place);
}

void Font::draw(Canvas& canvas, const engine::TextDraw& text) {
    const engine::Rect& box = text.target;
    const bool in_view = box.x2 > 0 && box.y2 > 0 && box.x1 < canvas.width() && box.y1 < canvas.height();
    if (!in_view || !(text.size >= 1 && text.size <= largest_size)) return;

    const int size = static_cast<int>(std::lround(text.size));
    const int style = style_of(size, text.bold, text.underline);
    const double reach = canvas.width();
    if (box.x1 < -reach || box.x2 > canvas.width() + reach || text.text.size() > longest_whole) {
        return draw_piece(canvas, text, cached(size, style, text.text, false), size, style);
    }
    const Rendered& rendered = cached(size, style, text.text, true);
    if (SDL_Surface* const image = rendered.image.get()) {
        blit(canvas, *image, text.colour, static_cast<int>(std::lround((box.x1 + box.x2 - image->w) / 2)), box);
    }
}

// The whole would stand centred in its box, as a text that fits does.
void Font::draw_piece(Canvas& canvas, const engine::TextDraw& text, Rendered& rendered, int size, int style) {
    Ruler& ruler = *rendered.ruler;
    const int rim = rim_of(size);
    const double left = std::round((text.target.x1 + text.target.x2 - (ruler.width + 2.0 * rim)) / 2);
    if (!std::isfinite(left) || ruler.width <= 0) return;

    // What the canvas may show of the letters, with their rims and what overhangs them.
    const double letters = left + rim, margin = size + rim;
    const double shown_from = -letters - margin, shown_to = canvas.width() - letters + margin;
    const bool shown = ruler.made && (ruler.from == 0 || ruler.left <= shown_from) &&
                       (ruler.to == ruler.starts.back() || ruler.right >= shown_to);
    if (!shown) {
        const std::size_t old_bytes = pixel_bytes(ruler.piece);
        // A quarter of a canvas more on either side, so that it is made again only once the text has moved so far.
        const double slack = canvas.width() / 4.0;
        cut(text.text, ruler, size, style, shown_from - slack, shown_to + slack);
        make_room(pixel_bytes(ruler.piece), &rendered);
        resize(rendered, rendered.bytes - old_bytes + pixel_bytes(ruler.piece));
    }
    if (ruler.piece) {
        const double x = std::clamp(left + static_cast<double>(ruler.left), -1e9, 1e9);
        blit(canvas, *ruler.piece, text.colour, static_cast<int>(x), text.target);
    }
}

// Each end is the nearest step between characters beyond its point, found by the widths of what precedes the steps:
// the start's within its block, the end's within the piece.
void Font::cut(std::string_view words, Ruler& ruler, int size, int style, double from, double to) {
    words = as_read(words);
    const std::size_t step = step_bytes(size);
    choose(letters, size, style, 0);

    const std::vector<std::int64_t>& lefts = ruler.lefts;
    const auto later = std::ranges::upper_bound(lefts, from);
    const std::size_t block = later == lefts.begin() ? 0 : later - lefts.begin() - 1;
    const std::string_view in_block = words.substr(ruler.starts[block], ruler.starts[block + 1] - ruler.starts[block]);
    const auto place_in_block = [&](std::size_t k) {
        return lefts[block] + start_of(in_block, cut_point(in_block, k * step));
    };
    std::size_t before = 0;  // a step that starts no later than `from`
    for (std::size_t after = (in_block.size() + step - 1) / step; after - before > 1;) {
        const std::size_t middle = before + (after - before) / 2;
        (place_in_block(middle) <= from ? before : after) = middle;
    }
    ruler.from = ruler.starts[block] + cut_point(in_block, before * step);
    ruler.left = lefts[block] + advance_of(words, ruler.starts[block], ruler.from, step);

    const std::string_view rest = words.substr(ruler.from, std::min(words.size() - ruler.from, longest_piece));
    const auto place_in_piece = [&](std::size_t k) { return ruler.left + start_of(rest, cut_point(rest, k * step)); };
    std::size_t short_of = 0, reaching = 1;  // a step whose letters fall short of `to`, and one whose letters reach it
    while (cut_point(rest, reaching * step) < rest.size() && place_in_piece(reaching) < to) {
        short_of = reaching;
        reaching *= 2;
    }
    while (reaching - short_of > 1) {
        const std::size_t middle = short_of + (reaching - short_of) / 2;
        (place_in_piece(middle) < to ? short_of : reaching) = middle;
    }
    const std::size_t length = cut_point(rest, reaching * step);
    ruler.to = ruler.from + length;
    // A piece of the most bytes counts as reaching however far, so that it is not made again at every frame.
    const bool fullest = length == rest.size() && ruler.to < words.size();
    ruler.right = fullest ? std::numeric_limits<std::int64_t>::max() : ruler.left + start_of(rest, length);
    ruler.made = true;
    ruler.piece = render(rest.substr(0, length), size, style);
}

}  // namespace sablecrest
