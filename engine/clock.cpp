/*
 * Answers the system's time until one is set, then the set time as advance moves it.
 */
#include "engine/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

std::int64_t Clock::unix_microseconds() const {
    if (simulated_) return *simulated_;
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::advance(double milliseconds) {
    // Each step is rounded to whole microseconds: 16.6667 ms adds 16667.
    if (simulated_) *simulated_ += std::llround(milliseconds * 1000);
}

}  // namespace engine
