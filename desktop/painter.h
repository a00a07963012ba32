// Painting a frame's draw list on a canvas.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "desktop/canvas.h"
#include "desktop/font.h"
#include "engine/stand_ins.h"

namespace sablecrest {

class Painter {
public:
    Painter(Font& font, const engine::StandIns& stand_ins) : font_(font), stand_ins_(stand_ins) {}

    void paint(const engine::DrawList& list, Canvas& canvas);

private:
    void paint_bodies(const engine::DrawList& list, Canvas& canvas);
    void paint_overlay(const engine::DrawList& list, Canvas& canvas);
    void paint_image(const engine::ImageDraw& image, Canvas& canvas);
    // None for a file that is missing or is no image.
    const SDL_Surface* pixels_of(std::string_view path);

    Font& font_;
    const engine::StandIns& stand_ins_;
    std::map<std::string, Surface, std::less<>> images_;
    std::vector<const engine::BodyDraw*> far_to_near_;
    engine::DrawList stand_in_;
};

}  // namespace sablecrest
