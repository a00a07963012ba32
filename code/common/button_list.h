// The buttons of a list. A list takes the presses on its rows itself, whatever handlers a row's own clips have.
#pragma once

#include "engine/clip.h"

namespace sablecrest {

class ButtonList {
public:
    virtual ~ButtonList() = default;

    // Covers a row with an invisible button, in place of an earlier one. A list that scrolls adds its own needs here.
    virtual engine::Clip& addButton(engine::Clip& row);
};

}  // namespace sablecrest
