/*
 * Converts design positions and type sizes to the device's screen, measuring from whichever edge
 * is nearer.
 */
#include "code/common/screen.h"

#include "code/services/ui_movie.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

constexpr int notch_width = 88;

double from_nearer_edge(double position, double design_size, double screen_size) {
    const double scale = windowScaleP();
    // At scale 1.5, with a design width of 1000 and a screen of 1600, x = 100 lands on 150 and x =
    // 900 on 1600 - 150 = 1450.
    return position < design_size / 2 ? position * scale : screen_size - (design_size - position) * scale;
}

}  // namespace

engine::Vec2 getScreenPos(double x, double y) {
    const engine::Renderer& screen = engine::renderer();
    return {from_nearer_edge(x, engine::design_width, screen.width),
            from_nearer_edge(y, engine::design_height, screen.height)};
}

double sx(double x, std::string_view side) {
    if (!engine::platform().device.notched) return x;
    return side == "l" ? x + notch_width : x - notch_width;
}

double getFontHeight(double points) {
    return points * 96 / 72;
}

}  // namespace sablecrest
