/*
 * Turns the generator's 64-bit draws into whole numbers and fractions.
 */
#include "engine/random.h"

#include "engine/error.h"

namespace engine {

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    require(low <= high, "random: the interval is empty");
    const auto first = static_cast<std::uint64_t>(low);
    // Unsigned arithmetic wraps instead of overflowing: -2 to 3 spans 6, and the full 64-bit range
    // wraps to 0, which would break the remainder.
    const std::uint64_t span = static_cast<std::uint64_t>(high) - first + 1;
    return static_cast<std::int64_t>(first + (span == 0 ? next() : next() % span));
}

double Random::fraction() {
    // The top 53 bits fit a double exactly, so rounding cannot reach 1.
    return static_cast<double>(next() >> 11) * 0x1p-53;
}

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

}  // namespace engine
