/*
 * Checks that screen points scale from their own side and that HUD offsets clear a notch.
 */
#include "code/common/screen.h"

#include "tests/common/ui_test.h"

namespace sablecrest {
namespace {

TEST_F(UiTest, ScreenPointsKeepToTheirCorner) {
    renderer.width = 3000;
    renderer.height = 1280;
    // The points double; from 568 on, x is measured from the right edge, 3000 - 1136 = 1864.
    EXPECT_EQ(getScreenPos(567, 319), engine::Vec2(1134, 638));
    EXPECT_EQ(getScreenPos(568, 320), engine::Vec2(3000 - 1136, 640));
}

TEST_F(UiTest, HudEdgesKeepClearOfTheNotch) {
    EXPECT_EQ(sx(10, "l"), 10);
    platform.device.notched = true;
    EXPECT_EQ(std::pair(sx(10, "l"), sx(10, "r")), std::pair(98.0, -78.0));
}

}  // namespace
}  // namespace sablecrest
