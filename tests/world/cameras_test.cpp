/*
 * Checks the camera that follows the player, the scripted offsets and shakes laid over it, and
 * mouse control. The fixture gives CameraBase a camera of its own; step_to then moves the player
 * and runs one 16 ms update, so expected positions follow from the number of steps. The look point
 * is 10 above the player, and the eye keeps the offset the camera had when it was handed over.
 * Damping differs by world name, so tests switch between "field" and "city".
 */
#include "code/world/camera.h"
#include "code/world/camerabase.h"
#include "code/world/cameracontrol.h"
#include "tests/support/world_test.h"

namespace sablecrest {
namespace {

class CamerasTest : public WorldTest {
protected:
    CamerasTest() {
        world.iname = "field";
        // Must come before setCamera, which takes the offset (0, -40, 30) from it. Its length of
        // 50 is the starting radius.
        view->place({0, -40, 30}, {0, 0, 0});
        CameraBase->setCamera(view);
        CameraBase->update(16);
    }

    void step_to(double x, double y, double z) {
        me->setPos(x, y, z);
        CameraBase->update(16);
    }

    const std::shared_ptr<engine::Camera> view = std::make_shared<engine::Camera>();
};

TEST_F(CamerasTest, TheLookPointTrailsExceptInTheCity) {
    step_to(8, 0, 0);
    // Outside the city the look point covers half the way, 4 of 8, while the eye moves the full 8.
    EXPECT_TRUE(is_at(renderer.camera->look(), {4, 0, 10}));
    EXPECT_TRUE(is_at(view->eye(), {8, -40, 40}));
    world.iname = "city";
    CameraBase->setDampingEye(true);
    step_to(50, 0, 0);
    EXPECT_TRUE(is_at(view->look(), {50, 0, 10}));
    // The city switches eye damping off even though it was just requested.
    EXPECT_FALSE(CameraBase->getDampingEye());
}

TEST_F(CamerasTest, InTheCityFollowDampingEndsOnItsFirstFrameAndSetCameraRestoresTheLook) {
    world.iname = "city";
    CameraBase->setFloowDamping(true, 0, 0.1);
    step_to(10, 20, 5);
    EXPECT_EQ(view->look(), engine::Vec3(10, 20, 15));
    EXPECT_FALSE(CameraBase->getForceDampingEye());

    CameraBase->set_look(20);
    // Handing the camera over again resets the look height from 20 to 10, so the player's height
    // of 5 gives 15.
    CameraBase->setCamera(view);
    step_to(10, 20, 5);
    EXPECT_EQ(view->look(), engine::Vec3(10, 20, 15));
}

TEST_F(CamerasTest, EyeDampingEndsWhenItHasCaughtUp) {
    CameraBase->setDampingEye(true);
    step_to(3, 0, 0);
    EXPECT_TRUE(CameraBase->getDampingEye());
    step_to(3, 0, 0);
    // Each step halves the gap: 3 becomes 1.5 and then 0.75, which puts the eye at 2.25. That gap
    // is small enough to end the damping.
    EXPECT_TRUE(is_at(view->eye(), {2.25, -40, 40}));
    EXPECT_FALSE(CameraBase->getDampingEye());
}

TEST_F(CamerasTest, FollowDampingNeedsAllThreeCoordinatesToDiffer) {
    CameraBase->setFloowDamping(true, 0, 0.5);
    // The player's height is unchanged, so the look point jumps the whole way.
    step_to(10, 10, 0);
    EXPECT_TRUE(is_at(view->look(), {10, 10, 10}));
    // Now x, y and z all change, and the look point goes halfway from 10 to 20.
    step_to(20, 20, 10);
    EXPECT_TRUE(is_at(view->look(), {15, 15, 15}));
    EXPECT_TRUE(CameraBase->getForceDampingEye());
    step_to(20, 20, 10);
    EXPECT_FALSE(CameraBase->getForceDampingEye());
    CameraBase->setFloowDamping(true, 0, 0.5);
    CameraBase->setFloowDamping(false);
    EXPECT_FALSE(CameraBase->getForceDampingEye());
}

TEST_F(CamerasTest, ZoomsAndDragsKeepTheirBounds) {
    CameraBase->moveRadius(10, 500);
    CameraBase->update(16);
    // The zoom is spread over its time: 10 × 16 / 500 = 0.32 on top of 50.
    EXPECT_NEAR(view->radius(), 50.32, 1e-9);
    // Together with the first update this makes 656 ms, more than the zoom's 500, and the radius
    // must stop at exactly 60.
    for (int i = 0; i < 40; ++i) CameraBase->update(16);
    EXPECT_EQ(CameraBase->getRPT().r, 60);
    EXPECT_EQ(CameraBase->deltar(2), 20);
    EXPECT_EQ(CameraBase->deltar(2, 10, true), 0);
    EXPECT_EQ(CameraBase->getRPT().r, 70);
    for (const double no_time : {0.0, -500.0}) {
        CameraBase->moveRadius(5, no_time);
        CameraBase->update(16);
        // A further update without time must not add the 5 again.
        CameraBase->update(0);
        EXPECT_EQ(CameraBase->getRPT().r, 75) << "a zoom without a positive time is done at once";
        // Restores the radius so that the second round starts from 70 too.
        CameraBase->setRPT(70, CameraBase->getRPT().phi, CameraBase->getRPT().theta);
    }

    const double theta = CameraBase->getRPT().theta;
    // The limits count from the starting angle, not the current one: after +0.3 the opposite drag
    // ends at -0.2. A negative drag raises theta.
    CameraBase->deltax(-1e6, 0.3, -0.2);
    EXPECT_EQ(CameraBase->getRPT().theta, theta + 0.3);
    CameraBase->deltax(1e6, 0.3, -0.2);
    EXPECT_EQ(CameraBase->getRPT().theta, theta - 0.2);
    CameraBase->deltax(5);
    EXPECT_EQ(CameraBase->getRPT().theta, theta);
}

TEST_F(CamerasTest, ShakesAndBlursPass) {
    frame();
    // Measured before the shake, as the reference for both the movement and the return to rest.
    const engine::Vec2 still = renderer.project({0, 0, 11});
    CameraBase->radialblur(*me);
    CameraBase->shake();
    frame(100);
    EXPECT_NE(renderer.project({0, 0, 11}), still);
    ASSERT_EQ(renderer.draw_list.blurs().size(), 1u);
    const engine::BlurDraw& blur = renderer.draw_list.blurs()[0];
    // The blur is centred on the unshaken point.
    EXPECT_EQ(blur.centre, still);
    EXPECT_EQ(blur.radius, 105);
    EXPECT_EQ(blur.strength, 4);
    EXPECT_DOUBLE_EQ(blur.share, 0.8);
    // After 500 ms in total both effects must be over.
    frame(400);
    EXPECT_EQ(renderer.project({0, 0, 11}), still);
    EXPECT_TRUE(renderer.draw_list.blurs().empty());
}

TEST_F(CamerasTest, AScriptedOffsetIsTakenBack) {
    Camera->setCameraP(5, 0, -4);
    // Offsets add up: -4 and -6 give -10.
    Camera->setCameraP(0, 0, -6);
    Camera->stopAnima();
    Camera->stopAnima();
    ASSERT_EQ(Camera->goBackCameras.size(), 1u);
    EXPECT_EQ(Camera->goBackCameras[0].offset, engine::Vec3(5, 0, -10));
    // The way back is stored per millisecond: 5 / 500 = 0.01 and -10 / 500 = -0.02. The second
    // stop adds no further entry.
    EXPECT_TRUE(is_at(Camera->goBackCameras[0].change, {0.01, 0, -0.02}));
    EXPECT_EQ(Camera->goBackCameras[0].t, 500);
    EXPECT_FALSE(Camera->playCameraP);

    Camera->setCameraP(5, 0, 0);
    // Cancels the move before it, so the sum is zero and the list keeps just its earlier entry.
    Camera->setCameraP(-5, 0, 0);
    Camera->stopAnima();
    EXPECT_EQ(Camera->goBackCameras.size(), 1u) << "no move takes back an offset of nothing";
    EXPECT_FALSE(Camera->playCameraP);
}

TEST_F(CamerasTest, TheMouseOrbitsPansAndZooms) {
    start_camera_control();
    EXPECT_FALSE(me->isMoveCamera);
    engine::Input& mouse = platform.input;
    // Sets the starting point, so that the drag is measured from here.
    mouse.move_to(100, 100);
    mouse.press(engine::MouseButton::left);
    mouse.move_to(120, 200);
    EXPECT_TRUE(is_at(view->look(), {1, 3, 10}));

    // Read after the pan, so the check below covers only the orbit.
    const double phi = view->phi(), theta = view->theta();
    mouse.press(engine::MouseButton::right);
    mouse.move_to(140, 160);
    // Two notches bring the radius from 50 to 40.
    mouse.turn_wheel(2);
    EXPECT_TRUE(is_at({view->radius(), view->phi(), view->theta()}, {40, phi + 0.1, theta - 0.2}));
}

}  // namespace
}  // namespace sablecrest
