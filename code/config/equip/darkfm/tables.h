// The parts of the module `cfg_darkfm`.
#pragma once

#include "code/config/builders.h"
#include "code/config/equip/cfg_darkfm.h"

namespace sablecrest {

// Both ends count as dark qualities, so `dark_qualities` below is 6 - 2 + 1 = 5.
inline constexpr int lowest_dark_quality = 2;
inline constexpr int highest_dark_quality = 6;
inline constexpr int dark_qualities = highest_dark_quality - lowest_dark_quality + 1;

inline constexpr Cells secondary_attributes = {"critical", "tough", "dodge", "hit", "block", "antiblock"};

// Integer division drops the last two digits: 312 and 399 both give 3.
constexpr int seal_quality(int seal) {
    return seal / 100;
}

// make(column) under each quality, the columns counting from 0.
template <class Make>
Value by_dark_quality(Make make) {
    // The keys run from 2 to 6 while `make` sees 0 to 4, so an array read by column needs
    // `dark_qualities` entries.
    return ladder(lowest_dark_quality, highest_dark_quality,
                  [&](int quality) { return make(quality - lowest_dark_quality); });
}

Value seal_pool(DarkGrade grade);
Value seal_combinations();
Value normal_line_pool(DarkGrade grade);
Value special_line_pool(DarkGrade grade);
void add_dark_power(ValueView config);

}  // namespace sablecrest
