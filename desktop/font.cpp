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
// Longer words are composed of glyphs even where they would take little room, and at most so many glyphs of them are
// laid out at once: characters that take no room could otherwise fill the canvas's width without end.
constexpr std::size_t longest_whole = 16 * 1024;
constexpr std::size_t most_laid_out = 16 * 1024;  // glyphs of a long text at once
constexpr std::size_t entry_bytes = 128;          // what an entry of the cache takes besides its words and pixels

int style_of(double size, bool bold, bool underline) {
    return (bold && size >= smallest_bold_size ? TTF_STYLE_BOLD : 0) | (underline ? TTF_STYLE_UNDERLINE : 0);
}

int rim_of(int size) {
    return 1 + size / 30;
}

// A block is measured to the end of a step past it, some 1,000 pixels' worth of letters at any size.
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
    glyphs_ = std::make_unique<Glyphs>(file_, file_size_);
}

Font::~Font() {
    rendered_.clear();
    glyphs_.reset();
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
        // Where the last block ends is of no use, and measuring it would measure the block twice more.
        if (end == words.size()) {
            ruler.width = pen + width_of(words.substr(start));
        } else {
            pen += advance_of(words, start, end, step_bytes(size));
        }
    }
    ruler.starts.push_back(static_cast<std::uint32_t>(words.size()));
    return ruler;
}

// The library starts the image of a text where the ink of its first glyphs starts, where that is left of their pen,
// as a combining mark or the tail of a `j` hangs, and the ruler measures each block as such a text: so each block's
// first pen stands right of where its letters start by what its first glyphs overhang, those of as many characters as
// the ruler measured past the block before. The first block's is where the image of the whole would start: only the
// first glyphs of a text reach left of its start in practice, and those of later blocks are not looked at for it.
void Font::place_blocks(std::string_view words, Ruler& ruler, int size, int style) {
    words = as_read(words);
    glyphs_->choose(size, style, rim_of(size));
    std::vector<Glyphs::Placed> first;
    for (std::size_t block = 0; block + 1 < ruler.starts.size(); ++block) {
        const std::string_view from = words.substr(ruler.starts[block]);
        first.clear();
        std::size_t room = SIZE_MAX;
        glyphs_->lay_out(from.substr(0, cut_point(from, step_bytes(size))), 0, std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max(), room, first);
        ruler.lefts[block] += glyphs_->overhang(first);
    }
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
    ++renderings_;
    choose(letters, size, style, 0);
    const Surface white(TTF_RenderUTF8_Blended(chosen_, text.c_str(), {255, 255, 255, 255}));
    choose(rims, size, style, rim);
    Surface whole(TTF_RenderUTF8_Blended(chosen_, text.c_str(), {0, 0, 0, 170}));
    if (!white || !whole) return nullptr;
    SDL_Rect place{rim, rim, 0, 0};
    SDL_BlitSurface(white.get(), nullptr, whole.get(), &place);
    return whole;
}

void Font::resize(Rendered& rendered, std::size_t bytes, std::size_t pixels) {
    rendered_bytes_ = rendered_bytes_ - rendered.bytes + bytes;
    rendered_pixels_ = rendered_pixels_ - rendered.pixels + pixels;
    rendered.bytes = bytes, rendered.pixels = pixels;
}

bool Font::make_room(std::size_t bytes, bool pixels) {
    const auto fits = [&] {
        return rendered_bytes_ + bytes <= most_rendered_bytes &&
               (!pixels || rendered_pixels_ + bytes <= most_rendered_bytes / 4 * 3);
    };
    while (!fits() && !uses_.empty()) {
        const auto oldest = rendered_.find(*uses_.front());
        // What is used longer ago was not drawn by this frame or the one before either.
        if (oldest->second.frame + 1 >= frame_) break;
        resize(oldest->second, 0, 0);
        uses_.pop_front();
        rendered_.erase(oldest);
    }
    // What a text is composed from comes before the pixels of texts that this frame or the one before drew: those drawn
    // longest ago are composed of glyphs from then on, where a long text without room would be measured again at every
    // drawing.
    if (pixels || fits() || rendered_bytes_ - rendered_pixels_ + bytes > most_rendered_bytes) return fits();
    for (auto use = uses_.begin(); !fits(); ++use) {
        Rendered& rendered = rendered_.find(**use)->second;
        if (!rendered.image) continue;
        rendered.image.reset();
        resize(rendered, rendered.bytes - rendered.pixels, 0);
    }
    return true;
}

