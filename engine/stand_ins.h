// What a painter shows in place of art. The game decides it, as only the game knows what a path stands for.
#pragma once

#include <string_view>

#include "engine/draw_list.h"

namespace engine {

struct BodyLook {
    enum class Shape { figure, beast, box, orb, flame, crystal, wings };

    Shape shape = Shape::figure;
    Colour colour = 0xFF9AA5B1;
};

class StandIns {
public:
    virtual ~StandIns() = default;

    virtual BodyLook body(std::string_view path) const = 0;
    // Adds the fills and texts that stand for an image whose file is missing.
    virtual void image(const ImageDraw& missing, DrawList& into) const = 0;
};

}  // namespace engine
