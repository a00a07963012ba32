/*
 * Composes text from single glyphs: HarfBuzz shapes words into placed glyphs, FreeType draws each
 * as a letter and a rim, and both are blended onto the canvas. choose() comes first, since the
 * rest works at the size, style and rim that it sets. lay_out() yields what overhang() and paint()
 * take, and these two fetch pixels through glyph(), which renders what it does not yet hold.
 * Rendered glyphs stay in a cache bounded by bytes and kept in order of use; start_frame() sets
 * the bound and advances the count that protects what was used lately.
 */
#include "desktop/glyphs.h"

#include <algorithm>
#include <limits>

#include <SDL_ttf.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb-ft.h>
#include <hb.h>

#include "engine/error.h"

namespace sablecrest {
namespace {

// As the library reads its glyphs: light hinting, which keeps the advances in fractions of a pixel.
constexpr FT_Int32 load_flags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT;
constexpr unsigned rim_opacity = 170;
constexpr std::size_t glyph_bytes = 160;  // what a glyph takes besides its pixels

// From 64ths of a pixel to whole pixels, rounding down below zero too: -1 becomes -64 and then -1,
// where division alone would give 0.
int floor_of(FT_Pos x) {
    return static_cast<int>((x & -64) / 64);
}

// 64 gives 1 and 65 gives 2.
int ceiling_of(FT_Pos x) {
    return floor_of(x + 63);
}

// Exact for a product of two bytes. In 16 bits, so that the compiler blends eight pixels at once.
std::uint16_t divided_by_255(std::uint16_t x) {
    // For 255 * 255 = 65025 the sum is 65025 + 1 + 254 = 65280, which still fits 16 bits, and its
    // high byte is 255.
    return static_cast<std::uint16_t>(x + 1 + (x >> 8)) >> 8;
}

// The nearest whole pixel.
std::int64_t pixel_of(std::int64_t x) {
    // Halves go up: 96, a pixel and a half, gives 2, and -32 gives 0.
    return (x + 32) >> 6;
}

struct Box {
    std::int64_t x1, y1, x2, y2;
};

// Blends a row of `cover` at `opacity` over `to`, in `rgb`. A pixel that nothing covers is blended as the others are,
// and keeps its colour: passing it over would keep the compiler from blending several pixels at once.
void blend_row(const std::uint8_t* __restrict cover, std::uint32_t* __restrict to, std::size_t count, std::uint32_t rgb,
               std::uint16_t opacity) {
    const std::uint16_t red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
    for (std::size_t n = 0; n < count; ++n) {
        // `alpha` and `keep` add up to 255, so the two rounded-down parts of a channel cannot sum
        // past a byte and spill into the next one.
        const std::uint16_t alpha = divided_by_255(cover[n] * opacity), keep = 255 - alpha;
        const auto mixed = [&](std::uint16_t colour, std::uint16_t under) -> std::uint32_t {
            return divided_by_255(colour * alpha) + divided_by_255(keep * under);
        };
        const std::uint32_t was = to[n];
        // The top byte stays as the target had it.
        to[n] = mixed(red, was >> 16 & 0xFF) << 16 | mixed(green, was >> 8 & 0xFF) << 8 | mixed(blue, was & 0xFF) |
                (was & 0xFF000000);
    }
}

// Blends `cover` (a byte a pixel, `width` to a row; full where there is none) at `opacity` over `target` in `rgb`, its
// top left at `box`'s.
void blend(SDL_Surface& target, const std::uint8_t* cover, int width, const Box& box, std::uint32_t rgb,
           unsigned opacity) {
    // Clipped in 64 bits before anything is narrowed or addressed, since a box may lie far off the
    // surface.
    const std::int64_t x1 = std::max<std::int64_t>(box.x1, 0), x2 = std::min<std::int64_t>(box.x2, target.w);
    const std::int64_t y1 = std::max<std::int64_t>(box.y1, 0), y2 = std::min<std::int64_t>(box.y2, target.h);
    if (x1 >= x2 || y1 >= y2) return;
    // One full row serves every row of a plain rectangle; with a cover it stays empty.
    const std::vector<std::uint8_t> full(cover ? 0 : x2 - x1, 255);
    for (std::int64_t y = y1; y < y2; ++y) {
        // Rows and columns clipped off at the top and left are skipped in the cover as well, so
        // that the rest keeps its place.
        const std::uint8_t* from = cover ? cover + (y - box.y1) * width + (x1 - box.x1) : full.data();
        // The pitch counts bytes, so the row is found in bytes before the cast to pixels, which
        // have to be 32 bits wide.
        auto* to = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target.pixels) + y * target.pitch) + x1;
        blend_row(from, to, static_cast<std::size_t>(x2 - x1), rgb, opacity);
    }
}

}  // namespace

