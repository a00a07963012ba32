// The font: measuring text, and painting it with a dark rim that keeps it legible on any ground.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "desktop/canvas.h"
#include "desktop/glyphs.h"
#include "engine/rich_text.h"

namespace sablecrest {

// What a text costs is bounded by what the canvas shows of it. A text that fits is rendered whole by the library and
// cached. One that runs more than a canvas's width past either edge, or holds more than 16 KiB, is composed of glyphs
// (`Glyphs`), of which only those that fall on the canvas are painted; so is a text that fits while the cache has no
// room for its pixels. The library holds some 50 bytes for each character that it measures or renders at once, and
// counts its pen in 64ths of a pixel in an int, which runs over past 33 million pixels: so a text longer than a block
// is measured a block at a time, and composed a block at a time.
//
// The cache is bounded by bytes, and drops what was used longest ago, one text at a time, but never what the frame
// before or this one drew: a frame that shows more than it holds composes the rest, and renders nothing again. Where
// what a text is composed from finds no room, the pixels of the texts drawn longest ago make it, and those are composed
// from then on, so that no text is measured again at every frame.
class Font {
public:
    // Of pixels, of the words that name them and of what is known of the long ones; pixels take at most three
    // quarters of it, so that there is always room for what a text is composed from.
    static constexpr std::size_t most_rendered_bytes = std::size_t{64} << 20;
    static constexpr std::size_t block_bytes = 64 * 1024;

    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // For `Stage::measure_text`.
    double measure(std::string_view words, const engine::TextStyle& style);
    // A painter starts each frame with it, with the canvas that it paints.
    void start_frame(const Canvas& canvas) {
        ++frame_;
        glyphs_->start_frame(canvas.width(), canvas.height());
    }
    void draw(Canvas& canvas, const engine::TextDraw& text);

    std::size_t rendered_count() const { return rendered_.size(); }
    std::size_t rendered_bytes() const { return rendered_bytes_; }
    // How many texts the library has rendered whole.
    std::size_t renderings() const { return renderings_; }
    const Glyphs& glyphs() const { return *glyphs_; }

private:
    // Words measured a block at a time: where each block starts, with the words' length last, and where its letters
    // start in those of the whole, or once placed (`place_blocks`) where its first pen stands. A block is measured
    // whole, so that the words' letters stand in it where they would stand in a text of that block alone.
    struct Ruler {
        std::vector<std::uint32_t> starts;
        std::vector<std::int64_t> lefts;
        std::int64_t width = 0;  // of all the letters, with what overhangs the last of them
        // The glyphs last laid out: those whose pens stand from `left` to `right`, in pixels of the letters, each
        // counted from `origin`; the ends are infinite where the glyphs reach the words' ends.
        bool laid = false;
        double left = 0, right = 0;
        std::int64_t origin = 0;
        std::vector<Glyphs::Placed> glyphs;
    };

    using Key = std::tuple<int, int, std::string>;  // size, style and words

    struct Rendered {
        bool kept = false;  // in the cache, and counted in its bytes
        bool measured = false;
        int width = 0, height = 0;  // of the text drawn whole, with its rims
        Surface image;              // of the text drawn whole, in white; none where the library could not render it
        std::vector<Glyphs::Placed> glyphs;  // of a text that fits, composed while there is no room for its image
        std::unique_ptr<Ruler> ruler;
        std::size_t bytes = 0, pixels = 0;
        std::uint64_t frame = 0;  // that last drew it
        std::list<const Key*>::iterator use;
    };

    using Cache = std::map<Key, Rendered, std::less<>>;

    // Each use keeps a face of its own, since choosing a size, a style or a rim makes the library forget every glyph
    // that it has made.
    enum Use { measuring, letters, rims };
    struct Face {
        TTF_Font* font = nullptr;
        std::tuple<int, int, int> chosen{-1, -1, -1};  // size, style and rim
    };

    void choose(Use use, int size, int style, int rim);
    // In pixels of the chosen face; of at most a block and a step.
    int width_of(std::string_view words);
    std::int64_t advance_of(std::string_view words, std::size_t start, std::size_t end, std::size_t step);
    Ruler measure_blocks(Use use, std::string_view words, int size, int style);
    void place_blocks(std::string_view words, Ruler& ruler, int size, int style);
    Surface render(std::string_view words, int size, int style);
    // The entry of the words, used now; none where there is no room for it.
    Rendered* cached(int size, int style, std::string_view words);
    void draw_whole(Canvas& canvas, const engine::TextDraw& text, Rendered& rendered, int size, int style);
    void draw_piece(Canvas& canvas, const engine::TextDraw& text, Rendered& rendered, int size, int style);
    // The glyphs of the words whose pens stand from `from` to `to`, in pixels of their letters.
    void lay_out(std::string_view words, Ruler& ruler, int size, int style, double from, double to);
    void blit(Canvas& canvas, SDL_Surface& image, engine::Colour colour, int x, const engine::Rect& box) const;
    // Makes room for `bytes` more, of pixels or not, dropping what was used longest ago and not drawn by this frame
    // or the one before; says whether there is room.
    bool make_room(std::size_t bytes, bool pixels);
    void resize(Rendered& rendered, std::size_t bytes, std::size_t pixels);

    void* file_ = nullptr;
    std::size_t file_size_ = 0;
    std::array<Face, 3> faces_;
    TTF_Font* chosen_ = nullptr;
    std::unique_ptr<Glyphs> glyphs_;
    Cache rendered_;
    std::list<const Key*> uses_;  // used longest ago first
    std::size_t rendered_bytes_ = 0, rendered_pixels_ = 0, renderings_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace sablecrest
