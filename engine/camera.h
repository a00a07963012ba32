// The 3D camera: an eye on a sphere round a look point, with z up.
#pragma once

#include "engine/math.h"

namespace engine {

class Camera {
public:
    static constexpr Vec3 up{0, 0, 1};
    static constexpr double near_plane = 1;

    Camera();

    Vec3 eye() const { return eye_; }
    Vec3 look() const { return look_; }
    void place(Vec3 eye, Vec3 look);

    // The orbit round the look point: `phi` is the azimuth, `theta` the angle from the vertical.
    double radius() const;
    double phi() const;
    double theta() const;
    // Moves the eye, which stays off the poles and outside the near plane.
    void set_orbit(double radius, double phi, double theta);

    // The vertical field of view in radians.
    double fov() const { return fov_; }
    void set_fov(double fov);

    // Jolts the view for a time, by `max` world units at first and by `min` at the end.
    void shake(double min, double max, double milliseconds);
    bool is_shaking() const { return shake_.time_left > 0; }
    void advance(double milliseconds);

    // A world point as (right, up, ahead) of the eye.
    Vec3 to_view(Vec3 point) const { return (point - viewpoint_) * axes_; }
    Ray ray_along(Vec3 view_direction) const { return {viewpoint_, normalised(axes_ * view_direction)}; }
    // The distance at which the screen's height covers one world unit.
    double focal_length() const { return focal_length_; }

private:
    struct Shake {
        double min = 0, max = 0, duration = 0, time_left = 0;
    };

    Vec3 jolt() const;

    Vec3 eye_{};
    Vec3 look_{};
    Vec3 viewpoint_{};  // the eye with the jolt of a shake
    Rotation axes_{1};
    double fov_ = 0;
    double focal_length_ = 0;
    Shake shake_;
};

// Where the eye of an orbit lies, seen from its look point.
Vec3 orbit_offset(double radius, double phi, double theta);

}  // namespace engine
