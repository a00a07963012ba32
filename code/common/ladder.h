// A score's place on a points ladder: a list of tiers {jifen, num, gap}, each of `num` sub-levels `gap` points apart.
#pragma once

#include "code/core/value.h"
#include "engine/clip.h"

namespace sablecrest {

struct LadderPlace {
    int tier = 1;
    int sub_level = 1;

    bool operator==(const LadderPlace&) const = default;
};

LadderPlace getJB_duan_slvByscore(double score, ValueView tiers);
// Draws it on a "LadderBadgeMC".
void setJB_duanByscore(double score, engine::Clip& badge, ValueView tiers);

}  // namespace sablecrest
