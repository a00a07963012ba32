/*
 * Checks how the actors of a world move, show and go: players, chests, carts, hazards, guild
 * relics and bullets. Each test starts with a new city that holds only the own player, id 1, at
 * the origin; it adds actors, moves time with frame, and reads the world, the draw list and the
 * logs of the fake services. A frame clears the draw list, so checks of it concern the last frame
 * alone. Many expected places follow from the sum of the frame times before them, so changing one
 * time shifts the later numbers.
 */
#include "code/common/surface_effects.h"
#include "code/common/world_helpers.h"
#include "code/config/names.h"
#include "code/services/render_settings.h"
#include "code/world/baoxiang.h"
#include "code/world/biaoche.h"
#include "code/world/blob.h"
#include "code/world/bullet.h"
#include "code/world/club_actors.h"
#include "code/world/clubholy.h"
#include "tests/support/world_test.h"

namespace sablecrest {
namespace {

using engine::Vec3;

class ActorsTest : public WorldTest {
protected:
    Baoxiang& add_chest(ActorId id, double x) {
        auto chest = std::make_unique<Baoxiang>();
        // The id is set before add_ant takes the chest, and init comes before it too; a bullet, in
        // contrast, joins the world first and is set up after.
        chest->bid = id;
        chest->init("res/chest", at(x, 0));
        return world.add_ant(std::move(chest));
    }

    Bullet& shoot(const Shot& shot) {
        Bullet& bullet = world.addChild(std::make_unique<Bullet>());
        bullet.init(world, shot);
        return bullet;
    }

