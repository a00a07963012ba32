/*
 * Projects the ground, bodies and rings through the camera and adds the results to `draw_list`.
 * Camera space has its depth in z, and whatever lies nearer than the near plane is dropped, by its
 * corners, its two ends or its centre. Focal length times screen height, divided by depth,
 * converts world units to pixels. One Renderer registers itself at a time, and `advance` moves the
 * camera and runs down the blur that `draw_radial_blur` reads.
 */
#include "engine/renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/error.h"

namespace engine {
namespace {

Renderer* current = nullptr;

constexpr double tile_size = 40;
constexpr int tiles_each_way = 12;
constexpr Colour tile_colours[] = {0xFF435C50, 0xFF496356};

}  // namespace

Renderer::Renderer() {
    require(current == nullptr, "a Renderer exists already");
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

Renderer& renderer() {
    require(current != nullptr, "no Renderer exists");
    return *current;
}

void Renderer::advance(double milliseconds) {
    camera->advance(milliseconds);
    if (!radial_blur) return;
    radial_blur->time_left -= milliseconds;
    // Ending it at 0 keeps the share drawn later from going negative.
    if (radial_blur->time_left <= 0) radial_blur.reset();
}

Ray Renderer::ray_through(Vec2 screen_point) const {
    // Reverses the projection: the origin moves to the middle of the screen and y is flipped to
    // point up. On an 800 by 600 screen, the point (400, 300) gives a ray straight ahead.
    return camera->ray_along(
        {screen_point.x - width / 2, height / 2 - screen_point.y, camera->focal_length() * height});
}

void Renderer::pop_light() {
    require(!lights_.empty(), "no light to pop");
    lights_.pop_back();
}

bool Renderer::overlaps_screen(Vec2 low, Vec2 high) const {
    return high.x >= 0 && low.x <= width && high.y >= 0 && low.y <= height;
}

void Renderer::draw_ground(double ground_height) {
    // The grid is centred on the tile under the point looked at, so it follows the camera: 25 by
    // 25 tiles.
    const Vec2 middle = glm::floor(Vec2(camera->look()) / tile_size);
    for (int row = -tiles_each_way; row <= tiles_each_way; ++row) {
        for (int column = -tiles_each_way; column <= tiles_each_way; ++column) {
            const Vec2 cell = middle + Vec2(column, row);
            bool ahead = true;
            const auto corner = [&](double x, double y) {
                const Vec3 view = camera->to_view({(cell + Vec2(x, y)) * tile_size, ground_height});
                // Each corner can clear the flag, so it must be read only after all four are
                // computed; one corner too near drops the whole tile.
                ahead = ahead && view.z >= Camera::near_plane;
                return to_screen(view);
            };
            const std::array c{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
            const Vec2 low = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
            const Vec2 high = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
            if (!ahead || !overlaps_screen(low, high)) continue;
            // Comparing with 0 handles negative cells too, as fmod(-3, 2) is -1.
            draw_list.add(GroundTile{c, tile_colours[std::fmod(cell.x + cell.y, 2) != 0]});
        }
    }
}

void Renderer::draw_body(std::string_view path, const Mat4& placement, double radius, double body_height) {
    const Vec3 base = placement[3];
    const Vec3 foot = camera->to_view(base);
    const Vec3 head = camera->to_view(base + Vec3(placement[2]) * body_height);
    if (std::min(foot.z, head.z) < Camera::near_plane) return;

    const Vec3 forward = Vec3(placement[1]) * -radius;  // models face along -y
    // The half width uses the depth of the foot: a radius of 4 at depth 100, with focal length
    // times height at 600, gives 24 pixels. `lit` depends on the lights held at the time of this
    // call.
    const BodyDraw body{.path = path,
                        .foot = to_screen(foot),
                        .head = to_screen(head),
                        .front = project(base + forward),
                        .half_width = glm::length(forward) * camera->focal_length() * height / foot.z,
                        .depth = foot.z,
                        .outline = outline ? std::optional(outline->colour) : std::nullopt,
                        .lit = !lights_.empty()};
    const Vec2 low = glm::min(body.foot, body.head) - body.half_width;
    const Vec2 high = glm::max(body.foot, body.head) + body.half_width;
    if (overlaps_screen(low, high)) draw_list.add(body);
}

void Renderer::draw_ring(Vec3 centre, Vec3 radius_x, Vec3 radius_y, Colour colour, std::string_view path) {
    const Vec3 view = camera->to_view(centre);
    if (view.z < Camera::near_plane) return;
    // The slope of the projection at the centre, so that a rim behind the camera does no harm.
    const auto on_screen = [&](Vec3 radius) {
        const Vec3 step = camera->to_view(centre + radius) - view;
        // The derivative of x / z: for a centre at (10, 0, 100), a step of 5 in depth gives 0 - 10
        // * 5 / 100 = -0.5 before scaling, so the rim slides towards the middle as it recedes.
        const Vec2 slope = (Vec2(step) - Vec2(view) * (step.z / view.z)) * (camera->focal_length() * height / view.z);
        return Vec2(slope.x, -slope.y);
    };
    draw_list.add(RingDraw{.centre = to_screen(view),
                           .axis_x = on_screen(radius_x),
                           .axis_y = on_screen(radius_y),
                           .colour = colour,
                           .path = path});
}

void Renderer::draw_circle(Vec3 centre, double radius, Colour colour) {
    draw_ring(centre, {radius, 0, 0}, {0, radius, 0}, colour);
}

void Renderer::draw_radial_blur() {
    if (!radial_blur) return;
    draw_list.add(BlurDraw{.centre = radial_blur->centre,
                           .radius = radial_blur->radius,
                           .strength = radial_blur->strength,
                           .share = radial_blur->duration > 0 ? radial_blur->time_left / radial_blur->duration : 0});
}

}  // namespace engine
