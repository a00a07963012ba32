// The parts of `cfg_horse`, a file each, and what they share.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "code/config/builders.h"
#include "code/config/mount/mount_names.h"

namespace sablecrest {

inline constexpr int top_stage = 10;

// The advancement stages that raise a mount's speed and change its look.
inline constexpr std::array speed_stages = {2, 4, 6, 9};
static_assert(std::ranges::is_sorted(speed_stages));  // read with count_reached

// The speed bonus of a newly activated mount, as its texts state it.
constexpr int activation_speed_percent(int quality) {
    return 10 * (quality - 2);
}

inline bool is_among(ValueView value, Cells members) {
    return std::ranges::find(members, value) != members.end();
}

inline bool carries_two(int id) {
    return mount_of(id).own.riders == 2;
}

// How many of the rising thresholds are not above the value.
inline int count_reached(std::span<const int> thresholds, int value) {
    return static_cast<int>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
}

template <class Row, std::size_t N>
const Row& row_of(const Row (&rows)[N], int id) {
    const Row* row = std::ranges::find(rows, id, &Row::id);
    if (row == std::end(rows)) fail_with("no row for mount {#1}", {id});
    return *row;
}

// What `make` gives for each ordinary mount, by id.
template <class Make>
Value per_mount(Make make) {
    return keyed_by(ordinary_mounts, &Mount::id, make);
}

// What `make` gives for each quality of mount, by quality.
template <class Make>
Value per_quality(Make make) {
    return ladder(4, 7, make);
}

struct MountStory {
    Value title;
    Value text;
};

Value mount_catalogue();
Value mount_stage_names(int id);
MountStory mount_story(int id);

Value mount_level_attributes();
Value mount_level_costs();
Value mount_level_milestones();

Value mount_stage_costs();
Value mount_stage_tables();

Value mount_codex();

Value mount_mutation_levels();
Value mount_mutation_milestones();

Value mount_talent_tree();

}  // namespace sablecrest
