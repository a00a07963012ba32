// The services that have nothing to do offline: no new-player guide and no sound.
#pragma once

#include "code/services/main_ui.h"

namespace sablecrest {

struct NoGuide : NewPlayerGuide {
    void remove_last_show() override {}
};

struct Silence : Sound {
    void playEffect(std::string_view /*name*/) override {}
};

}  // namespace sablecrest
