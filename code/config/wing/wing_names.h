// Who the wings (nuyi) and flying wings are, for every table that repeats their names, icons or grades.
// Nothing here is translated or needs a loaded module; an unknown id is a programming error.
#pragma once

#include <span>
#include <string>

#include "code/core/value.h"

namespace sablecrest {

struct WingInfo {
    int id;  // also the id of its fragment item
    Literal name;
    Literal small_name;
    Literal icon_code;
    int grade;  // 1 to 12
    int order;  // listing position
    int model;
    double scale;
    int star_rating = 0;  // where the fixed rating is not what its grade gives
};

std::span<const WingInfo> all_wings();  // by rising id
const WingInfo& wing_info(int id);

Literal wing_name(int id);            // "曙光之翼"
Literal wing_small_name(int id);      // "曙光"
std::string wing_icon(int id);        // "nuyia_a1"
std::string wing_small_icon(int id);  // "nuyi_a1"
int wing_partreq(int id);             // the fragments that activate it

// In the order of their `idx`. The id is also that of the model and of the fragment item.
inline constexpr int flying_wing_ids[] = {91001, 91002, 91003};

int flying_wing_idx(int id);             // 1 to 3
Literal flying_wing_name(int id);        // "雷霆飞翼"
Literal flying_wing_small_name(int id);  // "雷霆"
Literal flying_wing_role(int id);        // "（综合）"
std::string flying_wing_icon(int id);    // "feiyi_91001"

// The names of a flying wing's awakening skills in a group (1 or 2) and tier (1 to 4): three, three, two and one by
// tier.
std::span<const Literal> awakening_skills(int flying_wing_id, int group, int tier);

}  // namespace sablecrest
