// Seeded uniform random numbers; a seed gives the same draws on every platform.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    void seed(std::uint64_t seed) { state_ = seed; }

    // A whole number from `low` to `high`, both included.
    std::int64_t between(std::int64_t low, std::int64_t high);
    // A number from 0 up to but not including 1.
    double fraction();

private:
    std::uint64_t next();

    std::uint64_t state_ = 1;
};

}  // namespace engine
