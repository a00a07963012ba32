/*
 * Finds where a ray meets the ground by crossing it, again and again, with a level plane at the
 * height under the last point.
 */
#include "engine/terrain.h"

namespace engine {

std::optional<Vec3> Terrain::hit(const Ray& ray) const {
    constexpr int refinements = 16;
    if (ray.direction.z >= 0) return std::nullopt;
    Vec3 point = ray.origin;
    double distance = 0;
    for (int i = 0; i < refinements; ++i) {
        distance = (height(point) - ray.origin.z) / ray.direction.z;
        point = ray.origin + ray.direction * distance;
    }
    // The crossing lies behind the ray's origin.
    if (distance < 0) return std::nullopt;
    return Vec3(Vec2(point), height(point));
}

}  // namespace engine
