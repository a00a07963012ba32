// The renderer: the screen, its camera, switches and lights, and the frame's draw list.
// One Renderer lives at a time, and `renderer()` reaches it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/camera.h"
#include "engine/draw_list.h"
#include "engine/math.h"

namespace engine {

constexpr double standard_glow_factor = 1;

// What a render preset sets.
struct RenderSwitches {
    bool msaaDisable = false;
    double glow_factor = standard_glow_factor;
    double distortion_weight = 0;
    bool outline_disabled = false;
    bool shadows_disabled = false;

    bool operator==(const RenderSwitches&) const = default;
};

struct Outline {
    Colour colour = white;
    int quality = 1;
    int mode = 1;
};

struct Light {
    Vec3 direction{0, 0, -1};
    Colour colour = white;
};

struct RadialBlur {
    Vec2 centre;
    double radius;
    double strength;
    double duration;
    double time_left;
};

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Lets game time pass for the camera's shake and the blur.
    void advance(double milliseconds);

    // The screen point of a world point; far off the screen for one behind the camera.
    Vec2 project(Vec3 point) const { return to_screen(camera->to_view(point)); }
    Ray ray_through(Vec2 screen_point) const;

    void push_light(const Light& light) { lights_.push_back(light); }
    void pop_light();

    // A chequered plane at the height, as far as the camera sees it well.
    void draw_ground(double height);
    // A model's placeholder, of the given size in the model's own units. Nothing is drawn for one out of view.
    void draw_body(std::string_view path, const Mat4& placement, double radius, double height);
    // The circle spanned by two radii at its centre.
    void draw_ring(Vec3 centre, Vec3 radius_x, Vec3 radius_y, Colour colour, std::string_view path = {});
    // A circle that lies in the ground plane.
    void draw_circle(Vec3 centre, double radius, Colour colour);
    // The radial blur, while it lasts, over what the scene has drawn.
    void draw_radial_blur();

    double width = 1136;  // of the screen, in pixels
    double height = 640;
    std::shared_ptr<Camera> camera = std::make_shared<Camera>();
    DrawList draw_list;

    RenderSwitches switches;
    bool multisampling = false;
    std::size_t particle_budget = 1000;  // the most effects that a scene draws in a frame
    Light standard_light;
    std::optional<Outline> outline;  // drawn round the bodies while it is set
    std::optional<RadialBlur> radial_blur;

private:
    Vec2 to_screen(Vec3 view) const {
        if (view.z < Camera::near_plane) return Vec2(-1e6);
        const double pixels = camera->focal_length() * height / view.z;
        return {width / 2 + view.x * pixels, height / 2 - view.y * pixels};
    }
    bool overlaps_screen(Vec2 low, Vec2 high) const;

    std::vector<Light> lights_;
};

Renderer& renderer();

}  // namespace engine
