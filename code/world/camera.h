// `Camera`, the offset that scripts add to the view, and the moves that take it back. The world applies both.
#pragma once

#include <optional>
#include <vector>

#include "code/core/value.h"
#include "code/services/service.h"
#include "engine/math.h"

namespace sablecrest {

struct ScriptedCamera {
    struct ReturnMove {
        engine::Vec3 offset;
        engine::Vec3 change;  // a millisecond
        double t;
    };

    // Scripted plays are switched off, so these three do nothing.
    void initCamera() {}
    void playAnima(ValueView /*cfg*/) {}
    void update(double /*e*/) {}

    void setCameraP(double x, double y, double z);
    // Starts taking the offset back.
    void stopAnima();

    std::optional<engine::Vec3> playCameraP;
    std::vector<ReturnMove> goBackCameras;
};

inline constinit Service<ScriptedCamera> Camera{"Camera"};

}  // namespace sablecrest
