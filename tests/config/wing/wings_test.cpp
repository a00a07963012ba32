/*
 * Pins the wing catalogue, its level, rank, extra and link tables, and the functions that look
 * things up in them. Tallies over whole tables catch a row that was added, lost or moved, while
 * samples fix single rows exactly. The catalogue ties the tests together: each wing lists
 * positions in the link table, and its grade decides how many extra rows it has. An edit to one
 * table can therefore break the checks of another.
 */
#include <limits>
#include <set>

#include "code/config/wing/cfg_change.h"
#include "code/config/wing/wing_names.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Wings = ConfigTest;

TEST_F(Wings, CatalogueMeetsItsTalliesAndRepeatsNoIdentity) {
    const Value wings = at("cfg_nuyi_bx");
    // Each tally adds up to the 71 wings, for example 8 + 13 + 50 for stars. Moving a wing to
    // another grade changes two numbers and leaves the sum alone.
    EXPECT_TRUE(holds(tally(wings, "grade"), "{1, 2, 1, 1, 2, 1, 11, 1, 23, 19, 1, 8}"));
    EXPECT_TRUE(holds(tally(wings, "stars"), "{8, 13, 50}"));
    EXPECT_TRUE(holds(tally(wings, "scale"), "{[0.6] = 26, [0.7] = 1, [0.8] = 17, [1] = 27}"));
    EXPECT_TRUE(holds(tally(wings, "partreq"), "{[10] = 1, [20] = 2, [30] = 2, [50] = 3, [60] = 12, [80] = 51}"));
    const Value links_a_wing = Value::table();
    int short_names_that_begin_the_name = 0;
    for (const Entry& wing : wings.pairs()) {
        const int links = wing.value["relation"].length();
        // A length seen for the first time has no entry yet, so its count starts from 0.
        links_a_wing.set(links, links_a_wing[links].number_or(0) + 1);
        const std::string_view short_name = wing.value["smallName"].text();
        short_names_that_begin_the_name += wing.value["name"].text().starts_with(short_name) ? 1 : 0;
    }
    // These lengths also fix the size of the link table: 15 * 6 + 13 * 8 + 4 * 10 + 39 * 12 = 702.
    EXPECT_TRUE(holds(links_a_wing, "{[6] = 15, [8] = 13, [10] = 4, [12] = 39}"));
    // Two of the 71 short names do not begin the full name, so the matches are counted and not
    // demanded of each wing.
    EXPECT_EQ(short_names_that_begin_the_name, 69);
    for (const char* field : {"name", "smallName", "story_title", "story_desc", "icon", "sicon", "model"})
        EXPECT_EQ(tally(wings, field).count(), 71) << field;
    expect_samples({
        {"cfg_nuyi_bx.40800.sicon", "'nuyi_a10'"},
        {"cfg_nuyi_bx.40210.stars", "2"},
        {"cfg_nuyi_bx.10100.relation", "{1, 2, 3, 4, 5, 6, 237, 238, 239, 240}"},
        {"cfg_nuyi_bx.40350.relation", "{179, 180, 181, 182, 183, 184, 185, 186, 273, 274, 275, 276}"},
        {"cfg_nuyi_bx.30700.relation.1", "369"},
        {"cfg_nuyi_bx.40620.relation.1", "475"},
    });
    EXPECT_EQ(error_of([] { wing_name(40450); }), "no wing 40450");
}

TEST_F(Wings, AreListedByOrderAndCountTheirFragments) {
    const std::vector<int> ids = listed_wings();
    EXPECT_EQ(ids[18], 30700);
    EXPECT_EQ(std::vector(ids.end() - 3, ids.end()), (std::vector{40720, 40780, 40800}));

    // The count adds up over the stars: wing 10100 has taken 30 at star 2 and 240 at star 6.
    EXPECT_EQ(wing_fragments_taken(10100, 2), 30);
    for (const auto& [id, all] :
         {std::pair{10100, 240}, {10200, 250}, {20100, 290}, {30100, 385}, {40100, 440}, {40800, 600}})
        EXPECT_EQ(wing_fragments_taken(id, 6), all) << id;
}

