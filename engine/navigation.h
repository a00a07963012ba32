// Navigation on open ground: every path is a straight line, and only the edge of the ground is in the way.
#pragma once

#include <optional>

#include "engine/math.h"

namespace engine {

struct PathFinder {
    bool is_walkable(Vec2 point) const;
    Vec2 nearest_walkable(Vec2 point) const;

    Rect ground{-1e6, -1e6, 1e6, 1e6};
};

class NavAgent {
public:
    // Also ends its walk.
    void place(const PathFinder& finder, Vec2 position);
    // False if the target cannot be reached; a running walk then goes on.
    bool find_path(const PathFinder& finder, Vec2 target);
    // Heads for the target as far as the ground goes.
    void slide_towards(const PathFinder& finder, Vec2 target);
    void stop() { goal_.reset(); }

    // Walks on by at most the distance and gives the new position. On arrival the goal is gone.
    Vec2 walk(double distance);

    Vec2 position() const { return position_; }
    const std::optional<Vec2>& goal() const { return goal_; }

private:
    Vec2 position_{};
    std::optional<Vec2> goal_;
};

}  // namespace engine
