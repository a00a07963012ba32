/*
 * Hands out the game's notes on an engine object from the object's own `user_data`, where default
 * notes are made at the first request.
 */
#include "code/common/model_info.h"

namespace sablecrest {
namespace {

template <class Info>
Info& held_in(std::any& user_data) {
    // A slot that already holds another type makes the cast throw.
    return user_data.has_value() ? std::any_cast<Info&>(user_data) : user_data.emplace<Info>();
}

}  // namespace

MeshInfo& info(engine::Mesh& mesh) {
    return held_in<MeshInfo>(mesh.user_data);
}

SkeletonInfo& info(engine::Skeleton& skeleton) {
    return held_in<SkeletonInfo>(skeleton.user_data);
}

AnimationInfo& info(engine::Animation& animation) {
    return held_in<AnimationInfo>(animation.user_data);
}

NodeInfo& info(engine::SceneNode& node) {
    return held_in<NodeInfo>(node.user_data);
}

}  // namespace sablecrest
