// The font: measuring text, and painting it with a dark rim that keeps it legible on any ground.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "desktop/canvas.h"
#include "engine/rich_text.h"

namespace sablecrest {

// What a text costs is bounded by what the canvas shows of it. A text that fits is drawn whole. Of one that runs more
// than a canvas's width past either edge, only a piece is drawn, as wide as the canvas and a quarter of it again on
// either side, where it stands in the whole; the piece is made again once the text has moved past it. The library holds
// some 50 bytes for each character that it measures or renders at once, and counts its pen in 64ths of a pixel in an
// int, which runs over past 33 million pixels: so a text longer than a block is measured a block at a time. Rendered
// texts are cached up to a count and a number of bytes.
class Font {
public:
    static constexpr std::size_t most_rendered = 2000;
    // Of pixels, of the words that name them and of what is known of the long ones.
    static constexpr std::size_t most_rendered_bytes = std::size_t{64} << 20;
    static constexpr std::size_t block_bytes = 64 * 1024;

    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // For `Stage::measure_text`.
    double measure(std::string_view words, const engine::TextStyle& style);
    void draw(Canvas& canvas, const engine::TextDraw& text);

    std::size_t rendered_count() const { return rendered_.size(); }
    std::size_t rendered_bytes() const { return rendered_bytes_; }

private:
    // Words measured a block at a time: where each block starts, with the words' length last, and where its letters
    // start in those of the whole. A block is measured whole, so that the words' letters stand in it where they would
    // stand in a text of that block alone.
    struct Ruler {
        std::vector<std::uint32_t> starts;
        std::vector<std::int64_t> lefts;
        std::int64_t width = 0;  // of all the letters, with what overhangs the last of them
        // The piece last drawn: the bytes that it holds, and where its letters start in those of the whole.
        bool made = false;
        std::size_t from = 0, to = 0;
        std::int64_t left = 0, right = 0;
        Surface piece;
    };

    struct Rendered {
        bool tried_whole = false;
        Surface image;  // of the text drawn whole, in white; none where the library could not render it
        std::unique_ptr<Ruler> ruler;
        std::size_t bytes = 0;
        std::uint64_t used = 0;
    };

    using Key = std::tuple<int, int, std::string>;  // size, style and words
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
    // Where a letter starts, in pixels of the chosen size, from the start of `words` up to `end`, give or take what
    // the letter before it overhangs its advance by.
    int start_of(std::string_view words, std::size_t end);
    std::int64_t advance_of(std::string_view words, std::size_t start, std::size_t end, std::size_t step);
    Ruler measure_blocks(Use use, std::string_view words, int size, int style);
    Surface render(std::string_view words, int size, int style);
    Rendered& cached(int size, int style, std::string_view words, bool whole);
    void draw_piece(Canvas& canvas, const engine::TextDraw& text, Rendered& rendered, int size, int style);
    // A piece of the words that reaches from `from` to `to`, in pixels of their letters.
    void cut(std::string_view words, Ruler& ruler, int size, int style, double from, double to);
    void blit(Canvas& canvas, SDL_Surface& image, engine::Colour colour, int x, const engine::Rect& box) const;
    // Makes room for `bytes` more, dropping what was used longest ago but `keep`.
    void make_room(std::size_t bytes, const Rendered* keep);
    void resize(Rendered& rendered, std::size_t bytes);

    void* file_ = nullptr;
    std::size_t file_size_ = 0;
    std::array<Face, 3> faces_;
    TTF_Font* chosen_ = nullptr;
    Cache rendered_;
    std::size_t rendered_bytes_ = 0;
    std::uint64_t uses_ = 0;
};

}  // namespace sablecrest
