// Texts composed of glyphs: each glyph is rendered once, with its rim, at each size and style, and a text is laid out
// and painted from them, one glyph at a time, so that what a text costs is what the canvas shows of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/canvas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace sablecrest {

// The layout is that of the text library: the same shaper over the same face, size and hinting, so that a glyph's pen
// stands where it stands in a text that the library renders whole. The library renders each glyph at the fraction of
// a pixel at which its pen stands; here a glyph is rendered at a whole pixel and placed at the nearest, so a composed
// text stands within half a pixel of a whole one, and the two are the same where letters stand on whole pixels. The
// library starts the image of a text where its ink starts, where the first glyphs hang left of their pen, and a
// composed text's pens are counted from there too (`overhang`).
class Glyphs {
public:
    // Of the glyphs' pixels, on a screen of `width` by `height`: the glyphs and the screen's picture, four bytes a
    // pixel, share 80 MiB, so that the glyphs have 16 MiB on the largest screen, 4096 by 4096, and the two together
    // cost no more on a smaller screen than there. A larger screen draws its letters larger, and a frame shows as many
    // glyphs in more bytes: what is left holds the glyphs of a frame full of names on every screen up to 2560 by 1600,
    // some 15,000 that take 50 MB at its 41 pixels, and on a larger one a frame renders again those that find no room.
    //
    // Past it, those used longest ago are dropped, one at a time, but never one that this frame or the one before
    // painted. A glyph that finds no room is rendered for the painting of its text only, so that a frame that shows
    // more glyphs than the cache holds renders again only those that it has no room for.
    static constexpr std::size_t least_bytes = std::size_t{16} << 20;
    static constexpr std::size_t most_bytes(int width, int height) {
        constexpr std::size_t shared = std::size_t{80} << 20;
        const std::size_t picture = 4 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        return picture < shared - least_bytes ? shared - picture : least_bytes;
    }

    // A glyph of a laid-out text: its pen, in 64ths of a pixel from the start of the text, and the pixels that it is
    // raised by.
    struct Placed {
        std::int32_t x;
        std::int16_t raised;
        std::uint16_t index;

        bool operator==(const Placed&) const = default;
    };

    // Of the face at the size chosen, in pixels, as the library counts them.
    struct Metrics {
        int ascent = 0, height = 0;
        int underline_top = 0, underline_thickness = 0;  // from the top of the letters
    };

    // `file` is the font, which must outlive this.
    Glyphs(const void* file, std::size_t size);
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;
    ~Glyphs();

    // A painter starts each frame with it, with the size of the canvas that it paints. Where that leaves less room
    // than the glyphs take, those used longest ago are dropped at once.
    void start_frame(int width, int height);
    // A style of the library's (bold and underline); the rim is drawn `rim` pixels wide around the letters.
    void choose(int size, int style, int rim);
    const Metrics& metrics() const { return metrics_; }

    // Appends those glyphs of `words` whose pens fall from `from` to `to`, as many as `room` counts down, laid out as
    // the library lays them out at the size chosen, with `pen` added to their pens (all in 64ths of a pixel). Says
    // whether the words go on past what was appended. A glyph that stands where one of the last few at the same pen
    // stands, as an accent repeated on one letter, adds nothing to the picture: it is counted but not appended, so that
    // a letter under thousands of accents costs a frame what one accent does.
    bool lay_out(std::string_view words, std::int64_t pen, std::int64_t from, std::int64_t to, std::size_t& room,
                 std::vector<Placed>& glyphs);
    // How far the letters of the glyphs reach left of the pen of their text's start, in pixels: the library starts the
    // image of a text there, where a combining mark or the tail of a `j` hangs so, and at the pen otherwise. Only the
    // glyphs whose pens stand near enough to the start to reach it are looked at.
    int overhang(std::span<const Placed> glyphs);
    // Paints the rims of the glyphs and then their letters, in `colour`, with the pen of the text's start at `x` and
    // its baseline at `baseline`. Only glyphs that fall on the canvas are looked at closely.
    void paint(Canvas& canvas, std::span<const Placed> glyphs, std::int64_t x, int baseline, engine::Colour colour);
    // The underline of letters from `from` to `to` on the canvas, with its rim.
    void underline(Canvas& canvas, std::int64_t from, std::int64_t to, int baseline, engine::Colour colour);

    std::size_t bytes() const { return bytes_; }
    // What the glyphs may take on the screen of this frame.
    std::size_t bound() const { return bound_; }
    std::size_t count() const { return cached_.size(); }
    // How many glyphs have been rendered.
    std::size_t renderings() const { return renderings_; }

private:
    // Coverage, a byte a pixel, with where its top left stands from the pen and the baseline.
    struct Bitmap {
        int left = 0, top = 0, width = 0, rows = 0;
        std::vector<std::uint8_t> pixels;
    };
    struct Glyph {
        Bitmap letter, rim;       // the rim's coverage as the library draws it, at the rim's opacity
        std::uint64_t frame = 0;  // that last painted it
        std::list<std::uint64_t>::iterator use;

        std::size_t bytes() const;
    };

    // How far a glyph's pixels may stand from its pen.
    std::int64_t reach() const { return 3 * std::int64_t{size_} + 2 * rim_; }
    const Glyph& glyph(std::uint16_t index);
    Bitmap render(std::uint16_t index, int rim);
    // Drops what was used longest ago and not painted by this frame or the one before, until `bytes` more fit; says
    // whether they do.
    bool make_room(std::size_t bytes);
    void drop_oldest();

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    int size_ = 0, style_ = 0, rim_ = 0;
    Metrics metrics_;

    std::unordered_map<std::uint64_t, Glyph> cached_;   // by size, style and index
    std::list<std::uint64_t> uses_;                     // used longest ago first
    std::unordered_map<std::uint64_t, Glyph> passing_;  // rendered for the painting of one text, for want of room
    std::size_t bytes_ = 0, renderings_ = 0, bound_ = least_bytes;
    std::uint64_t frame_ = 1;
    struct Shown {
        const Glyph* glyph;
        std::int64_t x, y;  // of the pen and the baseline, on the canvas
    };
    std::vector<Shown> shown_;
};

}  // namespace sablecrest
