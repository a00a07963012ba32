/*
 * Derives the view axes and the viewpoint from an eye and a look point. Moves of the eye end in
 * place, so both change together, while advance recomputes only the viewpoint as a shake runs
 * down.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr double pi = std::numbers::pi;
// Keeps the line of sight off the vertical, where its cross product with up vanishes and gives no
// right axis.
constexpr double pole_margin = 0.001;
}  // namespace

Vec3 orbit_offset(double radius, double phi, double theta) {
    const double across = radius * std::sin(theta);
    return {across * std::cos(phi), across * std::sin(phi), radius * std::cos(theta)};
}

Camera::Camera() {
    set_orbit(200, -pi / 2, 0.9);
    set_fov(pi / 4);
}

void Camera::place(Vec3 eye, Vec3 look) {
    eye_ = eye;
    look_ = look;
    const Vec3 ahead = normalised(look - eye);
    const Vec3 level = normalised(glm::cross(ahead, up));
    const Vec3 right = level == Vec3(0) ? axes_[0] : level;  // looking straight down keeps the last heading
    axes_ = {right, glm::cross(right, ahead), ahead};
    viewpoint_ = eye + jolt();
}

double Camera::radius() const {
    return glm::distance(eye_, look_);
}

double Camera::phi() const {
    return std::atan2(eye_.y - look_.y, eye_.x - look_.x);
}

double Camera::theta() const {
    const Vec3 offset = eye_ - look_;
    return std::atan2(glm::length(Vec2(offset)), offset.z);
}

void Camera::set_orbit(double radius, double phi, double theta) {
    const double polar = std::clamp(theta, pole_margin, pi - pole_margin);
    place(look_ + orbit_offset(std::max(radius, near_plane), phi, polar), look_);
}

void Camera::set_fov(double fov) {
    fov_ = fov;
    // For a 90 degree field the half angle's tangent is 1, so the result is 0.5.
    focal_length_ = 0.5 / std::tan(fov / 2);
}

void Camera::shake(double min, double max, double milliseconds) {
    shake_ = {.min = min, .max = max, .duration = milliseconds, .time_left = milliseconds};
}

void Camera::advance(double milliseconds) {
    shake_.time_left = std::max(0.0, shake_.time_left - milliseconds);
    viewpoint_ = eye_ + jolt();
}

Vec3 Camera::jolt() const {
    // Also keeps the division below from meeting a zero duration, since time_left is then zero
    // too.
    if (!is_shaking()) return {};
    const double reach = std::lerp(shake_.min, shake_.max, shake_.time_left / shake_.duration);
    // At 0.15 radians a millisecond the jolt circles about every 42 ms, in the plane of right and
    // up only.
    const double swing = shake_.time_left * 0.15;
    return axes_ * Vec3(std::cos(swing), std::sin(swing), 0) * reach;
}

}  // namespace engine
