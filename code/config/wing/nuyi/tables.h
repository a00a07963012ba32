// The tables that the wing module `cfg_change` is put together from, each built in a file of this folder.
#pragma once

#include "code/core/value.h"

namespace sablecrest::nuyi {

Value catalogue();
Value levels();
Value evolution();
Value war_ranks();
Value spread_effects();
Value links();
Value extras();

// The positions of a wing's rows in `links()`, rising.
Value link_positions(int wing_id);

struct Story {
    int wing_id;
    Literal title;
    Literal text;
};
const Story& story_of(int wing_id);

}  // namespace sablecrest::nuyi
