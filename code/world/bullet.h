// A bullet: a skill's moving or fixed object, placed every frame by the motion of its record in `cfg_bullet`.
#pragma once

#include <optional>

#include "code/core/motion.h"
#include "code/services/world_scene.h"

namespace sablecrest {

struct Shot {
    std::int64_t id;      // of the bullet's record
    ActorId bid = 0;      // of the bullet
    ActorId master = 0;   // the shooter
    engine::Vec2 pos0{};  // the fixed frame's ground point and direction
    engine::Vec2 dir0{0, -1};
    double t = 0;  // the milliseconds that it has flown already
};

// A bullet that follows its shooter keeps the shooter's last frame once the shooter has left, and takes the fixed frame
// if the shooter is missing from the start. An id without a record shows nothing.
class Bullet : public Node {
public:
    Bullet() : Node("bullet") {}
    ~Bullet() override;

    void init(WorldScene& into, const Shot& shot);
    // Sets its clock, from which the next update places it.
    void correcting(double t) { curr_time = t; }
    void calc_pos(double t);
    void debug_pos(double x, double y);

    Ref<WorldScene> world;
    std::int64_t bullet_id = 0;
    ActorId bid = 0;
    Ref<Actor> master;
    Value cfg;
    engine::SharedMatrix mat = engine::make_matrix();  // within the shooter's or the fixed frame
    engine::SharedNode sceneNode;
    bool is_static = false;
    double sizeR = 0;
    double curr_time = 0;
    std::optional<engine::Vec3> true_pos;

private:
    void iupdate(double e) override;
    void ionRender(double e) override;
    void iremove() override;

    void show();
    std::string effect_name() const;

    std::optional<Motion> move_;  // absent for a fixed offset
    Motion::Offset offset_{};
    engine::Vec3 scale_{1};
};

}  // namespace sablecrest
