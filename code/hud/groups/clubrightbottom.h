// The guild territory's bottom right group. Its buttons show in both states.
#pragma once

#include "code/hud/groups/citybuttongroup.h"

namespace sablecrest {

class ClubRightBottom : public CityButtonGroup {
public:
    ClubRightBottom();
};

}  // namespace sablecrest
