/*
 * Paints convex shapes and images into 32-bit pixels in memory, and saves them as a PNG. Boxes,
 * ellipses and lines become lists of corners for the polygon fill, which clips them and goes row
 * by row; there the share of a pixel that is covered sets the strength of the blend. Images and
 * blurs walk their own rectangle of pixels instead. Coordinates are brought into range before they
 * become row and column limits, which is why shapes may lie outside the canvas. The top byte of a
 * canvas pixel carries no alpha, so colours read back are made opaque.
 */
#include "desktop/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <SDL_image.h>

#include "engine/error.h"
#include "engine/files.h"

namespace sablecrest {
namespace {

using engine::Colour;
using engine::Rect;
using engine::Vec2;

constexpr double pi = std::numbers::pi;
constexpr int lines_per_row = 4;  // edges are smoothed by cutting each row of pixels along so many lines

// `weight` runs from 0 to 256. Two channels share each multiplication.
Colour weighted(Colour from, Colour to, std::uint32_t weight) {
    // The mask leaves an empty byte above each of the two channels, room for a sum of up to 255 *
    // 256 without spilling into the next one. The second call below takes alpha and green, shifted
    // down and back up. Half way, at a weight of 128, 0 and 255 give 127.
    const auto pair = [weight](Colour a, Colour b) {
        return ((a & 0xFF00FF) * (256 - weight) + (b & 0xFF00FF) * weight) >> 8 & 0xFF00FF;
    };
    return pair(from, to) | pair(from >> 8, to >> 8) << 8;
}

void blend(std::uint32_t& pixel, Colour colour, double coverage = 1) {
    const std::uint32_t alpha = colour >> 24;
    // Adds 1 to an alpha of 128 or more, so that 255 becomes 256 and opaque paint at full coverage
    // replaces the pixel entirely. Coverage must lie between 0 and 1.
    pixel = weighted(pixel, colour, static_cast<std::uint32_t>((alpha + (alpha >> 7)) * coverage));
}

// Also takes a coordinate that is not finite.
int held(double coordinate, int most) {
    // fmax and fmin prefer a number to a NaN, which so becomes 0. The limits come before the cast,
    // because casting a double outside the range of int is undefined. The cast drops the fraction:
    // 7.9 gives 7.
    return static_cast<int>(std::fmin(std::fmax(coordinate, 0), most));
}

// Starts out empty, with left beyond right, so that the first crossing needs no special case.
struct Stretch {
    double left = INFINITY, right = -INFINITY;
};

// Needs at least one corner and a convex outline, since only the outermost crossings are kept.
Stretch cut(std::span<const Vec2> corners, double y) {
    Stretch inside;
    Vec2 last = corners.back();
    for (const Vec2& next : corners) {
        // A corner exactly at y counts as above the line, so a level edge never crosses it and the
        // division below is never by zero. On the edge from (0, 0) to (4, 8), y = 2 gives x = 1.
        if ((last.y <= y) != (next.y <= y)) {
            const double x = last.x + (next.x - last.x) * (y - last.y) / (next.y - last.y);
            inside = {std::min(inside.left, x), std::max(inside.right, x)};
        }
        last = next;
    }
    return inside;
}

// Between the four nearest pixels of the part.
Colour sample(const SDL_Surface& image, const Rect& part, Vec2 share) {
    // Pixel centres lie at halves, hence the 0.5: half way across a part 4 wide that starts at 0
    // is 1.5, an even mix of pixels 1 and 2. The limits are the part's own first and last pixels,
    // so that its neighbours in the image do not bleed in at the edges.
    const double x = std::fmax(part.x1, std::fmin(part.x1 + share.x * part.width() - 0.5, part.x2 - 1));
    const double y = std::fmax(part.y1, std::fmin(part.y1 + share.y * part.height() - 0.5, part.y2 - 1));
    const auto along = [&](double line) {
        const Colour* pixels = static_cast<const Colour*>(image.pixels) + held(line, image.h - 1) * (image.pitch / 4);
        return mix(pixels[held(x, image.w - 1)], pixels[held(x + 1, image.w - 1)], x - std::floor(x));
    };
    return mix(along(y), along(y + 1), y - std::floor(y));
}

Colour greyed(Colour colour) {
    const Colour light = ((colour >> 16 & 0xFF) * 77 + (colour >> 8 & 0xFF) * 150 + (colour & 0xFF) * 29) >> 8;
    return (colour & 0xFF000000) | light * 0x010101;
}

Colour tinted(Colour colour, Colour tint) {
    Colour product = 0;
    for (const int shift : {0, 8, 16, 24}) product |= (colour >> shift & 0xFF) * (tint >> shift & 0xFF) / 255 << shift;
    return product;
}

}  // namespace

Colour mix(Colour from, Colour to, double share) {
    // The test fails for a NaN as well as for a negative share, and both give `from`.
    return weighted(from, to, share > 0 ? static_cast<std::uint32_t>(std::min(share, 1.0) * 256) : 0);
}

// Dividing by the squared length makes the dot product in at() run from 0 at the first point to 1
// at the second. From (0, 0) to (10, 0) the slope is (0.1, 0), and the point (5, 7) gives 0.5. Two
// equal points give a NaN, which mix() takes as 0.
Paint::Paint(Colour first, Vec2 at, Colour last, Vec2 until)
    : from(first), to(last), start(at), slope((until - at) / glm::dot(until - at, until - at)) {}

Colour Paint::at(Vec2 point) const {
    return from == to ? from : mix(from, to, glm::dot(point - start, slope));
}

Canvas::Canvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {
    if (!surface_) engine::fail(std::string("cannot make a picture: ") + SDL_GetError());
}

Canvas::Canvas(SDL_Surface& pixels)
    : surface_(SDL_CreateRGBSurfaceWithFormatFrom(pixels.pixels, pixels.w, pixels.h, 32, pixels.pitch,
                                                  SDL_PIXELFORMAT_RGB888)) {
    if (!surface_) engine::fail(std::string("cannot make a picture: ") + SDL_GetError());
}

void Canvas::clear(Colour colour) {
    SDL_FillRect(surface_.get(), nullptr, colour);
}

void Canvas::fill_polygon(std::span<const Vec2> corners, const Paint& paint) {
    const auto [top, bottom] = std::ranges::minmax(corners, {}, [](const Vec2& corner) { return corner.y; });
    const int end = held(std::ceil(bottom.y), height());
    for (int y = held(top.y, height()); y < end; ++y) fill_row(y, corners, paint);
}

void Canvas::fill_row(int y, std::span<const Vec2> corners, const Paint& paint) {
    std::array<Stretch, lines_per_row> lines;
    // `touched` spans all the lines' stretches, `covered` is what they have in common. A line that
    // misses the shape leaves `covered` with its left beyond its right, and the whole row is then
    // treated as edge.
    Stretch touched, covered{-INFINITY, INFINITY};
    for (int i = 0; i < lines_per_row; ++i) {
        lines[i] = cut(corners, y + (i + 0.5) / lines_per_row);
        touched = {std::min(touched.left, lines[i].left), std::max(touched.right, lines[i].right)};
        covered = {std::max(covered.left, lines[i].left), std::min(covered.right, lines[i].right)};
    }
    std::uint32_t* const pixels = row(y);
    const auto fill_edge = [&](int from, int to) {
        for (int x = from; x < to; ++x) {
            double sum = 0;
            for (const Stretch& line : lines) {
                // The line's overlap with the pixel from x to x + 1: a stretch that starts at 2.25
                // gives pixel 2 a share of 0.75.
                sum += std::max(0.0, std::min(x + 1.0, line.right) - std::max<double>(x, line.left));
            }
            blend(pixels[x], paint.at({x, y}), sum / lines_per_row);
        }
    };
    const int first = held(touched.left, width()), end = held(std::ceil(touched.right), width());
    const int inner = held(std::ceil(covered.left), width()), inner_end = held(covered.right, width());
    if (inner >= inner_end) return fill_edge(first, end);

    fill_edge(first, inner);
    fill_edge(inner_end, end);
    if (paint.from != paint.to) {
        for (int x = inner; x < inner_end; ++x) blend(pixels[x], paint.at({x, y}));
    } else if (const Colour colour = paint.from; colour == engine::opaque(colour)) {
        // Full coverage by an opaque colour needs no blending, so the pixels are simply
        // overwritten.
        std::fill(pixels + inner, pixels + inner_end, colour);
    } else {
        for (int x = inner; x < inner_end; ++x) blend(pixels[x], colour);
    }
}

void Canvas::fill_box(const Rect& box, double corner_radius, const Paint& paint) {
    constexpr int per_corner = 8;
    const Vec2 middle{(box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2};
    const Vec2 half{std::abs(box.width()) / 2, std::abs(box.height()) / 2};
    // At most half the shorter side: a radius of 50 on a box of 100 by 20 becomes 10 and rounds
    // its ends fully.
    const double radius = std::min({corner_radius, half.x, half.y});
    std::array<Vec2, 4 * per_corner> outline;
    auto point = outline.begin();
    double turned = 0;
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (int step = 0; step < per_corner; ++step) {
            // Dividing by one less than the number of steps includes both ends of the quarter
            // turn. The straight sides arise where one corner's last point joins the next one's
            // first.
            const double angle = turned + pi / 2 * step / (per_corner - 1);
            *point++ = middle + side * (half - radius) + radius * Vec2(std::cos(angle), std::sin(angle));
        }
        turned += pi / 2;
    }
    fill_polygon(outline, paint);
}

void Canvas::fill_ellipse(Vec2 centre, Vec2 axis_x, Vec2 axis_y, const Paint& paint) {
    std::array<Vec2, 32> outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const double angle = 2 * pi * i / outline.size();
        outline[i] = centre + axis_x * std::cos(angle) + axis_y * std::sin(angle);
    }
    fill_polygon(outline, paint);
}