TEST_F(Wings, LevelsRanksAndExtrasMeetTheirRows) {
    expect_sizes({{"cfg_change.lvs", 19}, {"cfg_change.nuyiwar", 50}, {"cfg_change.zy_texiao", 19}});
    // Text and numbers are separate data and are sampled together. Row 10 of 40240 reads +800 and
    // +40 beside an attr of 1300 and 65.
    expect_samples({
        {"cfg_change.lvs.1.lucky", "0"},
        {"cfg_change.lvs.4",
         "{coin = 500, itemid = 86, itemnum = 1, limitlv = 1, lucky = 200, power = 1688, attr = {attbasic = 150,"
         " attelement = 113, attelementdef = 113, critical = 75, magdef = 113, phydef = 113}}"},
        {"cfg_change.evolution.10100.3.cost", "{[10100] = 1}"},
        {"cfg_change.evolution.10100.4.cost", "{[10100] = 1, [300200] = 2}"},
        {"cfg_change.evolution.10100.5",
         "{exp = 225, limitstar = 1, cost = {[10100] = 5, [300200] = 5}, attr = {attbasic = 1145, hp = 34400}}"},
        {"cfg_change.nuyiwar.4.desc", "'4阶：角色元素抗性+5%'"},
        {"cfg_change.nuyiwar.10.desc", "'10阶：角色攻击+2%'"},
        {"cfg_change.nuyiwar.5.wing", "nil"},
        {"cfg_change.nuyiwar.12.wingzk", "{1010, 1023}"},
        {"cfg_change.nuyiwar.50",
         "{exp = 1842068, desc = '50阶：角色元素+9%', wingzk = {1020, 1025, 1007},"
         " wing = {hp = 650, attbasic = 650, attelement = 550, magdef = 550, phydef = 550},"
         " role = {hpper = 45, attelementper = 45, magdefper = 36, phydefper = 36, attbasicper = 36,"
         " flamedefper = 180, frozendefper = 180, thunderdefper = 180}}"},
        {"cfg_nuyiextra.20200.50", "{attr = {block = 200, antiblock = 160}, desc = '格挡+200破挡+160'}"},
        {"cfg_nuyiextra.40210.60", "{attr = {phydefper = 10, magdefper = 10}, desc = '总物防+10%总魔防+10%'}"},
        {"cfg_nuyiextra.40240.10", "{attr = {attbasic = 65, hp = 1300}, desc = '生命+800攻击+40'}"},
        {"cfg_nuyiextra.40240.60", "{attr = {attbasic = 1000, hp = 20000, hpper = 15}, desc = '总生命+10%'}"},
        {"cfg_nuyiextra.40400.30", "{attr = {hpper = 3}, desc = '总生命+3%'}"},
        {"cfg_nuyiextra.40520.35", "{attr = {attbasic = 6000, attelement = 6000}, desc = '攻击+6000, 元素+6000'}"},
        {"cfg_nuyiextra.40800.30.attr", "{attbasic = 5000, attelement = 5000, attbasicper = 3}"},
    });
    // Grades 1 to 8 cover 20 wings and the higher grades 51, so the table holds 20 * 10 + 51 * 12
    // = 812 rows in all.
    for (const WingInfo& wing : all_wings())
        EXPECT_EQ(at("cfg_nuyiextra")[wing.id].count(), wing.grade <= 8 ? 10 : 12) << wing.id;
}

// A level between two rows gets the lower one: 12 still shows the text of rank 10, and 50 gets the
// row that opens at 49. Level 0 has a row too, with nothing in it but its openlv.
TEST_F(Wings, SpreadEffectIsThatOfTheLastRowReached) {
    EXPECT_TRUE(holds(spread_effect_at(0), "{openlv = 0}"));
    EXPECT_EQ(spread_effect_at(12)["desc"], "10阶：怒翼展开获得迷·战神之光，怒翼展开无敌1秒");
    EXPECT_EQ(spread_effect_at(13)["pfxname"], "nuyi_buff_2");
    EXPECT_EQ(spread_effect_at(50)["openlv"], 49);
}

TEST_F(Wings, EveryLinkRowBelongsToOneOfItsWings) {
    const Value links = at("cfg_nuyilianjie");
    const Value bonuses = Value::table();
    std::set<std::int64_t> owned;
    for (const auto& [id, wing] : at("cfg_nuyi_bx").pairs()) {
        for (const Value& position : wing["relation"].items()) {
            const Value link = links[position];
            // The insertion fails when a position was met before, which catches two wings that
            // claim the same link row as well as one wing that lists it twice.
            EXPECT_TRUE(owned.insert(position.integer()).second) << position;
            EXPECT_TRUE(link["relation"].has(id)) << position;

            // A combination that several wings list grants the same in each list.
            const std::string combination = table2json(link["relation"]);
            if (!bonuses.has(combination)) bonuses.set(combination, link["attr"]);
            EXPECT_TRUE(same_content(bonuses[combination], link["attr"])) << position;
        }
    }
    EXPECT_EQ(owned.size(), 702U);
    // There are 702 distinct positions, each with a row behind it, and 702 rows in the table, so
    // no link row is left without an owner.
    EXPECT_EQ(links.count(), 702);
    expect_samples({
        {"cfg_nuyilianjie.18.attr", "{attbasic = 1755, hp = 52649, magdef = 877, phydef = 877}"},
        {"cfg_nuyilianjie.19", "{relation = {[20100] = 1, [20200] = 1}, attr = {attbasic = 500, hp = 15000}}"},
    });
}

// Link 5 needs three wings at level 30. A higher level such as 31 also counts, while a level of
// 29, a missing wing or a NaN keeps the link out of force.
TEST_F(Wings, LinkIsInForceOnceEveryWingHasItsLevel) {
    const Value link = at("cfg_nuyilianjie.5");
    EXPECT_TRUE(link_in_force(link, record({{10100, 30}, {10200, 31}, {20100, 30}})));
    EXPECT_FALSE(link_in_force(link, record({{10100, 30}, {10200, 30}, {20100, 29}})));
    EXPECT_FALSE(link_in_force(link, record({{10100, 30}, {10200, 30}})));
    EXPECT_FALSE(
        link_in_force(link, record({{10100, 30}, {10200, 30}, {20100, std::numeric_limits<double>::quiet_NaN()}})));
    EXPECT_FALSE(link_in_force(at("cfg_nuyilianjie.703"), record()));
}

}  // namespace
}  // namespace sablecrest
