/*
 * Checks named timers on a queue whose time moves only when advance() is called. Timers repeat
 * until they are stopped, restarted or destroyed, and a callback may do that to its own timer.
 */
#include "engine/timers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Timers, FireInDueOrderAndRepeatUntilStopped) {
    TimerQueue queue;
    Timer timer(queue);
    std::string fired;
    timer.start("slow", 30, [&] { fired += 's'; });
    timer.start("fast", 20, [&] { fired += 'f'; });
    queue.advance(19);
    EXPECT_EQ(fired, "");
    EXPECT_FALSE(queue.any_due());
    queue.advance(11);
    EXPECT_EQ(fired, "fs");
    timer.stop("slow");
    queue.advance(10);
    // After 40 ms the fast timer has fired twice; a jump of 1000 adds one more, not one for each
    // interval missed.
    queue.advance(1000);
    EXPECT_EQ(fired, "fsff");
    timer.start("at once", 0, [] {});
    EXPECT_TRUE(queue.any_due());
}

TEST(Timers, ACallbackMayRestartOrDestroyItsTimer) {
    TimerQueue queue;
    auto timer = std::make_unique<Timer>(queue);
    int fired = 0;
    timer->start("once", 0, [&] {
        ++fired;
        // Restarting under the same name replaces the callback that is running, and the new one
        // waits for the next advance although its delay is 0. That one destroys its timer and then
        // still uses a captured reference, so the function must live until it returns.
        timer->start("once", 0, [&] {
            timer.reset();
            ++fired;
        });
    });
    queue.advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(queue.running(), 1u);
    queue.advance(1);
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(queue.running(), 0u);
}

}  // namespace
}  // namespace engine
