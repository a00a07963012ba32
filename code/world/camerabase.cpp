/*
 * Keeps an orbit round the own actor and places the renderer's camera on it once a frame. A frame
 * runs from a pending zoom, through the point that trails the actor, to the look point and the
 * eye, and the damped ones start from where they stood the frame before. Drags and pinches only
 * change the orbit, which the next update shows. setCamera has to come before whatever touches the
 * engine camera.
 */
#include "code/world/camerabase.h"

#include <algorithm>
#include <cmath>

#include "code/services/world.h"
#include "engine/renderer.h"

namespace sablecrest {
namespace {

using engine::Vec3;

constexpr double eyek = 0.5;
constexpr double lookk = 0.5;
// How near counts as caught up.
constexpr double eyefix = 1;
constexpr double tarfix = 0.1;

// Nothing is smoothed in the city.
Vec3 smoothed(const std::optional<Vec3>& last, Vec3 wanted, double share) {
    return !last || currWorld->iname == "city" ? wanted : *last + (wanted - *last) * share;
}

bool is_within(Vec3 a, Vec3 b, double margin) {
    return std::fabs(a.x - b.x) <= margin && std::fabs(a.y - b.y) <= margin && std::fabs(a.z - b.z) <= margin;
}

}  // namespace

engine::Camera& FollowCamera::camera() const {
    require(camera_ != nullptr, "setCamera must be called first");
    return *camera_;
}

void FollowCamera::setCamera(std::shared_ptr<engine::Camera> next) {
    camera_ = std::move(next);
    look_ = 10;
    // Without last points the first frame lands on its goal at once instead of gliding over from
    // the old camera's place.
    last_target_ = last_look_ = last_eye_ = std::nullopt;
    follow_damping_ = eye_damping_ = false;
    reference_theta_ = camera().theta();
    setRPT(camera().radius(), camera().phi(), camera().theta());
    setFov(camera().fov());
    engine::renderer().camera = camera_;
}

void FollowCamera::update(double e) {
    advance_zoom(e);
    if (!currWorld || !currWorld->me) return;
    last_target_ = followed(currWorld->me->pos);

    const Vec3 look = *last_target_ + Vec3(0, 0, look_);
    // The followed point already trails while follow damping is on, so smoothing the look point as
    // well would delay it twice.
    last_look_ = follow_damping_ ? look : smoothed(last_look_, look, lookk);

    const Vec3 eye = look + engine::orbit_offset(orbit_.r, orbit_.phi, orbit_.theta);
    last_eye_ = eye_damping_ ? smoothed(last_eye_, eye, eyek) : eye;
    // Outside the city, with a still goal 16 away on one axis, the gap shrinks to 8, 4, 2 and 1,
    // so eye damping ends in the fourth frame.
    if (is_within(*last_eye_, eye, eyefix)) eye_damping_ = false;

    camera().place(*last_eye_, *last_look_);
}

void FollowCamera::advance_zoom(double e) {
    if (!zoom_) return;
    const double before = orbit_.r;
    orbit_.r += zoom_->speed * e;
    // The product is positive while both radii lie on the same side of the goal: going from 20 to
    // 15 with goal 10 gives 10 * 5. At 0 or below the goal is reached or passed, and the radius is
    // set to it exactly.
    if ((before - zoom_->radius) * (orbit_.r - zoom_->radius) > 0) return;
    orbit_.r = zoom_->radius;
    zoom_.reset();
}

// Follow damping acts only in a frame in which all three coordinates differ, so never on level ground.
Vec3 FollowCamera::followed(Vec3 target) {
    if (!follow_damping_ || !last_target_) return target;
    if (target.x == last_target_->x || target.y == last_target_->y || target.z == last_target_->z) return target;
    // The share grows before it is used: k = 0.1 and v = 0.05 give 0.15 in the first damped frame.
    tark_ += tard_;
    const Vec3 trailing = smoothed(last_target_, target, tark_);
    if (is_within(trailing, target, tarfix)) follow_damping_ = false;
    return trailing;
}

void FollowCamera::setRPT(double r, double phi, double theta) {
    orbit_ = {r, phi, theta};
    lastr_ = r;
}

void FollowCamera::setFov(double fov) {
    camera().set_fov(fov);
    fov_ = fov;
}

void FollowCamera::deltax(double dx, double min, double max) {
    // std::clamp needs its bounds in order. With a reference angle of 1, bounds of -0.2 and 0.3
    // keep theta between 0.8 and 1.3.
    if (max < min) std::swap(min, max);
    orbit_.theta = std::clamp(orbit_.theta + dx * drag_speed_.x, reference_theta_ + min, reference_theta_ + max);
}

double FollowCamera::deltar(double dr, double mul, bool reset) {
    // Counted from the committed radius, not the present one: with 20 committed, dr = 0.5 and then
    // 0.8 at mul 10 give 25 and then 28, not 33.
    orbit_.r = lastr_ + dr * mul;
    if (reset) lastr_ = orbit_.r;
    return orbit_.r - lastr_;
}

void FollowCamera::moveRadius(double dr, double t) {
    // Without a positive time the speed would be infinite, undefined or the wrong way: the zoom is done at once.
    if (t <= 0) orbit_.r += dr;
    zoom_ = t > 0 ? std::optional(Zoom{.speed = dr / t, .radius = orbit_.r + dr}) : std::nullopt;
}

void FollowCamera::setFloowDamping(bool on, double k, double v) {
    // Asking again for the present state does not restart the growing share.
    if (on == follow_damping_) return;
    follow_damping_ = on;
    tark_ = k;
    tard_ = v;
}

void FollowCamera::shake(double min, double max, double t) const {
    camera().shake(min, max, t);
}

void FollowCamera::radialblur(const Actor& ant, double i, double duration) {
    if (!ant.sceneNode) return;
    const engine::SharedSkeleton& skeleton = ant.sceneNode->mesh->skeleton;
    const engine::Bone* const chest = skeleton ? skeleton->bone("p") : nullptr;
    const Vec3 centre = ant.pos + Vec3(0, 0, chest ? engine::translation_of(chest->matrix).z : 0);
    engine::Renderer& renderer = engine::renderer();
    renderer.radial_blur = {.centre = renderer.project(centre),
                            .radius = 100 + ant.sizeR,
                            .strength = i,
                            .duration = duration,
                            .time_left = duration};
}

}  // namespace sablecrest
