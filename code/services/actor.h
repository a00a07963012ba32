// What the world and the shared helpers see of an actor. Every actor is an `Ant`, which adds the behaviour.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "code/core/value.h"
#include "code/services/node.h"
#include "engine/scene.h"

namespace sablecrest {

using ActorId = std::int64_t;

// The facing of every model in its own frame.
inline constexpr engine::Vec3 modelFace{0, -1, 0};

namespace HIT {

// The distance in the ground plane.
inline double getDistance2(engine::Vec2 a, engine::Vec2 b) {
    return glm::distance(a, b);
}

}  // namespace HIT

class Actor : public Node {
public:
    using Node::Node;
    ~Actor() override;

    // The scene node's transform, or `mat` when there is no scene node.
    engine::Matrix3D* matrix() const { return sceneNode ? sceneNode->transform.get() : mat.get(); }

    // For names that arrive as data: the plain members below, or else whatever was set under that name.
    Value field(std::string_view name) const;
    void set_field(std::string_view name, ValueView value);

    engine::Vec3 pos{};
    engine::SharedNode sceneNode;
    engine::SharedMatrix mat;
    double speed = 10;  // world units a second
    double sizeR = 5;
    double scale = 1;
    ActorId psid = 0;  // the owner's player id
    ActorId bid = 0;   // the key in the world's `ants`
    std::int64_t team = 0;
    std::optional<double> hp;
    std::optional<double> hpmax;
    bool invincible = false;
    bool is_boss = false;
    bool isMoveCamera = true;  // the camera follows it when it is the own actor

private:
    Value other_fields_;
};

}  // namespace sablecrest
