// The shaded shapes that stand for models.
#pragma once

#include "desktop/canvas.h"
#include "engine/stand_ins.h"

namespace sablecrest {

void paint_body(Canvas& canvas, const engine::BodyDraw& body, const engine::BodyLook& look);

}  // namespace sablecrest
