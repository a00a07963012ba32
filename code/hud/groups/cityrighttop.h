// The city's top right group: adventure, arena, shops, rewards and the time-limited activities. Its rules are in top/.
#pragma once

#include "code/hud/groups/citybuttongroup.h"

namespace sablecrest {

class CityRightTop : public CityButtonGroup {
public:
    CityRightTop();

    // Activates the daily gift and pops it up, once a day, when the player comes back from an adventure.
    void checkpopdaygift();
    // Asks for the sworn brotherhoods' battle reminder if the player could take part.
    static void jbkftip(ValueView members);

private:
    void gear() override;
    void zuhehuodong();
    void iconState();
};

}  // namespace sablecrest
