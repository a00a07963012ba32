// A colour animation that slides a mesh's environment map across it.
#pragma once

#include <cmath>

#include "engine/math.h"

namespace engine {

// It holds no clock, so the meshes that share one stay in step.
struct Blender {
    struct Key {
        double u = 0, v = 0;  // offset of the map
        double brightness = 0;
    };

    Key at(double milliseconds) const {
        const double runs = milliseconds / period;
        const double share = loop ? runs - std::floor(runs) : std::fmin(runs, 1);
        const double way = there_and_back ? 1 - std::fabs(1 - 2 * share) : share;
        return {std::lerp(from.u, to.u, way), std::lerp(from.v, to.v, way),
                std::lerp(from.brightness, to.brightness, way)};
    }

    Key from, to;
    bool there_and_back = false;
    double period = 1000;
    bool loop = false;
};

}  // namespace engine
