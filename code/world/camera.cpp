/*
 * Adds up the view offsets that scripts ask for and, on a stop, queues the sum to be taken back
 * over 500 milliseconds.
 */
#include "code/world/camera.h"

namespace sablecrest {
namespace {

constexpr engine::Vec3 no_offset{0};
constexpr double return_time = 500;

}  // namespace

void ScriptedCamera::setCameraP(double x, double y, double z) {
    const engine::Vec3 step{x, y, z};
    if (step != no_offset) playCameraP = playCameraP.value_or(no_offset) + step;
}

void ScriptedCamera::stopAnima() {
    const engine::Vec3 offset = std::exchange(playCameraP, std::nullopt).value_or(no_offset);
    // An offset of 10 gives a change of 10 / 500 = 0.02 a millisecond.
    if (offset != no_offset) goBackCameras.push_back({offset, offset / return_time, return_time});
}

}  // namespace sablecrest
