/*
 * Sends one agent over a ground of 100 by 100, checking which goals are refused and how far each
 * walk gets.
 */
#include "engine/navigation.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Navigation, WalksStraightAndStaysOnTheGround) {
    const PathFinder finder{.ground = {0, 0, 100, 100}};
    NavAgent agent;
    agent.place(finder, {0, 0});
    EXPECT_FALSE(agent.find_path(finder, {101, 0}));
    EXPECT_FALSE(agent.find_path(finder, {NAN, 0}));
    ASSERT_TRUE(agent.find_path(finder, {30, 40}));
    // The path is 50 long, so 25 is halfway; 99 overshoots and ends at the goal.
    EXPECT_EQ(agent.walk(25), Vec2(15, 20));
    EXPECT_EQ(agent.walk(99), Vec2(30, 40));
    EXPECT_FALSE(agent.goal());
    agent.slide_towards(finder, {500, 40});
    EXPECT_EQ(agent.walk(999), Vec2(100, 40));
}

}  // namespace
}  // namespace engine
