// Screen positions: where a point of the design screen lands on the device's, and type sizes in pixels.
#pragma once

#include "engine/clip.h"

namespace sablecrest {

// The screen pixel of a design point, which keeps its distance to the nearest corner.
engine::Vec2 getScreenPos(double x, double y);
// In pixels, at 96 to the inch.
double getFontHeight(double points);

}  // namespace sablecrest
