#include "code/core/random_ext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform.h"

namespace sablecrest {
namespace {

std::int64_t draw(std::int64_t low, std::int64_t high) {
    return engine::platform().random.between(low, high);
}

template <class Weight>
Entry pick(ValueView map, Weight weight) {
    std::int64_t total = 0;
    for (const Entry& entry : map.pairs()) total += weight(entry);
    if (total < 1) return {};
    std::int64_t left = draw(1, total);
    for (const Entry& entry : map.pairs()) {
        if ((left -= weight(entry)) <= 0) return entry;
    }
    return {};
}

}  // namespace

Entry table::random(ValueView map, ValueView excluded_key) {
    return pick(map, [&](const Entry& entry) { return entry.key == excluded_key ? 0 : 1; });
}

Value table::wrandom(ValueView map, bool isp, ValueView field) {
    require(isp || !field, "table.wrandom(t, isp, key), [isp] is not true");
    const Entry chosen =
        pick(map, [&](const Entry& entry) { return (isp ? entry.value["p"] : entry.value).integer(); });
    return chosen.value.has(field) ? chosen.value[field] : chosen.key;
}

Value math::shuffle(ValueView list, int n) {
    const int length = list.length();
    for (int position = 1; position <= std::min(n, length); ++position) {
        const std::int64_t other = draw(position, length);
        const Value moved = list[position];
        list.set(position, list[other]);
        list.set(other, moved);
    }
    return list;
}

std::int64_t math::crand(std::int64_t seed) {
    const std::int64_t next = 16807 * (seed % 127773) - 2836 * (seed / 127773);
    return (next <= 0 ? next + CRAND_MAX : next) & CRAND_MAX;
}

PlanePoint get_random_cicle_point(int smallest_radius, int largest_radius, double x, double y) {
    const auto radius = static_cast<double>(draw(smallest_radius, largest_radius));
    const double angle = static_cast<double>(draw(1, 360)) * std::numbers::pi / 180;
    return {x + std::sin(angle) * radius, y + std::cos(angle) * radius};
}

}  // namespace sablecrest
