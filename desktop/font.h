// The font: measuring text, and painting it with a dark rim that keeps it legible on any ground.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include <SDL_ttf.h>

#include "desktop/canvas.h"
#include "engine/rich_text.h"

namespace sablecrest {

class Font {
public:
    Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    // For `Stage::measure_text`.
    double measure(std::string_view words, const engine::TextStyle& style);
    void draw(Canvas& canvas, const engine::TextDraw& text);

private:
    void choose(int size, int style, int rim);
    Surface render(const std::string& words, int size, int style);

    TTF_Font* face_ = nullptr;
    std::map<std::tuple<int, int, std::string>, Surface> rendered_;  // in white, by size, style and words
};

}  // namespace sablecrest
