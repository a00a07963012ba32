/*
 * Registers the one living Platform and passes each frame's time to its services. At speed 0.5, a
 * 16 ms frame gives the clock 16 ms but the timers 8.
 */
#include "engine/platform.h"

#include "engine/error.h"

namespace engine {
namespace {
Platform* current = nullptr;
}

Platform::Platform(Device about) : device(std::move(about)) {
    require(current == nullptr, "a Platform exists already");
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

double Platform::advance(double milliseconds) {
    const double game_time = milliseconds * speed;
    clock.advance(milliseconds);
    timers.advance(game_time);
    network->poll();
    return game_time;
}

Platform& platform() {
    require(current != nullptr, "no Platform exists");
    return *current;
}

}  // namespace engine
