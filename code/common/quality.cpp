/*
 * Turns a level or value into a grade by rounding up in steps of a fixed size, so 5 in steps of 2
 * gives grade 3.
 */
#include "code/common/quality.h"

#include <cmath>

#include "code/config/names.h"
#include "code/core/globals.h"

namespace sablecrest {
namespace {

int grade_of(int value, double per_grade) {
    return value == 0 ? 1 : static_cast<int>(std::ceil(value / per_grade));
}

}  // namespace

int clubQuality(int guild_level) {
    return grade_of(guild_level, 2);
}

int clubzfQuality(int blessing) {
    return grade_of(blessing, 10);
}

int getWingQuality(int wing_level) {
    const int levels = cfg_change["lvs"].length();
    // With 31 levels, the last would open grade 11 by itself but stays at 10.
    return wing_level != 0 && wing_level >= levels ? grade_of(levels, 3) - 1 : grade_of(wing_level, 3);
}

}  // namespace sablecrest
