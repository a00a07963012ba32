/*
 * Checks how a matrix spreads its changes over time, how the view maps points to the screen and
 * back, and what a draw list takes in and keeps.
 */
#include "engine/renderer.h"

#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Matrix, SpreadsMovesAndTurnsOverTheirTime) {
    Matrix3D matrix(scaling(2));
    matrix.move_by({10, 0, 0}, 100);
    matrix.face_to({0, -1, 0}, {1, 0, 0}, 200);
    matrix.advance(50);
    EXPECT_EQ(matrix.translation(), Vec3(5, 0, 0));
    // Half of the first move is still due here, and both must finish: 5 + 5 along x, 8 along y.
    matrix.move_by({0, 8, 0}, 100);
    matrix.advance(500);
    EXPECT_EQ(matrix.translation(), Vec3(10, 8, 0));
    EXPECT_NEAR((matrix.rotation() * Vec3(0, -1, 0)).x, 1, 1e-9);
    EXPECT_NEAR(scaling_of(matrix.local).x, 2, 1e-9);

    matrix.move_by({10, 0, 0}, 100);
    // Setting the place drops the move still due, or x would end at 11.
    matrix.set_translation({1, 2, 3});
    matrix.advance(100);
    EXPECT_EQ(matrix.translation(), Vec3(1, 2, 3));
}

TEST(Renderer, ProjectsAndCastsRaysThroughTheSamePoints) {
    Renderer view;
    view.camera->place({0, -100, 0}, {0, 0, 0});
    view.camera->set_fov(std::numbers::pi / 2);
    const Vec2 point = view.project({50, 0, 100});
    // At depth 100 this quarter-turn view reaches 100 up, so the point lies on the top edge, y 0;
    // 50 aside is half of that, 160 from the centre.
    EXPECT_NEAR(point.x, 568 + 160, 1e-9);
    EXPECT_NEAR(point.y, 0, 1e-9);
    const Ray ray = view.ray_through(point);
    // The point is 150 from the camera, the root of 50² + 100² + 100², so the direction must have
    // length 1.
    EXPECT_NEAR(glm::distance(ray.origin + ray.direction * 150.0, Vec3(50, 0, 100)), 0, 1e-9);
    EXPECT_LT(view.project({0, -200, 0}).x, -1000);
}

TEST(Renderer, DrawsOnlyWhatIsInView) {
    Renderer view;
    view.draw_ground(0);
    view.draw_body("seen", Mat4(1), 4, 20);
    view.draw_body("aside", translation({900, 0, 0}), 4, 20);
    view.draw_body("behind", translation({0, -900, 0}), 4, 20);
    EXPECT_FALSE(view.draw_list.ground().empty());
    ASSERT_EQ(view.draw_list.bodies().size(), 1u);
    EXPECT_LT(view.draw_list.bodies()[0].head.y, view.draw_list.bodies()[0].foot.y);
}

TEST(DrawList, KeepsItsOwnCopyOfEveryText) {
    DrawList list;
    for (int frame = 0; frame < 2; ++frame) {
        list.clear();
        // Each string dies with its statement, so the first text read back after the later ones
        // must be a copy that they left alone.
        for (char letter = 'a'; letter <= 'e'; ++letter) list.add(TextDraw{.text = std::string(20000, letter)});
        list.add(TextDraw{.text = std::string(50000, 'z')});
        EXPECT_EQ(list.texts().front().text, std::string(20000, 'a'));
        EXPECT_EQ(list.texts().back().text, std::string(50000, 'z'));
    }
}

}  // namespace
}  // namespace engine
