/*
 * Checks helpers that act on actors and the running world, from target choice and movement to slow
 * motion and invitations. Actors are added with chosen fields, a helper is called, and its return
 * value, matrix or relayed message is compared. World flags set midway change the outcome of a
 * repeated call, so the order of steps matters.
 */
#include "code/common/world_helpers.h"

#include "code/config/names.h"
#include "code/core/globals.h"
#include "code/services/pushes.h"
#include "tests/support/client_test.h"
#include "tests/support/models.h"

namespace sablecrest {
namespace {

class WorldHelpersTest : public ClientTest {
protected:
    // The fields are set last, so they can override the living default of hp = 1. The matrix is
    // made from pos, so both agree on the place.
    Actor& add(ActorId id, double x, std::string_view fields = "{}") {
        auto actor = std::make_unique<Actor>("monster");
        actor->bid = id;
        actor->hp = 1;
        actor->pos = {x, 0, 0};
        actor->mat = engine::make_matrix(engine::translation(actor->pos));
        for (const auto& [name, value] : parse(fields).pairs()) actor->set_field(name.text(), value);
        return world.add_ant(std::move(actor));
    }
};

TEST_F(WorldHelpersTest, FindsTheNearestEnemy) {
    const Actor& me = add(1, 0, "{team = 5}");
    // Actors 2 to 5 are nearer than the player but drop out for one reason each: same team, no hp,
    // invincible, removed.
    add(2, 1, "{team = 5}");
    add(3, 2, "{hp = 0}");
    add(4, 3, "{invincible = true}");
    add(5, 4).remove();
    const Actor& player = add(6, 10, "{iname = 'player'}");
    const Actor& monster = add(7, 20);
    const Actor& elite = add(8, 30, "{rank = 'elite'}");
    // The range is exclusive: the player at distance 10 isn't found with 10.
    EXPECT_EQ(findNearbyTarget(me, 10), nullptr);
    EXPECT_EQ(findNearbyTarget(me, 99), &player);
    EXPECT_EQ(findNearbyTarget(me, 99, TargetCondition{"rank", "elite"}), &elite);
    world.ispeace = true;
    EXPECT_EQ(findNearbyTarget(me, 99), &player);
    world.iiname = "yewai";
    EXPECT_EQ(findNearbyTarget(me, 99), &monster);
}

TEST_F(WorldHelpersTest, AWalkerLandsOnTheTerrainAndAFlierDoesNot) {
    world.scene.terrain->relief = [](engine::Vec2 point) { return point.x / 2; };
    Actor& walker = add(1, 0);
    Actor& flier = add(2, 0);
    gotoPos(walker, {30, 0, 40}, 10, 100);
    gotoPos(flier, {30, 0, 40}, 10, 0, true);
    walker.mat->advance(100);
    // A step of 10 towards (30, 0, 40), which is 50 away, covers a fifth: (6, 0, 8). The walker's
    // height is then the relief, 6 / 2 = 3.
    EXPECT_TRUE(is_at(walker.mat->translation(), {6, 0, 3}));
    EXPECT_TRUE(is_at(flier.mat->translation(), {6, 0, 8}));

    // Without a world the walker stays where it is, while the flier takes a second step.
    currWorld = nullptr;
    gotoPos(walker, {30, 0, 40}, 10, 0);
    gotoPos(flier, {30, 0, 40}, 10, 0, true);
    EXPECT_TRUE(is_at(walker.mat->translation(), {6, 0, 3}));
    EXPECT_TRUE(is_at(flier.mat->translation(), {12, 0, 16}));
}

TEST_F(WorldHelpersTest, PicksTheGroundUnderTheCursor) {
    const engine::Vec2 cursor = renderer.project({30, 40, 0});
    EXPECT_TRUE(is_at(pickFunc(cursor, 1)->point, {30, 40, 0}));
    EXPECT_FALSE(world.scene.logicNode.visible);
    EXPECT_FALSE(pickFunc(cursor, 1, true));
}

TEST_F(WorldHelpersTest, TeamsAndReach) {
    // A team of 0 becomes the negated id, so actors without a team don't share one.
    EXPECT_EQ(getTeamid(9, 0), -9);
    EXPECT_EQ(getTeamid(9, 12), 12);
    EXPECT_EQ(getTeamid(9, 12, 7), 7);
    cfg_skill.publish(parse("{[1001] = {{castdistanceup = 30}, {}}}"));
    const Actor& big = add(1, 0, "{sizeR = 8}");
    // Reach adds both radii: 30 + 8 + 8 = 46. An entry without a distance leaves 16, and a missing
    // third entry gives no result.
    EXPECT_EQ(get_attack_disBySkillid(big, big, 1001, 1), 46);
    EXPECT_EQ(get_attack_disBySkillid(big, big, 1001, 2), 16);
    EXPECT_FALSE(get_attack_disBySkillid(big, big, 1001, 3));
}

TEST_F(WorldHelpersTest, SlowMotionLastsItsRealTimeAndANewOneReplacesIt) {
    slowTime(100, 0.1);
    // The first call would have ended at 100; its timer must not cut this one short.
    slowTime(1000, 0.5);
    advance(999);
    EXPECT_EQ(platform.speed, 0.5);
    advance(1);
    EXPECT_EQ(platform.speed, 1);
    EXPECT_EQ(platform.timers.running(), 0u);
}

TEST_F(WorldHelpersTest, PhotoModeLeavesOnlyTheJoystick) {
    main_ui.ui_rocker = stage.root().create_empty("rocker", 9).ref();
    const engine::Clip& button = main_ui.ui_rocker->create_empty("btn", 0);
    user.set("showui", true);
    photoModeChange();
    EXPECT_TRUE(!main_ui.displayed && button.visible());
    photoModeChange();
    EXPECT_TRUE(main_ui.displayed && !button.visible());
}

TEST_F(WorldHelpersTest, AnInvitationWaitsForItsGuestAndIsRelayedOnce) {
    Log relayed;
    pushes->define("jh_agree_qicheng", {{"fromid", 0}, {"toid", 0}, {"from", ""}},
                   [&](const Value& f) { relayed.push_back(concat(f["fromid"], ">", f["toid"], " ", f["from"])); });
    add(1, 0);
    add(2, 0);
    tb_drqcs(1, parse("{[2] = true, [3] = true}"), "city");
    tb_drqcs(9, parse("{[4] = true}"), "city");
    // Guest 2 is present and was relayed at once. Guest 3 is relayed on arrival, and once although
    // it calls twice; guest 4 isn't, as its host 9 has no actor.
    for (const ActorId guest : {3, 3, 4}) tb_drqcs(guest, nothing, "city");
    EXPECT_EQ(relayed, (Log{"1>2 city", "1>3 city"}));
    EXPECT_TRUE(world.lastdrqcs.empty());
}

}  // namespace
}  // namespace sablecrest
