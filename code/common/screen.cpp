#include "code/common/screen.h"

#include "code/services/ui_movie.h"

namespace sablecrest {
namespace {

double from_nearer_edge(double position, double design_size, double screen_size) {
    const double scale = windowScaleP();
    return position < design_size / 2 ? position * scale : screen_size - (design_size - position) * scale;
}

}  // namespace

engine::Vec2 getScreenPos(double x, double y) {
    const engine::Renderer& screen = engine::renderer();
    return {from_nearer_edge(x, engine::design_width, screen.width),
            from_nearer_edge(y, engine::design_height, screen.height)};
}

double getFontHeight(double points) {
    return points * 96 / 72;
}

}  // namespace sablecrest
