// Screen positions: where a point of the design screen lands on the device's, the notch, and type sizes in pixels.
#pragma once

#include "engine/clip.h"

namespace sablecrest {

// The screen pixel of a design point, which keeps its distance to the nearest corner.
engine::Vec2 getScreenPos(double x, double y);
// Moves an x at the left ("l") or right edge of the HUD clear of the notch, on a screen that has one.
double sx(double x, std::string_view side);
// In pixels, at 96 to the inch.
double getFontHeight(double points);

}  // namespace sablecrest