void Canvas::draw_line(Vec2 from, Vec2 to, double thickness, const Paint& paint) {
    // There is no direction to normalize, which would divide by zero.
    if (from == to) return;
    const Vec2 side = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * (thickness / 2);
    fill_polygon({from + side, to + side, to - side, from - side}, paint);
}

void Canvas::draw_image(const SDL_Surface& pixels, const engine::ImageDraw& how) {
    const Rect part = how.source.empty() ? Rect::sized(0, 0, pixels.w, pixels.h) : how.source;
    const Rect& target = how.target;
    // Adding 0.5 before the fraction is dropped picks the pixels whose centres lie in the target.
    // The sorting is for the loops alone: a target with x1 beyond x2 keeps its negative width
    // below, which mirrors the image. From 10 to 0, pixel 0 samples at 0.95.
    const auto [left, right] = std::minmax({held(target.x1 + 0.5, width()), held(target.x2 + 0.5, width())});
    const auto [top, bottom] = std::minmax({held(target.y1 + 0.5, height()), held(target.y2 + 0.5, height())});
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 share{(x + 0.5 - target.x1) / target.width(), (y + 0.5 - target.y1) / target.height()};
            const Colour colour = sample(pixels, part, share);
            blend(row(y)[x], tinted(how.grey ? greyed(colour) : colour, how.tint));
        }
    }
}