Glyphs::Glyphs(const void* file, std::size_t size) {
    // FreeType reads from these bytes for as long as the face lives and does not copy them: the
    // owner may free them only after this object is gone.
    if (FT_Init_FreeType(&library_) != 0 ||
        FT_New_Memory_Face(library_, static_cast<const FT_Byte*>(file), static_cast<FT_Long>(size), 0, &face_) != 0) {
        engine::fail("cannot read the font's glyphs");
    }
    // The library's choice of character map: full Unicode, or else the basic plane.
    const auto choose_map = [&](auto fits) {
        // The first map that fits, in the order of the font, decides. The second choice is tried
        // only if the first finds none or cannot be set.
        for (int i = 0; i < face_->num_charmaps; ++i) {
            if (fits(face_->charmaps[i])) return FT_Set_Charmap(face_, face_->charmaps[i]) == 0;
        }
        return false;
    };
    choose_map([](FT_CharMap map) { return map->platform_id == 3 && map->encoding_id == 10; }) ||
        choose_map([](FT_CharMap map) {
            return (map->platform_id == 3 && (map->encoding_id == 1 || map->encoding_id == 0)) ||
                   (map->platform_id == 2 && map->encoding_id == 1) || map->platform_id == 0;
        });
    // The shaper works on the same face that render() draws from, and with the same load flags, so
    // that its advances match the glyphs drawn.
    shaper_ = hb_ft_font_create_referenced(face_);
    hb_ft_font_set_load_flags(shaper_, load_flags);
    buffer_ = hb_buffer_create();
}

Glyphs::~Glyphs() {
    // Undone in reverse order: the shaper uses the face, and the face belongs to the library.
    hb_buffer_destroy(buffer_);
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
}

void Glyphs::choose(int size, int style, int rim) {
    // Cheap to call before every use, as an unchanged choice does no work.
    if (size == size_ && style == style_ && rim == rim_) return;
    if (size != size_) {
        // With no resolution given FreeType assumes 72 dots an inch, so a point is a pixel and the
        // size is in 64ths of one. The shaper has to be told, or it would go on with the old
        // scale.
        FT_Set_Char_Size(face_, 0, size * 64, 0, 0);
        hb_ft_font_changed(shaper_);
    }
    size_ = size, style_ = style, rim_ = rim;
    // The library's metrics of a scalable face.
    const FT_Fixed scale = face_->size->metrics.y_scale;
    Metrics& metrics = metrics_;
    // Ascent and height round up, so that a fraction of a pixel still gets its row.
    metrics.ascent = ceiling_of(FT_MulFix(face_->ascender, scale));
    metrics.height = ceiling_of(FT_MulFix(face_->ascender - face_->descender, scale));
    metrics.underline_thickness = std::max(1, floor_of(FT_MulFix(face_->underline_thickness, scale)));
    // Counted in rows down from the top of the text. The font gives the position upwards from the
    // baseline, so with an ascent of 20 and a position of -2 pixels the line starts at row 20 + 2
    // - 1 = 21.
    metrics.underline_top = std::max(0, metrics.ascent - floor_of(FT_MulFix(face_->underline_position, scale)) - 1);
    if (style & TTF_STYLE_UNDERLINE) {
        metrics.height = std::max(metrics.height, metrics.underline_top + metrics.underline_thickness);
    }
}

