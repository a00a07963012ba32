#include "desktop/painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL_image.h>

#include "desktop/bodies.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

using engine::Colour;
using engine::Vec2;

constexpr Colour haze = 0xFF222E38;

// The tiles stand a little apart, like paving, and fade towards the top of the screen.
void paint_ground(const engine::DrawList& list, Canvas& canvas) {
    canvas.clear(mix(haze, list.ground().empty() ? haze : list.ground().front().colour, 0.45));
    for (engine::GroundTile tile : list.ground()) {
        const Vec2 middle = (tile.corners[0] + tile.corners[2]) / 2.0;
        for (Vec2& corner : tile.corners) corner = middle + (corner - middle) * 0.985;
        // The last argument runs from 0.55 at the top of the canvas through 0 at 0.6875 of its
        // height to -0.25 at the bottom, so mix is also handed weights below zero.
        canvas.fill_polygon(tile.corners, mix(tile.colour, haze, 0.55 - 0.8 * middle.y / canvas.height()));
    }
}

void paint_ring(const engine::RingDraw& ring, Canvas& canvas) {
    canvas.fill_ellipse(ring.centre, ring.axis_x, ring.axis_y, mix(ring.colour & 0xFFFFFF, ring.colour, 0.15));
    const auto rim = [&](int segment) {
        const double angle = 2 * std::numbers::pi * segment / ring.segments;
        return ring.centre + ring.axis_x * std::cos(angle) + ring.axis_y * std::sin(angle);
    };
    // The last segment ends at a full turn, where the first began, which closes the outline.
    for (int segment = 0; segment < ring.segments; ++segment) {
        canvas.draw_line(rim(segment), rim(segment + 1), 1.5, ring.colour);
    }
}

}  // namespace

void Painter::paint(const engine::DrawList& list, Canvas& canvas) {
    font_.start_frame(canvas);
    paint_ground(list, canvas);
    for (const engine::RingDraw& ring : list.rings()) paint_ring(ring, canvas);
    paint_bodies(list, canvas);
    for (const engine::BlurDraw& blur : list.blurs()) canvas.radial_blur(blur);
    paint_overlay(list, canvas);
}

void Painter::paint_bodies(const engine::DrawList& list, Canvas& canvas) {
    far_to_near_.clear();
    for (const engine::BodyDraw& body : list.bodies()) far_to_near_.push_back(&body);
    // Greater depth goes first, so that nearer bodies cover farther ones; bodies of equal depth
    // keep the list's order.
    std::ranges::stable_sort(far_to_near_, std::greater(), &engine::BodyDraw::depth);
    for (const engine::BodyDraw* body : far_to_near_) paint_body(canvas, *body, stand_ins_.body(body->path));
}

void Painter::paint_overlay(const engine::DrawList& list, Canvas& canvas) {
    for (const engine::OverlayDraw& entry : list.overlay()) {
        if (const auto* fill = std::get_if<engine::FillDraw>(&entry)) {
            canvas.fill_box(fill->target, fill->corner_radius, fill->colour);
        } else if (const auto* text = std::get_if<engine::TextDraw>(&entry)) {
            font_.draw(canvas, *text);
        } else {
            // Whatever is neither fill nor text must be an image, or std::get throws: a new kind
            // needs its own branch above.
            paint_image(std::get<engine::ImageDraw>(entry), canvas);
        }
    }
}

void Painter::paint_image(const engine::ImageDraw& image, Canvas& canvas) {
    if (const SDL_Surface* pixels = pixels_of(image.path)) return canvas.draw_image(*pixels, image);
    stand_in_.clear();
    stand_ins_.image(image, stand_in_);
    paint_overlay(stand_in_, canvas);
}

const SDL_Surface* Painter::pixels_of(std::string_view path) {
    // A failed load is kept too, as null, so a missing file is tried only once.
    if (const auto known = images_.find(path); known != images_.end()) return known->second.get();
    const std::string file = path.starts_with('/') ? std::string(path) : engine::platform().files.location(path);
    const Surface loaded(IMG_Load(file.c_str()));
    Surface pixels(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    return images_.emplace(path, std::move(pixels)).first->second.get();
}

}  // namespace sablecrest
