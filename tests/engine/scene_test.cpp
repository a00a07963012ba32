/*
 * Runs a scene without a window and checks what its nodes, animations, effects and picking do.
 * Time moves through scene.update() in milliseconds, which raises animation events and ends
 * effects, while scene.render() calls the render callbacks and fills the draw list of the
 * fixture's renderer. The tests therefore update or render first and then look at the draw list,
 * the nodes or the text that callbacks gathered.
 */
#include "engine/scene.h"

#include <gtest/gtest.h>

#include "engine/platform.h"
#include "engine/renderer.h"

namespace engine {
namespace {

class SceneTest : public testing::Test {
protected:
    // Each node gets a mesh with a skeleton of its own, so an animation added to one node does not
    // touch another. The scene is declared after the platform and the renderer and so is destroyed
    // before them.
    SharedNode add(Vec3 at) {
        auto mesh = std::make_shared<Mesh>("res/model.skn");
        mesh->skeleton = std::make_shared<Skeleton>();
        return scene.add(mesh, make_matrix(translation(at)));
    }

    Platform device;
    Renderer view;
    Scene scene;
};

TEST_F(SceneTest, AnimationsRaiseTheirTagsAndTheirEnd) {
    device.files.overlay("res/a.tag", "1000 last\n0 first\n");
    device.files.overlay("res/b.tag", "400 hit\n");
    // The tag files follow the animation's path after bars and are found in its folder. The
    // missing one is passed over, and the events of the others merge by time: 0, 400, 1000.
    const auto animation = add({})->mesh->skeleton->add_animation("res/atk.san|a.tag|missing.tag|b.tag");
    std::string seen;
    animation->on_event = [&](const std::string& event) { return !(seen += event + ' ').empty(); };
    animation->on_end = [&] { seen += "end "; };
    const auto run = [&](int frames) {
        seen.clear();
        animation->play();
        for (int i = 0; i < frames; ++i) scene.update(300);
        return seen;
    };
    // Three steps reach 900 ms, short of the tag at 1000. Played backward, the tags come in
    // reverse order but the end still comes last; when looping, 1500 ms reach into the second
    // round and no end is raised.
    EXPECT_EQ(run(3), "first hit ");
    EXPECT_EQ(run(9), "first hit last end ");
    animation->backward = true;
    EXPECT_EQ(run(9), "last hit first end ");
    animation->backward = false;
    animation->loop = true;
    EXPECT_EQ(run(5), "first hit last first hit ");
}

TEST_F(SceneTest, CallbacksMayRemoveAndAddNodes) {
    // Held weakly, so that the test does not keep the node alive and expired() can tell whether
    // the scene let go of it.
    std::weak_ptr<SceneNode> first = add({});
    const auto animation = first.lock()->mesh->skeleton->add_animation("die.san");
    animation->on_end = [&] {
        first.lock()->mesh->skeleton.reset();
        first.lock()->remove();
    };
    animation->play();
    const auto second = add({10, 0, 0});
    const auto third = add({20, 0, 0});
    // The node list grows by 50 and loses two entries while it is being walked, one of them the
    // node whose callback is running. Neither removed node may be drawn afterwards.
    second->on_render = [&](double) {
        for (int i = 0; i < 50; ++i) add({});
        second->remove();
        third->remove();
    };
    scene.update(1000);
    scene.render(0);
    EXPECT_TRUE(view.draw_list.bodies().empty());
    scene.update(1);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(scene.nodes().size(), 50u);
}

TEST_F(SceneTest, PicksTheNearestOfWhatTheFlagAsksFor) {
    scene.terrain = std::make_shared<Terrain>();
    const auto far = add({0, 30, 0});
    const auto near = add({0, 0, 0});
    far->pickFlag = near->pickFlag = 2;
    // The ray runs along y and meets near before far, at y = -4, the front of a body that reaches
    // 4 from its centre. The flag is matched by bits: 3 finds a node flagged 2, but 4 does not.
    const Ray level{{0, -100, 10}, {0, 1, 0}};
    EXPECT_EQ(scene.pick(level, 2, false)->node, near);
    EXPECT_EQ(scene.pick(level, 2, false)->point, Vec3(0, -4, 10));
    EXPECT_FALSE(scene.pick(level, 4, true));

    // The corner lies within 4 on both axes but about 4.95 from the centre, so it counts when the
    // last argument is true and misses when it is false. Once logicNode is visible, the same ray
    // goes on to the ground at z = 0.
    const Ray on_corner{{3.5, 3.5, 100}, {0, 0, -1}};
    EXPECT_EQ(scene.pick(on_corner, 3, true)->node, near);
    EXPECT_FALSE(scene.pick(on_corner, 3, false));
    scene.logicNode.visible = true;
    EXPECT_EQ(scene.pick(on_corner, 3, false)->point, Vec3(3.5, 3.5, 0));
}

TEST_F(SceneTest, EffectsEndByNameOrByTimeAndKeepToTheBudget) {
    scene.particles.play("old.pfx", "ring");
    // A second effect under the same name replaces the first. The one played once is found by its
    // path and ends by itself, whereas the ring lasts until it is stopped.
    scene.particles.play("new.pfx", "ring");
    scene.particles.play_once("burst.pfx");
    view.particle_budget = 1;
    scene.render(0);
    ASSERT_EQ(view.draw_list.rings().size(), 1u);
    EXPECT_EQ(view.draw_list.rings()[0].path, "new.pfx");
    scene.update(5000);
    EXPECT_FALSE(scene.particles.find("burst.pfx"));
    EXPECT_TRUE(scene.particles.find("ring"));
    scene.particles.stop("ring");
    EXPECT_TRUE(scene.particles.effects().empty());
}

TEST(Blender, LoopsOrHoldsItsLastKey) {
    Blender blender{.to = {.u = -1, .brightness = 2}, .period = 100};
    EXPECT_EQ(blender.at(250).brightness, 2);
    blender.loop = true;
    // 250 in a period of 100 is halfway through the third round, so u is halfway from 0 to -1.
    EXPECT_EQ(blender.at(250).u, -0.5);
}

}  // namespace
}  // namespace engine
