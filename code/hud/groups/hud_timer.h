// One timer of the HUD shell, made at its first use and restarted in place, so that refreshes never add timers.
#pragma once

#include <functional>

#include "engine/timers.h"

namespace sablecrest {

class HudTimer {
public:
    HudTimer() = default;
    HudTimer(const HudTimer&) = delete;
    HudTimer& operator=(const HudTimer&) = delete;
    ~HudTimer() { release(); }

    // Both replace what was running.
    void every_second(std::function<void()> tick);
    void once_after(double milliseconds, std::function<void()> callback);

    void stop();
    // Hands the timer back to the shell; the next start makes a new one.
    void release();

private:
    void start(double milliseconds, std::function<void()> callback);

    engine::Timer* timer_ = nullptr;
};

}  // namespace sablecrest