Font::Rendered* Font::cached(int size, int style, std::string_view words) {
    auto entry = rendered_.find(std::tuple(size, style, words));
    if (entry == rendered_.end()) {
        if (!make_room(words.size() + entry_bytes, false)) return nullptr;
        entry = rendered_.try_emplace(Key(size, style, words)).first;
        entry->second.use = uses_.insert(uses_.end(), &entry->first);
        entry->second.kept = true;
        resize(entry->second, words.size() + entry_bytes, 0);
    } else {
        uses_.splice(uses_.end(), uses_, entry->second.use);
    }
    entry->second.frame = frame_;
    return &entry->second;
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
    // Where there is no room even for the words, what is known of them lasts this drawing only.
    Rendered* const entry = cached(size, style, text.text);
    Rendered passing;
    Rendered& rendered = entry ? *entry : passing;
    if (box.x1 < -reach || box.x2 > canvas.width() + reach || text.text.size() > longest_whole) {
        draw_piece(canvas, text, rendered, size, style);
    } else {
        draw_whole(canvas, text, rendered, size, style);
    }
}

// Rendered whole where there is room for the pixels, and composed of glyphs where there is not, standing alike.
void Font::draw_whole(Canvas& canvas, const engine::TextDraw& text, Rendered& rendered, int size, int style) {
    const int rim = rim_of(size);
    if (!rendered.measured) {
        rendered.measured = true;
        choose(rims, size, style, rim);
        TTF_SizeUTF8(chosen_, std::string(text.text).c_str(), &rendered.width, &rendered.height);
    }
    if (rendered.width <= 0) return;  // the library renders nothing
    const engine::Rect& box = text.target;
    const int x = static_cast<int>(std::lround((box.x1 + box.x2 - rendered.width) / 2));
    // Its pixels, with a row's worth over for the library's padding.
    const std::size_t pixels = (static_cast<std::size_t>(rendered.width) * 4 + 64) * rendered.height;
    if (!rendered.image && rendered.kept && make_room(pixels, true)) {
        rendered.image = render(text.text, size, style);
        const std::size_t glyph_bytes = rendered.glyphs.capacity() * sizeof(Glyphs::Placed);
        std::vector<Glyphs::Placed>().swap(rendered.glyphs);
        resize(rendered, rendered.bytes - glyph_bytes + pixel_bytes(rendered.image), pixel_bytes(rendered.image));
        if (!rendered.image) rendered.width = 0;
    }
    if (rendered.image) return blit(canvas, *rendered.image, text.colour, x, box);

    glyphs_->choose(size, style, rim);
    if (rendered.glyphs.empty()) {
        std::size_t room = SIZE_MAX;
        glyphs_->lay_out(as_read(text.text), 0, std::numeric_limits<std::int64_t>::min(),
                         std::numeric_limits<std::int64_t>::max(), room, rendered.glyphs);
        // The image starts where the letters' ink does, where that is left of the first pen.
        const std::int32_t overhang = glyphs_->overhang(rendered.glyphs) * 64;
        for (Glyphs::Placed& placed : rendered.glyphs) placed.x += overhang;
        const std::size_t bytes = rendered.glyphs.capacity() * sizeof(Glyphs::Placed);
        if (rendered.kept && make_room(bytes, false)) resize(rendered, rendered.bytes + bytes, rendered.pixels);
    }
    const int baseline =
        static_cast<int>(std::lround((box.y1 + box.y2 - rendered.height) / 2)) + rim + glyphs_->metrics().ascent;
    glyphs_->paint(canvas, rendered.glyphs, x + rim, baseline, legible(text.colour));
    if (style & TTF_STYLE_UNDERLINE) {
        glyphs_->underline(canvas, x + rim, x + rendered.width - rim, baseline, legible(text.colour));
    }
    // Where there was no room for them, the glyphs are laid out again at each drawing.
    if (!rendered.kept || rendered.bytes < rendered.glyphs.capacity() * sizeof(Glyphs::Placed)) {
        std::vector<Glyphs::Placed>().swap(rendered.glyphs);
    }
}

