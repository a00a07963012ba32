/*
 * Checks how a delay becomes signal bars, and how an experience bar picks its strip, width and
 * caption.
 */
#include "code/common/status_displays.h"

#include "tests/common/ui_test.h"

namespace sablecrest {
namespace {

using engine::Clip;

TEST_F(UiTest, SignalsFallWithTheDelay) {
    // A limit belongs to the weaker signal: 199 gives 5 bars, 200 gives 4.
    for (const auto& [delay, bars] : {std::pair{199, 5}, {200, 4}, {400, 3}, {650, 2}, {5000, 1}}) {
        EXPECT_EQ(getSignalStrength(1000, 1000 + delay), bars);
    }
}

TEST_F(UiTest, TheExperienceBarIsNeverOverfull) {
    Clip& bar = clip.attach("ExpBarMC", "bar", 0);
    user.peak = {.level = 3, .nextExp = 200};
    refresh_expjindutiao(bar);
    set_state("{pinfo = {exp = 50}}");
    refresh_expjindutiao(bar);
    EXPECT_EQ(bar["expl"].width(), bar["expbg"].width() / 4);

    // The 50 points now exceed the 40 needed and are capped in both width and caption; the flag
    // moves the display to expl2.
    user.peak = {.level = 3, .nextExp = 40, .is_dianfengdengji = true};
    refresh_expjindutiao(bar);
    pop_expinfo(bar);
    EXPECT_FALSE(bar["expl"].visible());
    EXPECT_EQ(bar["expl2"].width(), bar["expbg"].width());
    EXPECT_EQ(bar.field("info").text(), "巅峰3级  经验:40/40");
}

}  // namespace
}  // namespace sablecrest
