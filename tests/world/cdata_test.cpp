/*
 * Delivers server pushes by name and checks what they do to two things: the records in
 * Cdata->getall() and the figures in world.ants. The fixture puts peer 2 in the city at (10, 20)
 * before a test body runs, so a test starts with one stored record and one figure besides the own
 * player, id 1. Figures are FakePlayer objects that log the calls made on them, and most checks
 * compare that log. Movement shows up after frame(), so position checks run a frame first when a
 * push has moved someone.
 */
#include "code/world/cdata.h"

#include "code/services/pushes.h"
#include "code/world/blob.h"
#include "tests/support/world_test.h"

namespace sablecrest {
namespace {

class CityPeersTest : public WorldTest {
protected:
    CityPeersTest() { push("OnEnterGame", "{Data = {psid = 2, ats = 'city', x = 10, y = 20, name = 'Ann'}}"); }

    static void push(std::string_view name, std::string_view fields) {
        EXPECT_TRUE(pushes->deliver(name, parse(fields))) << name << fields;
    }

    // The calls that a push makes on peer 2.
    Log calls_of(std::string_view name, std::string_view fields) {
        // Clearing first drops the calls made on entry and by earlier pushes. The peer must have a
        // figure both before and after the push, since the pointer is used unchecked.
        peer(2)->calls.clear();
        push(name, fields);
        return peer(2)->calls;
    }

