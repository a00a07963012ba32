/*
 * Drives one HudTimer through the fixture's simulated time: a one-shot callback fires once, and
 * arming the timer again, from either mode, drops what was still pending.
 */
#include "code/hud/groups/hud_timer.h"

#include <gmock/gmock.h>

#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

using HudTimerTest = ClientTest;
using testing::ElementsAre;

TEST_F(HudTimerTest, FiresOnceAndARestartReplacesWhatRan) {
    HudTimer timer;
    std::vector<int> fired;
    timer.once_after(300, [&] { fired.push_back(1); });
    advance(299);
    EXPECT_TRUE(fired.empty());
    for (int frame = 0; frame < 5; ++frame) advance(300);
    EXPECT_THAT(fired, ElementsAre(1));

    timer.once_after(300, [&] { fired.push_back(2); });
    advance(200);
    // Armed at 200 ms, this is due at 500. The check at 400 lies past the 300 at which the
    // replaced callback was due.
    timer.once_after(300, [&] { fired.push_back(3); });
    advance(200);
    EXPECT_THAT(fired, ElementsAre(1)) << "the restart counts from itself";
    for (int frame = 0; frame < 5; ++frame) advance(300);
    EXPECT_THAT(fired, ElementsAre(1, 3));

    // The five seconds after the switch add no tick.
    int ticks = 0;
    timer.every_second([&] { ++ticks; });
    advance(1000);
    timer.once_after(300, [&] { fired.push_back(4); });
    for (int frame = 0; frame < 5; ++frame) advance(1000);
    EXPECT_EQ(ticks, 1);
    EXPECT_THAT(fired, ElementsAre(1, 3, 4));
    EXPECT_EQ(mainui->timer_count(), 1u) << "one timer, restarted in place";
}

}  // namespace
}  // namespace sablecrest