// Shapes the words from `pen` and appends the glyphs that stand from `from` to `to`, all in 64ths
// of a pixel. True means that it stopped early, at a glyph past `to` or for want of room; a caller
// tells the two apart by `room`.
bool Glyphs::lay_out(std::string_view words, std::int64_t pen, std::int64_t from, std::int64_t to, std::size_t& room,
                     std::vector<Placed>& glyphs) {
    constexpr std::int64_t least = std::numeric_limits<std::int32_t>::min(),
                           largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::size_t looked_back = 16;  // glyphs at the same pen that a glyph is compared with
    // Keeps each accepted position within the 32 bits that Placed stores.
    from = std::max(from, least), to = std::min(to, largest);
    hb_buffer_clear_contents(buffer_);
    // Clearing the buffer resets these too, so they are set for each text.
    hb_buffer_set_direction(buffer_, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(buffer_, words.data(), static_cast<int>(words.size()), 0, static_cast<int>(words.size()));
    hb_shape(shaper_, buffer_, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
    std::int64_t advance = 0, last_pen = std::numeric_limits<std::int64_t>::min();
    std::size_t at_pen = glyphs.size();  // where the glyphs appended at the last pen start
    for (unsigned int g = 0; g < count; ++g) {
        const std::int64_t at = pen + advance, x = at + positions[g].x_offset;
        // Advanced before any glyph is passed over, so that those left out still move the later
        // ones.
        advance += positions[g].x_advance;
        if (x < from) continue;
        if (x > to || room == 0) return true;
        // Spent on repeated glyphs too, which bounds the work as well as the result.
        --room;
        // Rounds up: an offset of 10 64ths raises the glyph by one pixel.
        const int raised = -floor_of(-positions[g].y_offset);
        const Placed placed{static_cast<std::int32_t>(x),
                            static_cast<std::int16_t>(std::clamp(raised, -0x7FFF, 0x7FFF)),
                            static_cast<std::uint16_t>(infos[g].codepoint)};
        // The same glyph twice at one place would be blended twice and darken its soft edges, so a
        // repeat is dropped. Looking back at most 16 keeps a long run of marks at one pen from
        // costing time by the square of its length.
        if (at != last_pen) last_pen = at, at_pen = glyphs.size();
        const auto looked_at =
            glyphs.end() - static_cast<std::ptrdiff_t>(std::min(glyphs.size() - at_pen, looked_back));
        if (std::find(looked_at, glyphs.end(), placed) != glyphs.end()) continue;
        glyphs.push_back(placed);
    }
    return false;
}

// As the library renders a glyph at a whole pixel: the stroke of the rim is round, and a bold letter is thickened by
// smearing it to the right.
Glyphs::Bitmap Glyphs::render(std::uint16_t index, int rim) {
    // Returned empty on any failure; glyph() keeps that like any other result, and painting passes
    // it over.
    Bitmap bitmap;
    if (FT_Load_Glyph(face_, index, load_flags) != 0) return bitmap;
    FT_GlyphSlot slot = face_->glyph;
    FT_Glyph glyph = nullptr;
    const FT_Bitmap* source = nullptr;
    // A stroked outline or a ready-made bitmap needs a glyph object of its own. A plain outline is
    // rendered in the face's slot, which the next load overwrites.
    if ((rim > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) || slot->format == FT_GLYPH_FORMAT_BITMAP) {
        if (FT_Get_Glyph(slot, &glyph) != 0) return bitmap;
        FT_Stroker stroker = nullptr;
        if (rim > 0 && FT_Stroker_New(library_, &stroker) == 0) {
            // The radius is in 64ths of a pixel, so the stroke reaches `rim` pixels out from the
            // outline.
            FT_Stroker_Set(stroker, rim * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&glyph, stroker, 1);
            FT_Stroker_Done(stroker);
        }
        // On success the outline is freed and `glyph` becomes the bitmap; on failure the outline
        // is still there and has to be freed here.
        if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(glyph);
            return bitmap;
        }
        const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
        source = &rendered->bitmap;
        bitmap.left = rendered->left, bitmap.top = rendered->top;
    } else {
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
        source = &slot->bitmap;
        bitmap.left = slot->bitmap_left, bitmap.top = slot->bitmap_top;
    }
    const int width = static_cast<int>(source->width);
    // One more column for each ten pixels of size, rounded down: 2 at 24 pixels.
    const int thickened = style_ & TTF_STYLE_BOLD ? static_cast<int>(face_->size->metrics.y_ppem / 10) : 0;
    if (width > 0 && source->rows > 0) {
        bitmap.width = width + thickened, bitmap.rows = static_cast<int>(source->rows);
        bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * bitmap.rows, 0);
        for (int y = 0; y < bitmap.rows; ++y) {
            const unsigned char* from = source->buffer + static_cast<std::ptrdiff_t>(y) * source->pitch;
            std::uint8_t* to = &bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width];
            for (int x = 0; x < width; ++x) {
                // One-bit rows hold their leftmost pixel in the highest bit: x = 10 is bit 5 of
                // the second byte. A format other than these two comes out blank.
                to[x] = source->pixel_mode == FT_PIXEL_MODE_MONO   ? (from[x / 8] >> (7 - x % 8) & 1) * 255
                        : source->pixel_mode == FT_PIXEL_MODE_GRAY ? from[x]
                                                                   : 0;
            }
            for (int step = 0; step < thickened; ++step) {
                // Goes from right to left, so that each pixel adds its neighbour as it was before
                // this pass. Two passes turn 100, 0, 0 into 100, 100, 0 and then 100, 200, 100.
                for (int x = bitmap.width - 1; x > 0; --x) to[x] = std::min(255, to[x] + to[x - 1]);
            }
        }
    }
    // Only now, since `source` may point into it.
    if (glyph) FT_Done_Glyph(glyph);
    return bitmap;
}