void Canvas::radial_blur(const engine::BlurDraw& blur) {
    constexpr int samples = 12;
    constexpr double per_strength = 0.08, longest = 0.6;  // of a pixel's distance from the centre, smeared over
    // A strength of 5 at full share smears over 0.4 of the distance to the centre; from 7.5 on it
    // stays at 0.6.
    const double smear = std::clamp(blur.strength * per_strength, 0.0, longest) * std::clamp(blur.share, 0.0, 1.0);
    const double reach = blur.radius;
    const int left = held(blur.centre.x - reach, width()), right = held(std::ceil(blur.centre.x + reach), width());
    const int top = held(blur.centre.y - reach, height()), bottom = held(std::ceil(blur.centre.y + reach), height());
    if (!(smear > 0) || left >= right || top >= bottom) return;

    const int span = right - left;
    // The samples are read from a copy, since pixels already smeared in this pass would otherwise
    // feed into later ones.
    before_.resize(static_cast<std::size_t>(span) * (bottom - top));
    for (int y = top; y < bottom; ++y) std::copy(row(y) + left, row(y) + right, before_.begin() + (y - top) * span);
    const auto was = [&](Vec2 point) {
        const int x = std::clamp(static_cast<int>(point.x), left, right - 1);
        const int y = std::clamp(static_cast<int>(point.y), top, bottom - 1);
        return before_[static_cast<std::size_t>(y - top) * span + (x - left)];
    };
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* const pixels = row(y);
        for (int x = left; x < right; ++x) {
            const Vec2 point{x + 0.5, y + 0.5};
            const Vec2 outwards = point - blur.centre;
            const double away = glm::length(outwards);
            if (away >= reach) continue;
            std::uint32_t red = 0, green = 0, blue = 0;
            for (int i = 0; i < samples; ++i) {
                // The samples run from the pixel itself towards the centre: at 200 pixels away and
                // a smear of 0.4, the last one lies 80 pixels further in.
                const Colour colour = was(point - outwards * (smear * i / (samples - 1)));
                red += colour >> 16 & 0xFF;
                green += colour >> 8 & 0xFF;
                blue += colour & 0xFF;
            }
            const Colour smeared = (red / samples) << 16 | (green / samples) << 8 | blue / samples;
            // It thins out over the outer quarter, so that the blur has no edge.
            pixels[x] = mix(pixels[x], smeared, (reach - away) / (0.25 * reach));
        }
    }
}