// The whole would stand centred in its box, as a text that fits does.
void Font::draw_piece(Canvas& canvas, const engine::TextDraw& text, Rendered& rendered, int size, int style) {
    // Where there is no room for what is known of the words, it serves this drawing only.
    std::unique_ptr<Ruler> passing;
    if (!rendered.ruler) {
        auto ruler = std::make_unique<Ruler>(measure_blocks(letters, text.text, size, style));
        place_blocks(text.text, *ruler, size, style);
        const std::size_t bytes = ruler->starts.size() * (sizeof(std::uint32_t) + sizeof(std::int64_t));
        if (rendered.kept && make_room(bytes, false)) {
            resize(rendered, rendered.bytes + bytes, rendered.pixels);
            rendered.ruler = std::move(ruler);
        } else {
            passing = std::move(ruler);
        }
    }
    Ruler& ruler = passing ? *passing : *rendered.ruler;
    const int rim = rim_of(size);
    const double left = std::round((text.target.x1 + text.target.x2 - (ruler.width + 2.0 * rim)) / 2);
    if (!std::isfinite(left) || ruler.width <= 0) return;

    // What the canvas may show of the letters, with their rims and what overhangs them.
    const double letters = left + rim, margin = 3.0 * size + 2 * rim;
    const double shown_from = -letters - margin, shown_to = canvas.width() - letters + margin;
    if (!ruler.laid || ruler.left > shown_from || ruler.right < shown_to) {
        const std::size_t old_bytes = ruler.glyphs.capacity() * sizeof(Glyphs::Placed);
        // A quarter of a canvas more on either side, so that it is laid out again only once the text has moved so far.
        const double slack = canvas.width() / 4.0;
        lay_out(text.text, ruler, size, style, shown_from - slack, shown_to + slack);
        const std::size_t new_bytes = ruler.glyphs.capacity() * sizeof(Glyphs::Placed);
        if (!passing && (new_bytes <= old_bytes || make_room(new_bytes - old_bytes, false))) {
            resize(rendered, rendered.bytes - old_bytes + new_bytes, rendered.pixels);
        } else {
            ruler.laid = false;  // laid out again at the next drawing, where there may be room
        }
    }
    glyphs_->choose(size, style, rim);
    const Glyphs::Metrics& metrics = glyphs_->metrics();
    const int baseline =
        static_cast<int>(std::lround((text.target.y1 + text.target.y2 - metrics.height - 2 * rim) / 2)) + rim +
        metrics.ascent;
    const auto on_canvas = [](double x) { return static_cast<std::int64_t>(std::clamp(x, -1e15, 1e15)); };
    const engine::Colour colour = legible(text.colour);
    glyphs_->paint(canvas, ruler.glyphs, on_canvas(letters + static_cast<double>(ruler.origin)), baseline, colour);
    if (style & TTF_STYLE_UNDERLINE) {
        const double from = std::max(letters, -2.0 * rim),
                     to = std::min(letters + ruler.width, canvas.width() + 2.0 * rim);
        if (from < to) glyphs_->underline(canvas, on_canvas(from), on_canvas(to), baseline, colour);
    }
    if (!ruler.laid) std::vector<Glyphs::Placed>().swap(ruler.glyphs);
}

// Each block whose letters may reach the range is shaped whole, from where the ruler says that it starts.
void Font::lay_out(std::string_view words, Ruler& ruler, int size, int style, double from, double to) {
    words = as_read(words);
    glyphs_->choose(size, style, rim_of(size));
    ruler.glyphs.clear();
    ruler.origin = static_cast<std::int64_t>(std::floor(std::clamp(from, 0.0, static_cast<double>(ruler.width))));
    const auto in_64ths = [&](double x) {
        return static_cast<std::int64_t>(std::clamp((x - static_cast<double>(ruler.origin)) * 64, -4e18, 4e18));
    };
    const std::vector<std::int64_t>& lefts = ruler.lefts;
    const auto later = std::ranges::upper_bound(lefts, from);
    bool beyond = false;  // whether glyphs were left out past `to`
    std::size_t room = most_laid_out;
    for (std::size_t block = later == lefts.begin() ? 0 : later - lefts.begin() - 1;
         block + 1 < ruler.starts.size() && !beyond; ++block) {
        if (static_cast<double>(lefts[block]) > to) {
            beyond = true;
            break;
        }
        const std::string_view in_block =
            words.substr(ruler.starts[block], ruler.starts[block + 1] - ruler.starts[block]);
        beyond = glyphs_->lay_out(in_block, (lefts[block] - ruler.origin) * 64, in_64ths(from), in_64ths(to), room,
                                  ruler.glyphs);
        // The most glyphs count as reaching however far, so that they are not laid out again at every frame.
        if (room == 0) {
            beyond = false;
            break;
        }
    }
    ruler.left = from <= 0 ? -std::numeric_limits<double>::infinity() : from;
    ruler.right = beyond ? to : std::numeric_limits<double>::infinity();
    ruler.laid = true;
}

}  // namespace sablecrest
