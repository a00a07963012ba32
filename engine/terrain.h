// The ground of a scene.
#pragma once

#include <functional>
#include <optional>

#include "engine/math.h"

namespace engine {

struct Terrain {
    double height(Vec2 point) const { return relief ? relief(point) : 0; }
    // Where a downward ray meets the ground; exact on level ground, and close on gentle slopes.
    std::optional<Vec3> hit(const Ray& ray) const;

    std::function<double(Vec2)> relief;  // level at height 0 without one
};

}  // namespace engine
