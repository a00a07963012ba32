// Random picks. All but `crand` draw from the platform's one source.
#pragma once

#include "code/core/math_ext.h"

namespace sablecrest {

namespace table {

// One entry, each as likely as the others; none if there is none to pick.
Entry random(ValueView map, ValueView excluded_key = {});

// A key, by weight: the value, or with `isp` its field `p`. With `field`, that field of the chosen record if it has it.
// Nothing if the weights add up to less than 1.
Value wrandom(ValueView map, bool isp = false, ValueView field = {});

}  // namespace table

namespace math {

inline constexpr std::int64_t CRAND_MAX = 2147483647;

// Fills the first `n` positions of the list with a random selection of it, and gives the list.
Value shuffle(ValueView list, int n);

// The Park-Miller generator: feed each result back as the next seed.
std::int64_t crand(std::int64_t seed);

}  // namespace math

// A point at a whole distance between the radii, and at a whole degree, from (x, y).
PlanePoint get_random_cicle_point(int smallest_radius, int largest_radius, double x, double y);

}  // namespace sablecrest