    // Null means either that no actor has this id or that the actor is not a FakePlayer, such as
    // the Blob under id 4.
    FakePlayer* peer(ActorId id) const { return dynamic_cast<FakePlayer*>(world.ants.find(id)); }
    static Value stored(ActorId id) { return Cdata->getall()[id]; }
};

TEST_F(CityPeersTest, APeerEntersWalksLeavesAndExits) {
    ASSERT_TRUE(peer(2));
    EXPECT_TRUE(peer(2)->city_figure);
    EXPECT_EQ(peer(2)->calls, (Log{"playWingBian 1000 15000", "initQilingpfx 1"}));
    push("Aoi_update", "{ID = 2, X = 30, Y = 20}");
    // The target is x = 30 and the figure stands at x = 10; 1000 of frame time covers 10 of those
    // 20 units, hence x = 20.
    frame(1000);
    EXPECT_TRUE(is_at(peer(2)->pos, {20, 20, 0}));

    // Taken before the leave push, so that the figure's last call can still be read before another
    // push is delivered.
    const FakePlayer& leaving = *peer(2);
    push("Aoi_leave", "{ID = 2}");
    EXPECT_EQ(leaving.calls.back(), "removehorse");
    // A peer without a figure still has its record updated, and gets no figure from this push. The
    // record keeps x = 30, the walk's target, not the 20 that the figure had reached.
    push("City_HorseScore", "{ID = 2, HorseScore = 5}");
    EXPECT_FALSE(peer(2));
    EXPECT_TRUE(holds(stored(2), "{psid = 2, ats = 'notcity', x = 30, y = 20, name = 'Ann', horsescore = 5}"));

    // With the record still stored, a position update is enough to bring the figure back, directly
    // at the new place. After OnExitGame the same push must create nothing.
    push("Aoi_update", "{ID = 2, X = 7, Y = 8}");
    frame();
    EXPECT_TRUE(is_at(peer(2)->pos, {7, 8, 0}));
    push("OnExitGame", "{ID = 2}");
    push("Aoi_update", "{ID = 2, X = 7, Y = 8}");
    frame();
    EXPECT_FALSE(peer(2) || stored(2));
    EXPECT_EQ(boardLayer->clip.child_count(), 1u);
}

TEST_F(CityPeersTest, APeerWhoseNewRecordIsElsewhereLeavesNoGhost) {
    // The second entry replaces the record while the figure from the fixture exists, so removal
    // must not depend on the record saying 'city'.
    push("OnEnterGame", "{Data = {psid = 2, ats = 'notcity'}}");
    push("OnExitGame", "{ID = 2}");
    EXPECT_FALSE(peer(2));
}

TEST_F(CityPeersTest, OutsideTheCityOnlyTheRecordsChange) {
    world.iname = "field";
    push("OnEnterGame", "{Data = {psid = 3, ats = 'city', pp = {a = 1, b = {c = 1}}}}");
    // The merge is one level deep: a = 1 survives, while b is replaced as a whole and loses c.
    push("IBB", "{ID = 3, K = 'pp', V = {b = {d = 2}}}");
    EXPECT_FALSE(peer(3));
    EXPECT_TRUE(holds(stored(3)["pp"], "{a = 1, b = {d = 2}}"));
    // Back in the city, the next push about a stored peer creates the missing figure and then
    // applies to it.
    world.iname = "city";
    push("City_fly_on_the_ground", "{ID = 3, Fly = true}");
    EXPECT_EQ(peer(3)->calls.back(), "set_fly_on_the_ground true");
}

TEST_F(CityPeersTest, OwnUnknownAndOddPushesDoNoHarm) {
    world.add_ant(std::make_unique<Blob>(4, 0, 0));
    // In turn: the own id, no id, a text id, and an id already held by a Blob, with a table for x.
    for (const char* data : {"{psid = 1, ats = 'city'}", "{}", "{psid = 'x'}", "{psid = 4, ats = 'city', x = {}}"}) {
        push("OnEnterGame", concat("{Data = ", data, "}"));
    }
    push("IBB", "{ID = 2, K = 'x', V = {1}}");
    for (const char* name : {"UpdateGlory", "Aoi_update", "City_luoliwing", "City_fly_on_the_ground", "City_rideHorse",
                             "City_HorseScore", "IBB", "Aoi_leave", "OnExitGame"}) {
        // Both ID and Psid are sent because UpdateGlory reads Psid. OnExitGame comes last, so no
        // record may remain; the own player and the Blob are the two actors left.
        for (const int id : {1, 2, 4, 99}) push(name, format("{ID = %d, Psid = %d}", id, id));
    }
    frame();
    EXPECT_EQ(me->calls, Log{});
    EXPECT_EQ(Cdata->getall().count(), 0);
    EXPECT_EQ(world.ants.all().size(), 2u);
}

TEST_F(CityPeersTest, PushesUnderAnIdThatWasTheOwnLeaveTheOwnActorAlone) {
    // The own id becomes 5 while the own actor stays in world.ants under 1, so pushes for id 1 now
    // concern someone else yet find that actor.
    set_state("{psid = 5}");
    push("OnEnterGame", "{Data = {psid = 1, ats = 'city', x = 3, y = 4, name = 'Old'}}");
    push("Aoi_update", "{ID = 1, X = 30, Y = 0}");
    push("City_fly_on_the_ground", "{ID = 1, Fly = true}");
    push("IBB", "{ID = 1, K = 'pinfo', V = {name = 'Bo'}}");
    for (const char* name : {"UpdateGlory", "City_luoliwing", "City_rideHorse", "Aoi_leave", "OnExitGame"}) {
        push(name, "{ID = 1, Psid = 1, Ridehorse = 400001, Data = {id = 7, one = {}}}");
    }
    frame(1000);
    EXPECT_EQ(me->calls, Log{});
    EXPECT_TRUE(is_at(me->pos, {0, 0, 0}));
    EXPECT_EQ(me->board().getswf()->field("text1").text(), "玩家1");
    EXPECT_EQ(world.ants.find(1), me);
}

TEST_F(CityPeersTest, OddNumbersInsideARecordDoNoHarm) {
    const Value nowhere = record({{"psid", 3}, {"ats", "city"}, {"x", NAN}, {"y", INFINITY}});
    pushes->deliver("OnEnterGame", record({{"Data", nowhere}}));
    EXPECT_TRUE(is_at(peer(3)->pos, {0, 0, 0}));
    // A NaN id must not add a record: the count stays at 2, for peers 2 and 3.
    pushes->deliver("OnEnterGame", record({{"Data", with(nowhere, {{"psid", NAN}})}}));
    EXPECT_EQ(Cdata->getall().count(), 2);
    pushes->deliver("UpdateGlory", record({{"Psid", 3}, {"Data", record({{"id", NAN}, {"one", record()}})}}));
    EXPECT_FALSE(stored(3)["pchenghao"]);
}

TEST_F(CityPeersTest, WingEffectsDoNotPileUpOnAPeerOutOfSight) {
    peer(2)->setPos(500, 0);
    for (int i = 0; i < 3; ++i) {
        push("City_luoliwing", "{ID = 2, LuoliWing = true}");
        frame(1000);
    }
    EXPECT_EQ(effects_of(*peer(2)->getPP()), Log{"model_10004_qh.pfx"});
}

TEST_F(CityPeersTest, TitlesOfPeersAndOfTheOwnPlayer) {
    EXPECT_EQ(calls_of("UpdateGlory", "{Psid = 2, Data = {id = 7, one = {}}}"), Log{"updateGlory {[7]={}}"});
    // Without the 'one' entry the title table is empty, which clears the title shown.
    EXPECT_EQ(calls_of("UpdateGlory", "{Psid = 2, Data = {id = 7}}"), Log{"updateGlory {}"});
    push("UpdateGlory", "{Psid = 1, Data = {id = 8, one = {iswear = true}}}");
    EXPECT_TRUE(holds(Sdata["pchenghao"], "{[8] = {iswear = true}}"));
    EXPECT_EQ(me->calls.size(), 1u);
}

TEST_F(CityPeersTest, AMountIsRebuiltOnlyWhenItChanges) {
    const auto ride = [&](int id, int star) {
        // The sign of Ridehorse tells riding from standing beside the mount, and its absolute
        // value is the mount's id. The flag logged by setHorse is false for a different mount and
        // true when the same one is rebuilt.
        return calls_of("City_rideHorse", format("{ID = 2, Ridehorse = %d, Horseinfo = {star = %d}}", id, star));
    };
    EXPECT_EQ(ride(-400001, 1), Log{});
    EXPECT_EQ(ride(400001, 1), Log{"setHorse 400001 false"});
    EXPECT_EQ(ride(-400001, 1), Log{});
    EXPECT_FALSE(peer(2)->isriding);
    EXPECT_EQ(ride(-400001, 2), Log{"setHorse 400001 true"});
    EXPECT_EQ(peer(2)->getsdata()["horseinfo"]["star"], 2);
    // The returned Value shares its table with the store, so this erases the mount's details there
    // and the same id and star cause a rebuild.
    stored(2).set("horseinfo", nothing);
    EXPECT_EQ(ride(400001, 2), Log{"setHorse 400001 true"});
    EXPECT_EQ(ride(400006, 2), Log{"setHorse 400006 false"});
}

TEST_F(CityPeersTest, ARecordUpdateShowsWhatChanged) {
    // The rows run in order on one peer, so earlier ones leave their state behind. A flagid sent
    // with a petid shows nothing, and the unknown entry 999 is skipped.
    const std::pair<const char*, Log> cases[] = {
        {"K = 'pinfo', V = {vip = 0, jjlv = 3, name = 'Bo'}", {"initRing 0", "showVipName 0 3"}},
        {"K = 'pinfo', V = {vip = false, jjlv = 3}", {"initJjlv 3"}},
        {"K = 'pinfo', V = {petid = 1, flagid = 1001}", {}},
        {"K = 'pinfo', V = {flagid = 1001}", {"set_flag 1001"}},
        {"K = 'club', V = {name = 'Guild', flagid = 1}", {"setClubInfo Guild"}},
        {"K = 'pshizhuang', V = {[1] = {}, [999] = {}}", {"updateShizhuang 0 2 body"}},
        {"K = 'darksuit', V = {weapon = {}}", {"updateShizhuang 1 0 weapon"}},
        {"K = 'darksuit', V = {head = {}}", {"updateShizhuang 2 0 body"}},
        {"K = 'pholy', V = {[5] = {state = 0}, [6] = {state = 1}}", {"unloadHoly", "loadHoly 6"}},
        {"K = 'clubjitan', V = {clubholy = 250013, level = 2}", {"loadClubHoly 250013"}},
        {"K = 'clubjitan', V = {clubholy = 0}", {"unloadClubHoly"}},
        {"K = 'clubjitan', V = {level = 3}", {}},
        {"K = 'petjxmodel', V = {id = 4, lv = 2}", {"loadPetJX 4 2"}},
        {"K = 'petjxmodel_unload'", {"unloadPetJX"}},
        {"K = 'pp', V = {qilingorder = 1}", {"initQilingpfx nil"}},
    };
    for (const auto& [fields, calls] : cases) EXPECT_EQ(calls_of("IBB", concat("{ID = 2, ", fields, "}")), calls);
    const engine::TextField& name = peer(2)->board().getswf()->field("text1");
    // The first row sent the name 'Bo' together with vip, yet the board keeps 'Ann'; a name sent
    // alone does reach it.
    EXPECT_EQ(name.text(), "Ann");
    push("IBB", "{ID = 2, K = 'pinfo', V = {name = 'Cy'}}");
    EXPECT_EQ(name.text(), "Cy");

    EXPECT_EQ(calls_of("City_luoliwing", "{ID = 2, LuoliWing = true}"), Log{"setluoliwing true"});
    EXPECT_TRUE(peer(2)->getPP()->find("model_10004_qh.pfx"));
}

}  // namespace
}  // namespace sablecrest
