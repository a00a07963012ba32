// `CameraBase`, the camera that follows the own actor from an orbit. Its smoothing acts per frame.
#pragma once

#include <memory>
#include <optional>

#include "code/services/actor.h"
#include "code/services/service.h"
#include "engine/camera.h"

namespace sablecrest {

class FollowCamera {
public:
    struct Orbit {
        double r = 0, phi = 0, theta = 0;
    };

    // Takes over the camera's orbit and field of view, resets look height and dampings, and hands it to the renderer.
    void setCamera(std::shared_ptr<engine::Camera> camera);
    const std::shared_ptr<engine::Camera>& getCamera() const { return camera_; }
    // Call it after the own actor has moved.
    void update(double e);

    Orbit getRPT() const { return orbit_; }
    void setRPT(double r, double phi, double theta);
    void setFov(double fov);
    double getFov() const { return fov_; }
    void set_look(double height) { look_ = height; }
    void add_eye_h(double height) { look_ += height; }

    // Drags, and the radians that a unit of each is worth. `deltax` keeps within bounds round the camera's first angle.
    void setSpeed(double sx, double sy) { drag_speed_ = {sx, sy}; }
    void deltax(double dx, double min = 0, double max = 0);
    void deltay(double dy) { orbit_.phi += dy * drag_speed_.y; }
    // A pinch, from the last committed radius; `reset` commits it. Gives what is not yet committed.
    double deltar(double dr = 0, double mul = 10, bool reset = false);
    void moveRadius(double dr, double t);

    // The followed point trails the actor, by the share `k` of the way, which grows by `v` a frame, until it catches
    // up.
    void setFloowDamping(bool on, double k = 0, double v = 0);
    bool getForceDampingEye() const { return follow_damping_; }
    void setDampingEye(bool on) { eye_damping_ = on; }
    bool getDampingEye() const { return eye_damping_; }

    void shake(double min = 0.1, double max = 1, double t = 140) const;
    static void radialblur(const Actor& ant, double i = 4, double duration = 500);

private:
    struct Zoom {
        double speed, radius;
    };

    void advance_zoom(double e);
    engine::Vec3 followed(engine::Vec3 target);
    engine::Camera& camera() const;

    std::shared_ptr<engine::Camera> camera_;
    Orbit orbit_;
    double lastr_ = 0;
    double reference_theta_ = 0;
    double fov_ = 0;
    double look_ = 10;
    engine::Vec2 drag_speed_{-0.00001, 0.0001};
    std::optional<Zoom> zoom_;

    bool follow_damping_ = false;  // while it is on, the look point is not damped
    bool eye_damping_ = false;
    double tark_ = 0;
    double tard_ = 0;
    std::optional<engine::Vec3> last_target_, last_look_, last_eye_;
};

inline constinit Service<FollowCamera> CameraBase{"CameraBase"};

}  // namespace sablecrest
