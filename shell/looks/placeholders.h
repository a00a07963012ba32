// What the client shows where it has no art: shaded bodies, labelled tiles for icons, and plain bars and figures.
#pragma once

#include "shell/looks/models.h"

namespace sablecrest {

class Placeholders : public engine::StandIns {
public:
    engine::BodyLook body(std::string_view path) const override { return look_of_model(path); }
    void image(const engine::ImageDraw& missing, engine::DrawList& into) const override;
};

}  // namespace sablecrest