    // Takes the world matrix, which includes what the bullet hangs from, where mat->local has its
    // own offset alone.
    static Vec3 place_of(const Bullet& bullet) { return engine::translation_of(bullet.mat->world()); }
    static Vec3 facing_of(const Ant& ant) { return getObjectDirection(ant.matrix()->rotation()); }
};

TEST_F(ActorsTest, TheCountdownRemovesAllButPlayers) {
    add_chest(2, 0).removeMe();
    Baoxiang& spared = add_chest(3, 0);
    spared.removeMe(100);
    // The 0 calls off the countdown of 100 ms: this chest is still there after 2000 ms.
    spared.removeMe(0);
    me->removeMe(100);
    // A countdown without a time ends after 1500 ms and by 2000: chest 2 is there after three
    // frames and gone after the fourth.
    for (int i = 0; i < 3; ++i) frame(500);
    EXPECT_TRUE(world.ants.find(2));
    frame(500);
    EXPECT_FALSE(world.ants.find(2));
    // What is left is the spared chest and the own player, which stays although its 100 ms are
    // long over.
    EXPECT_EQ(world.ants.all().size(), 2u);
    EXPECT_EQ(world.scene.nodes().size(), 2u);
    EXPECT_EQ(main_ui.removed_marks, std::vector<Value>{2});

    FakePlayer& pet = add_player(4, 0, 0);
    // The same class with this iname does go, so being a FakePlayer is not what spares an actor.
    // The hook checks that the countdown comes before the update within a frame.
    pet.iname = "pet";
    pet.removeMe(500);
    pet.on_update = [] { ADD_FAILURE() << "an actor was updated after its countdown removed it"; };
    frame(500);
    EXPECT_FALSE(world.ants.find(4));
}

TEST_F(ActorsTest, AnyActorMayBeRemovedOrAddedDuringTheWalk) {
    FakePlayer& second = add_player(2, 0, 0);
    FakePlayer& third = add_player(3, 0, 0);
    const Ref<FakePlayer> watched(&second);
    third.on_update = [] { ADD_FAILURE() << "a removed actor was updated"; };
    second.on_update = [&] {
        // The walk is at actor 2 here, so this removes one actor already passed, the current one
        // and one still to come, and then adds thirty more, ids 10 to 39. A walk over plain
        // iterators into a growing container could break.
        for (const ActorId id : {1, 2, 3}) world.remove_ant(id);
        for (ActorId id = 10; id < 40; ++id) add_chest(id, 0);
        // The actor has just been removed, yet its board is used: a removed actor must live at
        // least until its own update returns.
        second.board().set_showQipao("still here");
    };
    frame();
    frame();
    EXPECT_FALSE(watched || world.me);
    EXPECT_EQ(world.ants.all().size(), 30u);
    EXPECT_EQ(boardLayer->clip.child_count(), 0u);
}

TEST_F(ActorsTest, CullingIsPlanarAndEndsAt150) {
    // Exactly 150 from the own player is already too far.
    FakePlayer& peer = add_player(2, 150, 0);
    frame();
    EXPECT_FALSE(peer.isdwnode);
    // At 149.9 it shows despite the height of 500, since only x and y count; the distance in space
    // would be about 522.
    peer.setPos(149.9, 0, 500);
    frame();
    ASSERT_TRUE(peer.isdwnode);
    EXPECT_TRUE(is_at(peer.sceneNode->transform->translation(), {149.9, 0, 500}));

    bool arrived = false;
    peer.findWay({400, 0}, [&] { arrived = true; });
    // At 10 units a second, the pace in the next test, 100 ms take the peer from 149.9 to about
    // 150.9. Being culled ends the walk without its callback.
    frame(100);
    frame(100);
    EXPECT_TRUE(peer.sceneNode->is_removed() && peer.board().pause);
    EXPECT_EQ(peer.stateMachine.currentState()->name, "std");
    EXPECT_FALSE(arrived);
    peer.ismustshowme = true;
    frame();
    EXPECT_FALSE(peer.sceneNode->is_removed());
}

TEST_F(ActorsTest, AWalkEndsOnceAndItsCallbackMayRemoveTheWalker) {
    FakePlayer& peer = add_player(2, 0, 0);
    ASSERT_TRUE(peer.findWay({20, 0}, [&] { peer.remove(); }));
    // One second covers 10 of the 20 units; the next 1500 ms would cover 15, so the walk ends in
    // that frame and the callback removes the walker in the middle of its own update.
    frame(1000);
    EXPECT_TRUE(is_at(peer.pos, {10, 0, 0}));
    EXPECT_TRUE(is_at(facing_of(peer), {1, 0, 0}));
    EXPECT_TRUE(peer.getAnima("run")->is_playing() && !peer.getAnima("std")->is_playing());
    frame(1500);
    EXPECT_FALSE(world.ants.find(2));

    int arrivals = 0;
    world.pathFinder.ground = {-50, -50, 50, 50};
    // The goal lies outside the ground, which ends at 50, so findWay refuses it. findMove takes
    // the same goal but stops at the edge.
    EXPECT_FALSE(me->findWay({60, 0}, [&] { ++arrivals; }));
    me->isFaceTo = true;
    me->faceData = engine::make_matrix(engine::rotation_z(std::numbers::pi));
    me->findMove({60, 0});
    frame(9000);
    // Asks for the end of the walk once more, after it has ended: the callback must still have
    // counted only one arrival.
    me->runOverFun();
    frame(200);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(is_at(me->pos, {50, 0, 0}));
    // The facing comes from the half turn in faceData, not from the walk along x.
    EXPECT_TRUE(is_at(facing_of(*me), {0, 1, 0}));
}

TEST_F(ActorsTest, TheOwnActorMountsBeforeItWalksAndAPassengerStays) {
    me->setHorse(400001, false);
    // The fake's setHorse leaves the actor riding, so this makes it one that has a mount but is
    // not on it.
    me->isriding = false;
    EXPECT_TRUE(me->findWay({9, 9}));
    me->isDuoRenRiding = true;
    EXPECT_FALSE(me->findWay({9, 9}));
    // The single ride is from the first findWay; the one refused to a passenger adds none.
    EXPECT_EQ(user.rides, 1);
}

TEST_F(ActorsTest, TurnsOnlyTowardsAnotherCell) {
    me->setPos(10.2, 5.9);
    // Both points lie in cell 10, 5, so the facing stays; x = 11 begins the next cell and turns
    // the actor.
    me->faceToPos(10.8, 5.1);
    EXPECT_TRUE(is_at(facing_of(*me), modelFace));
    me->faceToPos(11, 5.9);
    EXPECT_TRUE(is_at(facing_of(*me), {1, 0, 0}));
}

TEST_F(ActorsTest, AGlideWithoutAPositiveTimeTakes200Milliseconds) {
    // The first frame comes before the glides because the checks read the scene node.
    frame();
    for (const std::optional<double> t : {std::optional<double>(), {0}, {-5}}) {
        const double from = me->pos.x, to = from + 40;
        t ? me->piaoGuoQu(to, 0, *t) : me->piaoGuoQu(to, 0);
        // The actor's own place jumps to the goal at once and only the drawn node glides: 20 of 40
        // units after 100 ms, all 40 after 200.
        EXPECT_EQ(me->pos.x, to);
        frame(100);
        EXPECT_TRUE(is_at(me->sceneNode->transform->translation(), {from + 20, 0, 0})) << t.value_or(200);
        frame(100);
        EXPECT_TRUE(is_at(me->sceneNode->transform->translation(), {to, 0, 0})) << t.value_or(200);
    }
}

TEST_F(ActorsTest, HpIsDeathOnlyWhenSetAndMovesTheBarOnlyWithAMaximum) {
    FakePlayer& peer = add_player(2, 0, 0);
    frame();
    EXPECT_FALSE(peer.isDead());
    // Without hpmax the value is stored, but there is nothing to measure it against, so no bar is
    // drawn.
    peer.modify("hp", 50);
    EXPECT_EQ(peer.hp, 50);
    EXPECT_FALSE(peer.isDead());
    frame();
    EXPECT_TRUE(renderer.draw_list.images().empty()) << "no bar without hpmax";
    peer.hpmax = 200;
    peer.modify("hp", 0);
    EXPECT_TRUE(peer.isDead());
    peer.modify("hp", 100);
    frame();
    ASSERT_EQ(renderer.draw_list.images().size(), 2u);
    // The second image is the fill; 52 is its width at 100 of 200, half the bar.
    EXPECT_NEAR(renderer.draw_list.images()[1].target.width(), 52, 1e-9);
}

TEST_F(ActorsTest, ATimedFollowTracksTheGlidingModel) {
    frame();
    me->needUpdateMat = {{.mat = engine::make_matrix(), .scale = 2, .ignorerotation = true}};
    // A time of -5 gives the glide 200 ms, as shown above.
    me->piaoGuoQu(40, 0, -5);
    EXPECT_TRUE(is_at(me->pos, {40, 0, 0}));
    // From here the actor's place follows the gliding model instead of staying at the goal: after
    // 50 of 200 ms it is at 10 of 40.
    me->updataPos(200, {40, 0});
    frame(50);
    EXPECT_TRUE(is_at(me->pos, {10, 0, 0}));
    // The scale applies before the move, so it does not stretch the offset, and no rotation
    // enters.
    EXPECT_EQ(me->needUpdateMat[0].mat->local, engine::translation(me->pos) * engine::scaling(2));
    frame(150);
    EXPECT_TRUE(is_at(me->sceneNode->transform->translation(), {40, 0, 0}));
    EXPECT_EQ(me->lastpos, engine::Vec2(40, 0));
}

TEST_F(ActorsTest, DarknessHidesEffectsAndTellsTheOwnPlayerOnce) {
    FakePlayer& immune = add_player(2, 0, 0);
    immune.iswearall = true;
    world.chk_darking = world.isHidePfx = true;
    frame();
    // The second frame in the same state would add a second toast if the change were not told just
    // once.
    frame();
    EXPECT_FALSE(me->getPP()->visible || me->mesh->sub_meshes()[0]->blender);
    EXPECT_TRUE(immune.getPP()->visible);
    // isHidePfx is still true, so this flag has to win over it.
    world.isnotHidePfx = true;
    frame();
    frame();
    EXPECT_TRUE(me->getPP()->visible && me->mesh->sub_meshes()[0]->blender);
    EXPECT_EQ(tips.toasts, (Log{"Danger: 黑暗之神灭降世，昏天黑地，特效皆隐！", "Danger: 光明再临，扫除无尽之黑暗!"}));
}

TEST_F(ActorsTest, AChestIsPickedAndOutlinedOnlyAsTheTarget) {
    Baoxiang& chest = add_chest(2, 40);
    frame();
    EXPECT_FALSE(renderer.draw_list.bodies().back().outline);
    // The chest can be picked before it is the target; only the outline waits for chestID to
    // match.
    const auto picked = pickFunc(renderer.project({40, 0, 5}), 2);
    ASSERT_TRUE(picked);
    EXPECT_EQ(info(*picked->node).pickWho, "baoxiang");
    EXPECT_EQ(info(*picked->node).bid, 2);
    world.chestID = chest.chestid = 7;
    frame();
    EXPECT_EQ(renderer.draw_list.bodies().back().outline, 0xFF00FF00);
    // The outline must be reset after the chest's draw, or it would pass to whatever is drawn
    // next.
    EXPECT_FALSE(renderer.outline);
}

TEST_F(ActorsTest, AChestsAnimationEventsEndWithTheChest) {
    Baoxiang& chest = add_chest(2, 0);
    frame();
    chest.playOpen();
    // This shared pointer keeps the animation alive after the chest, so that an event can still be
    // sent to it below.
    const engine::SharedAnimation open = chest.openAnima;
    EXPECT_EQ(open->path, "res/chest_open.san");
    EXPECT_FALSE(open->on_event("unknown"));
    // Both tags fall within the one frame of 500 ms. The first handler removes the chest, so the
    // second must not run. The tag "loot" finds its handler under "af_loot".
    open->tags = {{100, "loot"}, {110, "loot"}};
    int loots = 0;
    chest.handlers["af_loot"] = [&] {
        ++loots;
        chest.remove();
    };
    frame(500);
    frame();
    EXPECT_FALSE(open->on_event("loot"));
    EXPECT_EQ(loots, 1);
}

TEST_F(ActorsTest, ACartShowsItsBoardJustWhenItIsDrawn) {
    // Each pair is the selected number and the number that ends the model's name. The team is one
    // less than the first, so only the first cart has team 0, the own one, as its fill shows.
    for (const auto& [selected, variant] : {std::pair{1, 2}, {2, 3}, {3, 1}}) {
        auto made = std::make_unique<Biaoche>(200);
        made->team = selected - 1;
        made->init(2, at(100, 0), selected);
        Biaoche& cart = world.add_ant(std::move(made));
        cart.modify("hp", 100);
        frame();
        EXPECT_TRUE(is_drawn(concat("res/huanjing/object/model_21000_", variant, ".skn")));
        EXPECT_EQ(cart.getAnima("std")->path, "res/huanjing/object/model_21000_std.san");
        const engine::ImageDraw fill = renderer.draw_list.images().at(1);
        EXPECT_NEAR(fill.target.width(), 52, 1e-9);
        EXPECT_EQ(fill.source.x1, selected == 1 ? 105 : 0) << "green for the own team";
        // A cart is culled from 150 on, as a player is, and its board must go with it.
        cart.setPos(150, 0);
        frame();
        EXPECT_TRUE(renderer.draw_list.images().empty());
        EXPECT_FALSE(cart.sceneNode->visible || cart.board().getswf()->visible());
    }
}

TEST_F(ActorsTest, AHazardStandsInItsRingAndExplodes) {
    cfg_skilltag.publish(parse("{[10889] = {a = {{r = 30}, {r = 50}, {}}}}"));
    world.add_ant(std::make_unique<Blob>(7, 0, 0));
    // It has the id of the hazard before it and replaces it. Both rings would be named "blob_7",
    // so the end of the old hazard must not remove the new ring.
    Blob& blob = world.add_ant(std::make_unique<Blob>(7, 20, 30));
    frame(1000);
    ASSERT_TRUE(world.scene.particles.find("blob_7")) << "the replaced hazard took the new one's ring";
    EXPECT_TRUE(is_drawn("res/huanjing/object/model_30060.skn"));
    EXPECT_TRUE(is_at(engine::scaling_of(world.scene.particles.find("blob_7")->transform->local), {15, 15, 1.5}));
    blob.remove();
    // The ring is gone and only the explosion is left.
    EXPECT_EQ(effects_of(world.scene.particles), Log{"model_30060_baozha.pfx"});
}

TEST_F(ActorsTest, GuildLandmarksAndRelics) {
    for (const bool lit : {false, true}) {
        ClubFire& fire = world.addChild(std::make_unique<ClubFire>(lit));
        fire.init(at(0, 0));
        EXPECT_EQ(fire.mesh->path, lit ? "model_30072.msh" : "model_30067.msh");
    }
    ClubShenqi& artifact = world.addChild(std::make_unique<ClubShenqi>(250017));
    artifact.init(at(0, 200));
    world.addChild(std::make_unique<ClubShenqi>(5)).init(at(0, 0));
    frame();
    EXPECT_EQ(std::ranges::count(renderer.draw_list.bodies(), true, &engine::BodyDraw::lit), 3);
    EXPECT_EQ(artifact.board().hhh, 25);
    EXPECT_EQ(artifact.board().getswf()->field("text1").text(), "公会神器");
    EXPECT_TRUE(artifact.getSkeleton()->animation("res/zhujue/model_350001.san"));

    ClubHoly relic;
    relic.init(*me, 250017);
    // The relic's id is its owner's, 1, followed by 250017.
    EXPECT_EQ(relic.bid, "1250017");
    EXPECT_TRUE(relic.mesh->skeleton->animation("res/zhujue/model_350002.san"));
    relic.addMesh(*me->mesh, 250017, "tail");
    EXPECT_FALSE(me->mesh->sub_mesh("clubholy"));
    relic.addMesh(*me->mesh, 250017);
    EXPECT_TRUE(is_at(engine::scaling_of(*me->mesh->sub_mesh("clubholy")->skeleton->root_binding), Vec3(0.6)));
    // Setting it up again with an id that gives no mesh must drop the old one, and addMesh must
    // cope with having none.
    relic.init(*me, 5);
    relic.addMesh(*me->mesh, 5);
    EXPECT_FALSE(relic.mesh);
}

TEST_F(ActorsTest, AFixedBulletLiesAlongItsDirectionAndLeavesItsRemovalEffect) {
    Bullet& bullet = shoot({.id = 102430101, .bid = 5, .pos0 = {10, 20}, .dir0 = {1, 0}});
    bullet.debug_pos(0, 0);
    LSETTING.DRAW_CIRCLE = true;
    frame();
    EXPECT_EQ(renderer.draw_list.rings().at(0).colour, 0xFFFF0000);
    // The place is 100 along dir0 from pos0: 10 + 100 = 110.
    EXPECT_TRUE(is_at(place_of(bullet), {110, 20, 0}));
    EXPECT_EQ(world.scene.particles.find("bullet5")->path, "shenji_skill4_chixuqiu_lan.pfx");
    bullet.remove();
    EXPECT_EQ(effects_of(world.scene.particles), Log{"shenji_skill4_bao_lan.pfx"});
    EXPECT_TRUE(is_at(world.scene.particles.effects().at(0).transform->translation(), {110, 20, 0}));

    const auto add_bullet = [](int id, std::string_view literal) {
        cfg_bullet.publish(with(cfg_bullet, {{id, parse(literal)}}));
    };
    add_bullet(7, "{move = {0, -100}, pfx = 'fire', pfx_scale = {2, 2, 1}}");  // none ships
    const Bullet& scaled = shoot({.id = 7, .pos0 = {3, 4}});
    frame();
    // Scaling comes first, so the move stays -100 and the place is 4 - 100 = -96; the other order
    // would double it to -200.
    EXPECT_EQ(scaled.mat->local, engine::translation({0, -100, 0}) * engine::scaling({2, 2, 1}));
    EXPECT_TRUE(is_at(place_of(scaled), {3, -96, 0})) << "a shot along -y is not turned";
    add_bullet(8, "{move = {0, 0}, pfx = 'fire'}");
    // A move of zero length has no direction to turn by, and must still give pos0.
    EXPECT_TRUE(is_at(place_of(shoot({.id = 8, .pos0 = {3, 4}, .dir0 = {1, 0}})), {3, 4, 0}));
}

TEST_F(ActorsTest, AFollowingBulletMovesWithItsShooterAndOutlivesIt) {
    FakePlayer& shooter = add_player(2, 0, 0);
    Bullet& bullet = shoot({.id = 1, .master = 2, .t = 2000});
    // At time 2000 the bullet is 52.5 ahead of its shooter, which faces -y.
    EXPECT_TRUE(is_at(place_of(bullet), {0, -52.5, 0}));
    shooter.setPos(5, 5);
    shooter.faceToPos(50, 5);
    frame(4000);
    // Now the shooter stands at 5, 5 and faces +x, and after 4000 ms more the bullet is behind it:
    // 5 - 52.5 = -47.5.
    EXPECT_TRUE(is_at(place_of(bullet), {-47.5, 5, 0}));
    shooter.remove();
    // Sets the bullet's time to 0, so the next 2000 ms bring it back ahead, at 5 + 52.5 = 57.5,
    // around the place where the removed shooter last stood.
    bullet.correcting(0);
    frame(2000);
    EXPECT_FALSE(bullet.master);
    EXPECT_TRUE(is_at(place_of(bullet), {57.5, 5, 0}));
    EXPECT_TRUE(is_drawn("model_90001_lv65-jj.skn"));

    // No actor has id 99, so the bullet stays at pos0.
    EXPECT_TRUE(is_at(place_of(shoot({.id = 1, .master = 99, .pos0 = {3, 4}, .t = 4000})), {3, 4, 0}));
    shoot({.id = 12345}).remove();
}

TEST_F(ActorsTest, EveryBulletOfTheTableShowsAndGoes) {
    EXPECT_EQ(cfg_bullet.get().count(), 21);
    for (const auto& [id, entry] : cfg_bullet.get().pairs()) {
        Bullet& bullet = shoot({.id = id.integer(), .bid = 5, .master = 1});
        frame();
        // Catches places that are not numbers as well, since a comparison with NaN is false.
        EXPECT_LT(glm::length(place_of(bullet)), 1000) << id;
        // Each bullet shows as exactly one of two things, a scene node or a particle effect; both
        // or neither fails.
        EXPECT_NE(bullet.sceneNode != nullptr, world.scene.particles.find("bullet5") != nullptr) << id;
        bullet.remove();
    }
    // Gives the removal effects time to end; the one node left is the own player's.
    frame(1000);
    EXPECT_EQ(effects_of(world.scene.particles), Log{});
    EXPECT_EQ(world.scene.nodes().size(), 1u);
}

}  // namespace
}  // namespace sablecrest
