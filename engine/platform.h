// The device's basic services in one place. One Platform lives at a time, and `platform()` reaches it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "engine/clock.h"
#include "engine/console.h"
#include "engine/device.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/local_storage.h"
#include "engine/network.h"
#include "engine/random.h"
#include "engine/timers.h"

namespace engine {

class Platform {
public:
    explicit Platform(Device about = {});
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    // Lets a frame's real time pass on the clock and the timers; gives the game time that it is worth.
    double advance(double milliseconds);

    Device device;
    Clock clock;
    Random random;
    TimerQueue timers;
    Files files;
    KeyValueStore store;
    LocalStorage storage;
    Console console;
    Input input;
    std::unique_ptr<Network> network = std::make_unique<Network>();
    double speed = 1;                       // game time per real time; below 1 is slow motion
    std::optional<std::size_t> loop_limit;  // the length from which a walk is reported as running away
};

Platform& platform();

}  // namespace engine
