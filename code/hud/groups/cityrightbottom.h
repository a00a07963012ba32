// The city's bottom right group: the character's own features while expanded, the others while collapsed.
#pragma once

#include "code/hud/groups/citybuttongroup.h"

namespace sablecrest {

class CityRightBottom : public CityButtonGroup {
public:
    CityRightBottom();

    // Collapses the group if it is expanded.
    void force2packup();
};

}  // namespace sablecrest
