// The fixture of tests in a world. It brings the checks of places and models with it.
#pragma once

#include "tests/support/fake_player.h"
#include "tests/support/models.h"

namespace sablecrest {

class WorldTest : public testing::Test, public FakeCity {
protected:
    static engine::SharedMatrix at(double x, double y) { return engine::make_matrix(engine::translation({x, y, 0})); }

    bool is_drawn(std::string_view path) const {
        return std::ranges::count(renderer.draw_list.bodies(), path, &engine::BodyDraw::path) > 0;
    }
};

}  // namespace sablecrest
