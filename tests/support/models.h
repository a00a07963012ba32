// Checks of places and models.
#pragma once

#include <string>
#include <vector>

#include "engine/mesh.h"
#include "tests/support/values.h"

namespace sablecrest {

// Puts places, meshes and effects into forms that a test can compare and print. is_at accepts a
// distance below 1e-6 and names the actual point when it fails; pieces_of and effects_of list
// paths in the order of their source, duplicates included.
inline testing::AssertionResult is_at(engine::Vec3 point, engine::Vec3 expected) {
    if (glm::distance(point, expected) < 1e-6) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is at " << point.x << ", " << point.y << ", " << point.z;
}

inline std::vector<std::string> pieces_of(const engine::Mesh& mesh) {
    std::vector<std::string> paths;
    for (const auto& sub : mesh.sub_meshes()) paths.push_back(sub->path);
    return paths;
}

inline std::vector<std::string> effects_of(const engine::ParticlePlayer& player) {
    std::vector<std::string> paths;
    for (const auto& effect : player.effects()) paths.push_back(effect.path);
    return paths;
}

}  // namespace sablecrest
