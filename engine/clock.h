// The device's wall clock, which tests and simulated runs can take over.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

class Clock {
public:
    std::int64_t unix_microseconds() const;

    // From here on the clock moves only by `advance`.
    void set(std::int64_t unix_microseconds) { simulated_ = unix_microseconds; }
    // Moves a clock that was set; the real clock moves by itself.
    void advance(double milliseconds);

private:
    std::optional<std::int64_t> simulated_;
};

}  // namespace engine