std::size_t Glyphs::Glyph::bytes() const {
    // Added when a glyph is cached and subtracted when it is dropped, so the pixel counts must not
    // change in between.
    return letter.pixels.size() + rim.pixels.size() + glyph_bytes;
}

const Glyphs::Glyph& Glyphs::glyph(std::uint16_t index) {
    // The index fills the low 16 bits, bold is bit 16 and the size starts at bit 20: glyph 5 in
    // bold at size 20 is 20 * 1048576 + 65536 + 5 = 21037061. Underlining does not change a glyph.
    // The rim is not in the key, so it has to follow from the size, as it does in Font.
    const std::uint64_t key =
        std::uint64_t{static_cast<unsigned>(size_)} << 20 | std::uint64_t{(style_ & TTF_STYLE_BOLD) != 0} << 16 | index;
    if (const auto known = cached_.find(key); known != cached_.end()) {
        uses_.splice(uses_.end(), uses_, known->second.use);
        known->second.frame = frame_;
        return known->second;
    }
    // A glyph that found no room is still rendered only once until paint() clears these.
    if (const auto known = passing_.find(key); known != passing_.end()) return known->second;
    Glyph made;
    made.letter = render(index, 0);
    made.rim = render(index, rim_);
    ++renderings_;
    // Scaled once here, so that painting can use one opacity for rim and letter: full cover
    // becomes 170.
    for (std::uint8_t& cover : made.rim.pixels) cover = static_cast<std::uint8_t>(divided_by_255(cover * rim_opacity));
    const std::size_t bytes = made.bytes();
    if (!make_room(bytes)) return passing_.emplace(key, std::move(made)).first->second;
    Glyph& glyph = cached_.emplace(key, std::move(made)).first->second;
    glyph.frame = frame_;
    glyph.use = uses_.insert(uses_.end(), key);
    bytes_ += bytes;
    return glyph;
}

void Glyphs::start_frame(int width, int height) {
    ++frame_;
    // The bound follows the canvas, so a smaller one may leave the cache over it.
    bound_ = most_bytes(width, height);
    // Nothing is painted between frames, so even what the last frames painted may go.
    while (bytes_ > bound_) drop_oldest();
}