// A PNG holds three bytes a pixel, and the library would copy the canvas into that form. The canvas's own rows take
// them instead, packed from the first pixel on, each pixel's three bytes behind the four that they are read from;
// unpacking runs from the last pixel back, and gives every colour back as it was. A screen of 4096 pixels square is
// so spared 48 MiB.
void Canvas::pack_rgb(bool packed) {
    auto* bytes = static_cast<std::uint8_t*>(surface_->pixels);
    if (packed) {
        for (int y = 0; y < height(); ++y) {
            for (const Colour colour : std::span(row(y), width())) {
                *bytes++ = colour >> 16 & 0xFF;
                *bytes++ = colour >> 8 & 0xFF;
                *bytes++ = colour & 0xFF;
            }
        }
        return;
    }
    bytes += 3 * static_cast<std::size_t>(width()) * height();
    for (int y = height(); y-- > 0;) {
        for (int x = width(); x-- > 0;) {
            bytes -= 3;
            row(y)[x] = engine::opaque(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
        }
    }
}

// The picture is made in memory, so that the file is written, and every write checked, in one place.
void Canvas::save_png(const std::string& path) {
    std::string png;
    SDL_RWops* const out = SDL_AllocRW();
    if (!out) engine::fail("cannot write " + path + ": " + SDL_GetError());
    out->hidden.unknown.data1 = &png;
    out->size = [](SDL_RWops* self) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Only asked where it stands: it is written from start to end.
    out->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        return (whence == RW_SEEK_SET ? offset : size + offset) == size ? size : SDL_SetError("cannot seek");
    };
    out->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    out->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    out->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    pack_rgb(true);
    const Surface packed(SDL_CreateRGBSurfaceWithFormatFrom(surface_->pixels, width(), height(), 24, 3 * width(),
                                                            SDL_PIXELFORMAT_RGB24));
    // The 1 hands `out` over to the library, which closes it whether or not the writing succeeds.
    // Without a surface that call is not made, so `out` is freed by hand.
    const bool written = packed && IMG_SavePNG_RW(packed.get(), out, 1) == 0;
    if (!packed) SDL_FreeRW(out);
    // Must come before the failure below, or the canvas would be left in its packed form.
    pack_rgb(false);
    if (!written) engine::fail("cannot write " + path + ": " + SDL_GetError());
    engine::write_file(path, png);
}

}  // namespace sablecrest
