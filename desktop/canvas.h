// A picture in memory, on which smooth-edged convex shapes and images are painted. It needs no display.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "desktop/surface.h"
#include "engine/draw_list.h"

namespace sablecrest {

// `share` of the way from one colour to the other, alpha included.
engine::Colour mix(engine::Colour from, engine::Colour to, double share);

// A colour, or a gradient that runs between two points.
struct Paint {
    Paint(engine::Colour plain) : from(plain), to(plain) {}
    Paint(engine::Colour first, engine::Vec2 at, engine::Colour last, engine::Vec2 until);

    engine::Colour at(engine::Vec2 point) const;

    engine::Colour from, to;
    engine::Vec2 start{0}, slope{0};
};

// Anything may lie partly or wholly outside it.
class Canvas {
public:
    Canvas(int width, int height);
    // Paints straight into pixels of the format RGB888 that another owns, such as a window's, which outlive it.
    explicit Canvas(SDL_Surface& pixels);

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface& surface() const { return *surface_; }
    engine::Colour pixel(int x, int y) const { return engine::opaque(row(y)[x]); }

    void clear(engine::Colour colour);
    void fill_polygon(std::span<const engine::Vec2> corners, const Paint& paint);
    void fill_polygon(std::initializer_list<engine::Vec2> corners, const Paint& paint) {
        fill_polygon(std::span(corners), paint);
    }
    void fill_box(const engine::Rect& box, double corner_radius, const Paint& paint);
    // The points centre + axis_x cos a + axis_y sin a.
    void fill_ellipse(engine::Vec2 centre, engine::Vec2 axis_x, engine::Vec2 axis_y, const Paint& paint);
    void draw_line(engine::Vec2 from, engine::Vec2 to, double thickness, const Paint& paint);
    // `pixels` is of the format ARGB8888.
    void draw_image(const SDL_Surface& pixels, const engine::ImageDraw& how);
    // Smears what lies within the radius outwards from the centre, the further out the longer.
    void radial_blur(const engine::BlurDraw& blur);

    // Packs the pixels into the file's form in place while it writes them, so that it needs no copy of them.
    void save_png(const std::string& path);

private:
    std::uint32_t* row(int y) const {
        return static_cast<std::uint32_t*>(surface_->pixels) + y * (surface_->pitch / 4);
    }
    void fill_row(int y, std::span<const engine::Vec2> corners, const Paint& paint);
    void pack_rgb(bool packed);

    Surface surface_;
    std::vector<engine::Colour> before_;  // the pixels under a blur, as they were
};

}  // namespace sablecrest
