/*
 * Finds the tier and sub-level that a score reaches, and shows them on a badge as stars or as a
 * number.
 */
#include "code/common/ladder.h"

#include <algorithm>
#include <cmath>

#include "code/common/images.h"
#include "code/core/format.h"

namespace sablecrest {

// Tiers are tried from the last down, so they must be in rising order of jifen. With gap 100, a
// score 250 above the tier's start gives ceil(2.5) = 3, capped at num.
LadderPlace getJB_duan_slvByscore(double score, ValueView tiers) {
    for (int position = tiers.length(); position >= 1; --position) {
        const Value tier = tiers[position];
        const double above = score - tier["jifen"].number();
        if (above < 0 || std::isnan(above)) continue;
        const double steps = above == 0 ? 1 : std::ceil(above / tier["gap"].number());
        return {position, static_cast<int>(std::min(steps, tier["num"].number()))};
    }
    return {};
}

void setJB_duanByscore(double score, engine::Clip& badge, ValueView tiers) {
    constexpr int most_stars = 4;
    const auto [tier, sub_level] = getJB_duan_slvByscore(score, tiers);
    const bool in_stars = sub_level <= most_stars;
    // Sub-levels 1 to 4 use frames 3 to 6; higher ones use frame 1 with the number in "t2".
    badge.gotoAndStop(in_stars ? sub_level + 2 : 1);
    badge.field("t2").set_text(in_stars ? "" : tostring(sub_level));
    UI::htmlImg(badge.field("t1"), concat("jfz_", tier));
}

}  // namespace sablecrest
