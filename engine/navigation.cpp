/*
 * Moves an agent straight towards a goal on a rectangular ground. Goals are checked or clamped
 * when set, so `walk` needs no ground: a line between two points of a rectangle stays inside it.
 */
#include "engine/navigation.h"

#include <cmath>

namespace engine {

bool PathFinder::is_walkable(Vec2 point) const {
    // The far edges count as walkable, unlike in `Rect::contains`.
    return nearest_walkable(point) == point;
}

Vec2 PathFinder::nearest_walkable(Vec2 point) const {
    return {std::fmin(std::fmax(point.x, ground.x1), ground.x2), std::fmin(std::fmax(point.y, ground.y1), ground.y2)};
}

void NavAgent::place(const PathFinder& finder, Vec2 position) {
    position_ = finder.nearest_walkable(position);
    goal_.reset();
}

bool NavAgent::find_path(const PathFinder& finder, Vec2 target) {
    if (!finder.is_walkable(target)) return false;
    goal_ = target;
    return true;
}

void NavAgent::slide_towards(const PathFinder& finder, Vec2 target) {
    goal_ = finder.nearest_walkable(target);
}

Vec2 NavAgent::walk(double distance) {
    if (!goal_) return position_;
    const Vec2 way = *goal_ - position_;
    const double left = glm::length(way);
    // With 10 left and a distance of 4, this covers 0.4 of the way.
    if (left > distance) return position_ += way * (distance / left);
    position_ = *goal_;
    goal_.reset();
    return position_;
}

}  // namespace engine
