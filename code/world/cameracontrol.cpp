/*
 * Connects the mouse to the renderer's camera by installing a move and a wheel handler on the
 * platform's input. Each handler looks the camera up anew, so it acts on whichever camera the
 * renderer holds at that moment.
 */
#include "code/world/cameracontrol.h"

#include "code/services/world.h"
#include "engine/platform.h"
#include "engine/renderer.h"

namespace sablecrest {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr double orbit_per_pixel = 0.005;
constexpr double pan_per_pixel = 0.001;
constexpr double zoom_per_notch = -0.1;

void orbit(engine::Camera& camera, Vec2 drag) {
    camera.set_orbit(camera.radius(), camera.phi() + drag.x * orbit_per_pixel,
                     camera.theta() + drag.y * orbit_per_pixel);
}

void pan(engine::Camera& camera, Vec2 drag) {
    const Vec3 ahead = camera.look() - camera.eye();
    const Vec3 right = engine::normalised(glm::cross(ahead, camera.up));
    const Vec3 down = engine::normalised(glm::cross(ahead, right));
    // Scaling by the viewing distance makes the same drag move twice as far from twice as far
    // away. Only x and y are kept, so eye and look point shift alike and hold their heights.
    const Vec2 shift = (right * drag.x - down * drag.y) * (pan_per_pixel * glm::length(ahead) / camera.near_plane);
    camera.place(camera.eye() + Vec3(shift, 0), camera.look() + Vec3(shift, 0));
}

}  // namespace

void start_camera_control() {
    if (currWorld && currWorld->me) currWorld->me->isMoveCamera = false;
    engine::Input& input = engine::platform().input;
    input.on_move = [&input, last = std::make_shared<Vec2>(0)](double x, double y) {
        // The last position is updated on moves without a button too, so a press does not make the
        // camera jump.
        const Vec2 drag = Vec2(x, y) - std::exchange(*last, Vec2(x, y));
        if (input.is_down(engine::MouseButton::right)) {
            orbit(*engine::renderer().camera, drag);
        } else if (input.is_down(engine::MouseButton::left)) {
            pan(*engine::renderer().camera, drag);
        }
    };
    input.on_wheel = [](double notches) {
        engine::Camera& camera = *engine::renderer().camera;
        // One notch takes a radius of 50 to 45.
        camera.set_orbit(camera.radius() * (1 + notches * zoom_per_notch), camera.phi(), camera.theta());
    };
}

}  // namespace sablecrest