bool Glyphs::make_room(std::size_t bytes) {
    // In frame 10 a glyph last used in frame 9 stays and one from frame 8 may go. False means that
    // the glyph has to do without the cache.
    while (bytes_ + bytes > bound_ && !uses_.empty()) {
        // What is used longer ago was not painted by this frame or the one before either.
        if (cached_.find(uses_.front())->second.frame + 1 >= frame_) return false;
        drop_oldest();
    }
    return bytes_ + bytes <= bound_;
}

void Glyphs::drop_oldest() {
    const auto oldest = cached_.find(uses_.front());
    // Counted off while the entry still exists.
    bytes_ -= oldest->second.bytes();
    uses_.pop_front();
    cached_.erase(oldest);
}

// As the library counts where a glyph stands in the image of its text: from the pixel of its pen and the left of its
// letter's pixels.
int Glyphs::overhang(std::span<const Placed> glyphs) {
    // Starting from zero, the result is never negative: a first letter with its pixels 2 left of
    // its pen gives 2, and one that starts right of its pen gives 0.
    std::int64_t left = 0;
    for (const Placed& placed : glyphs) {
        const std::int64_t pen = pixel_of(placed.x);
        // Too far right to matter, so it is not even rendered.
        if (pen >= reach()) continue;
        const Bitmap& letter = glyph(placed.index).letter;
        if (!letter.pixels.empty()) left = std::min(left, pen + letter.left);
    }
    return static_cast<int>(-left);
}

void Glyphs::paint(Canvas& canvas, std::span<const Placed> glyphs, std::int64_t x, int baseline,
                   engine::Colour colour) {
    const std::int64_t reach = this->reach();
    std::vector<Shown>& shown = shown_;
    shown.clear();
    for (const Placed& placed : glyphs) {
        const std::int64_t pen = x + pixel_of(placed.x);
        // Skipped before glyph() is called, so what lies well off the canvas costs no rendering
        // and no room in the cache.
        if (pen < -reach || pen > canvas.width() + reach) continue;
        // The pointers have to last until the blending below. make_room() does not drop what this
        // frame used, and glyphs outside the cache wait in passing_.
        shown.push_back({&glyph(placed.index), pen, std::int64_t{baseline} - placed.raised});
    }
    SDL_Surface& target = canvas.surface();
    const unsigned opacity = colour >> 24;
    // All rims go under all letters; otherwise the rim of one letter would darken the letter
    // before it.
    for (const bool letters : {false, true}) {
        for (const Shown& each : shown) {
            const Bitmap& bitmap = letters ? each.glyph->letter : each.glyph->rim;
            if (bitmap.pixels.empty()) continue;
            // Rows count downwards while `top` counts up from the baseline, hence the subtraction.
            const Box box{each.x + bitmap.left, each.y - bitmap.top, each.x + bitmap.left + bitmap.width,
                          each.y - bitmap.top + bitmap.rows};
            blend(target, bitmap.pixels.data(), bitmap.width, box, letters ? colour & 0xFFFFFF : 0, opacity);
        }
    }
    // What shown_ points to may be gone from here on; the next call empties it before use.
    passing_.clear();
}

void Glyphs::underline(Canvas& canvas, std::int64_t from, std::int64_t to, int baseline, engine::Colour colour) {
    // The baseline less the ascent is the top of the text, from which underline_top counts.
    const std::int64_t top = std::int64_t{baseline} - metrics_.ascent + metrics_.underline_top,
                       bottom = top + metrics_.underline_thickness;
    const unsigned opacity = colour >> 24;
    // The dark ground goes first, a rim wider on every side, at the strength of the glyphs' rims:
    // for an opacity of 128 that is 170 * 128 / 255, or 85.
    blend(canvas.surface(), nullptr, 0, {from - rim_, top - rim_, to + rim_, bottom + rim_}, 0,
          divided_by_255(rim_opacity * opacity));
    blend(canvas.surface(), nullptr, 0, {from, top, to, bottom}, colour & 0xFFFFFF, opacity);
}

}  // namespace sablecrest
