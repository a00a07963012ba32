/*
 * Checks the rules that turn player state and configuration into ratings, bonus levels, caps,
 * grades and drawn keys. A test either publishes a small table of its own or relies on the shipped
 * one, sets the player's state, and compares the results with numbers worked out by hand. Many
 * cases sit in pairs on either side of a threshold, so a changed bound shows at once.
 */
#include "code/common/attributes.h"
#include "code/common/bonuses.h"
#include "code/common/lookups.h"
#include "code/common/quality.h"
#include "code/config/names.h"
#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

class Formulas : public ClientTest {
protected:
    // The same value in every slot, but for the ring.
    static Value by_slot(ValueView value, ValueView ring) {
        const Value slots = Value::table();
        for (const Value& slot : EQUIP_PART.get().items()) slots.set(slot, slot == "ring" ? ring : value);
        return slots;
    }
};

TEST_F(Formulas, AttributeKeys) {
    // Keys a and b count as percentages through percentAdd, c through isper in cfg_attr, and hp
    // through neither.
    CCC.publish(parse("{percentAdd = {'a', 'b'}, ATTR_ORDER = {'hp', 'a', 'b'}}"));
    cfg_attr.publish(parse("{hp = {}, a = {}, c = {isper = true}}"));
    EXPECT_TRUE(isper("a") && isper("b") && isper("c"));
    EXPECT_FALSE(isper("hp") || ispersentattr("c").key);
    // The result follows ATTR_ORDER, not the table: z is left out because the order doesn't list
    // it, and hp stays although its value is 0.
    EXPECT_TRUE(holds(getOrderKeys(parse("{b = 1, z = 1, hp = 0}")), "{'hp', 'b'}"));
}

TEST_F(Formulas, AGlyphKeyWithoutAWeightCountsAsNothing) {
    const Value player = parse("{phy = 100, attbasic = 100, attelement = 200}");
    EXPECT_EQ(gf2(99, player), 0);
    EXPECT_DOUBLE_EQ(gf2(586, player), (100 * 3 + 200) * 0.1);
    // An elemental glyph weighs the element alone, the recovery and reduction glyphs a tenth of life.
    const Value strong = parse("{attelement = 2000, hp = 50000}");
    EXPECT_DOUBLE_EQ(gf2(126, strong), 200);
    EXPECT_DOUBLE_EQ(gf2(181, strong), 30);
    EXPECT_DOUBLE_EQ(gf2(196, strong), 200);
    cfg_item.publish(parse("{{param = {{power = 70, pxa = {'attbasic'}, pxn = 1}}}}"));
    EXPECT_EQ(gf2(1, player), 70);
}

TEST_F(Formulas, RatingFactors) {
    const Value player = parse(R"({attbasicupp = 1, elementsup = 10, jnallupp = 4, ptallupp = 30, criticalage = 10,
        allupp = 16, attbasicdownp = 3, elementsdown = 20, alldownp = 20, jnalldownp = 2, ptalldownp = 100,
        anticriticalage = 12})");
    for (const auto& [factor, score] : {std::pair{"zzsh", 1040},
                                        {"jnzs", 1050},
                                        {"bs", 1070},
                                        {"zs", 1080},
                                        {"zzms", 1090},
                                        {"ms", 1100},
                                        {"jnms", 1110},
                                        {"bm", 1120},
                                        {"other", 0}}) {
        EXPECT_DOUBLE_EQ(getzhscore(player, factor), score) << factor;
    }
    // The total is the sum of the eight factors above: 1040 + 1050 + 1070 + 1080 + 1090 + 1100 +
    // 1110 + 1120 = 8660.
    EXPECT_DOUBLE_EQ(getzhallscore(player), 8660);
}

TEST_F(Formulas, TowerMilestonesFollowTheLowestClass) {
    const Value player = parse(R"({towerjiagu = {frozen = 20, flame = 19}, towerlevel = {frozen = 0},
                                   towermohua = {frozen = 12, flame = 9}})");
    // The bonus is added to what the caller passes in: magdef goes from 1 to 251. A towermohua of
    // 12 gives 120 frozendef here, and 9 gives 90 flamedef below.
    EXPECT_TRUE(holds(gf8("frozen", player, record({{"magdef", 1}})), "{magdef = 251, frozendef = 120}"));
    EXPECT_TRUE(holds(gf8("flame", player, record(), true), "{phydef = 240, hp = 100, flamedef = 90}"));
}

TEST_F(Formulas, SetBonusLevels) {
    EXPECT_EQ(activateAttributesQuality("qianghua"), 0);
    // With the other slots at 23, the ring alone holds the level down: 9 gives 0, 14 gives 1, and
    // 23 gives 3.
    for (const auto& [ring, level] : {std::pair{9, 0}, {14, 1}, {23, 3}}) {
        Sdata.set("pqianghua", by_slot(23, ring));
        EXPECT_EQ(activateAttributesQuality("qianghua"), level);
    }
    Sdata.set("pduanzao", by_slot(95, 44));
    EXPECT_EQ(activateAttributesQuality("duanzao"), 8);
    Sdata.set("pshengxing", by_slot(5, 4));
    EXPECT_EQ(activateAttributesQuality("shengxing"), 4);
    // Here an empty ring doesn't bring the result to nothing, unlike a weak ring in the sets
    // above.
    Sdata.set("pfumo", by_slot(parse("{{lv = 1}, {lv = 2}}"), record()));
    EXPECT_EQ(activateAttributesQuality("fumo"), 21);

    // The shipped gems 4001, 4003 and 4301 are of levels 6, 4 and 7; the runes 501 to 506 of levels 1 to 6.
    set_state(R"({pxiangqian = {head = {4001, 4003, 0, 4001, 4001}, coat = {4001, 4001, 4001, 4301}},
                  pfuwen = {weapon = {506, 505, 0, 504, 504, 501}, head = {506, 506, 506, 501}}})");
    // The empty socket is passed over: levels 6, 4, 6 and 6 remain, and the lowest is 4.
    EXPECT_EQ(activateAttributesQuality("xiangqian", "head"), 4);
    EXPECT_EQ(activateAttributesQuality("xiangqian", "coat"), 0);
    EXPECT_EQ(activateAttributesQuality("xiangqian"), 0);
    // The weapon's runes are of levels 6, 5, 4, 4 and 1, and the lone 1 doesn't pull the result
    // below 4. The head has just four, 6, 6, 6 and 1, so there the 1 decides.
    EXPECT_EQ(activateAttributesQuality("fuwen", "weapon"), 4);
    EXPECT_EQ(activateAttributesQuality("fuwen", "head"), 1);
    EXPECT_FALSE(activateAttributesQuality("other"));
}

TEST_F(Formulas, CapsAddWhatThePlayerHasOpened) {
    set_state("{clubjitan = {level = 5}, ptaluo = {lv = 1}, pp = {sq = 1}, ptotem = {zj = 0}}");
    EXPECT_EQ(getmaxenergy(), 100);  // no guild, no altar
    EXPECT_EQ(getmaxskillp(), 20);
    gating.open("taluo");
    // An sq of 1e18 is far beyond a 32-bit int, yet the cap must still come to 390.
    set_state("{pinfo = {vip = 99}, pclub = {clubid = 1}, pp = {sq = 1e18}, ptotem = {zj = 29}}");
    EXPECT_EQ(getmaxenergy(), 260 + 20 + 10 + 100);
    EXPECT_EQ(getmaxskillp(), 120 + 4);
}

TEST_F(Formulas, ReadTheShippedAltarRelicsAndChapters) {
    // Levels 9 and 10 stand on either side of the first extra run; level 21 gives nothing at all
    // again.
    for (const auto& [level, energy, runs] : {std::tuple{4, 0, 0}, {9, 100, 0}, {10, 100, 1}, {21, 0, 0}}) {
        set_state(concat("{pclub = {clubid = 1}, clubjitan = {level = ", level, "}}"));
        EXPECT_EQ(getjitan_SpecialNum("tili"), energy) << level;
        EXPECT_EQ(getjitan_SpecialNum("jbfb"), runs) << level;
    }
    // The upper bound belongs to its band: 600000 is still in band 6, and one more falls back to
    // 1.
    for (const auto& [value, band] : {std::pair{90000, 2}, {95000, 1}, {600000, 6}, {600001, 1}})
        EXPECT_EQ(getcllv(250001, 1, value), band) << value;
    for (const int position : {3, 5, 9, 15}) EXPECT_EQ(getMissionLevel({}, 200 + position), position);
    EXPECT_EQ(getMissionLevel(parse("{chapterid = 2, indexnum = 7}")), 9);
    user.stars.set(102, 2);
    EXPECT_EQ(getChapterTotalStarData(1).star, 2);
    EXPECT_EQ(getChapterTotalStarData(1).maxStar, 21);
}

TEST_F(Formulas, QualityGrades) {
    JINJIE_LEVELS.publish(parse("{{colorquality = 2}, {colorquality = 3}, {colorquality = 6}}"));
    // Both rank 4, which is past the three published rows, and rank -1 get the grade of the last
    // row.
    for (const auto& [rank, grade] : {std::pair{0, 2}, {2, 3}, {4, 6}, {-1, 6}})
        EXPECT_EQ(get_player_quality(rank), grade);
    // Level 3 is the last of grade 1 and level 4 the first of grade 2.
    for (const auto& [level, grade] : {std::pair{0, 1}, {3, 1}, {4, 2}, {18, 6}, {19, 6}}) {
        EXPECT_EQ(getWingQuality(level), grade) << level;
    }
    EXPECT_TRUE(holds(list({clubQuality(0), clubQuality(7), clubzfQuality(0), clubzfQuality(25)}), "{1, 4, 1, 3}"));
}

TEST_F(Formulas, StageBands) {
    // The thresholds are given out of order on purpose: 25 falls in the band that starts at 20,
    // second in ascending order, and 5 lies below them all.
    const Value stages = set_of({30, 10, 20});
    EXPECT_EQ(getStageCfg(stages, 25).position, 2);
    EXPECT_EQ(getStageCfg(stages, 25).key, 20);
    EXPECT_FALSE(getStageCfg(stages, 5).key);
}

TEST_F(Formulas, WeightedKeysAreDrawnInProportion) {
    const Value pool = parse("{a = {gg = 1}, never = {gg = 0}, b = {gg = 3}}");
    std::map<std::string, int> drawn;
    // The weights are measured against 8, not against their sum of 4, so a is due 800 * 1/8 = 100
    // times and b 300 times. About half the draws give no key and are counted under the empty
    // string. The margins are over four standard deviations wide, so chance alone will hardly ever
    // fail the test.
    for (int i = 0; i < 800; ++i) ++drawn[std::string(getrkey2(pool, "gg", 8).text_or())];
    EXPECT_NEAR(drawn["a"], 100, 40);
    EXPECT_NEAR(drawn["b"], 300, 60);
    EXPECT_EQ(drawn["never"], 0);
    EXPECT_TRUE(getrkey2(pool, "gg"));
    EXPECT_FALSE(getrkey2(record(), "gg"));
}

TEST_F(Formulas, PetsAndFashion) {
    set_state("{pinfo = {level = 40}, pets = {[8] = {state = 1, zzstate = 3}, [9] = {state = 2}}}");
    EXPECT_EQ(getZhuPet().key, 9);
    EXPECT_TRUE(holds(ladder(2, 5, getPetIdInIndex), "{[2] = 1, [3] = 8, [4] = 0, [5] = 0}"));
    EXPECT_EQ(getCatyCfgAndSdata("pet", 9)->state["state"], 2);
    // A wing that the player doesn't own has an empty state, whereas an unknown category, further
    // down, gives no collectible.
    EXPECT_TRUE(holds(getCatyCfgAndSdata("wing", 9)->state, "{}"));
    set_state("{pnuyi = {[10100] = {star = 2}}}");
    const std::optional<Collectible> wing = getCatyCfgAndSdata("wing", 10100);
    EXPECT_EQ(wing->cfg["name"], "曙光之翼");
    EXPECT_EQ(wing->state["star"], 2);
    EXPECT_FALSE(getCatyCfgAndSdata("other", 9));

    LB.publish(
        with(LB, {{"SHIZHUANG", parse("{info = {{kind = 'body', modelid = 11}, {kind = 'body', modelid = 12}}}")}}));
    const Value worn = parse("{iswear = true, isshow = true, endtime = -1}");
    const Value expired = with(worn, {{"endtime", serverNow(unit::seconds)}});
    // Entry 999 has no fashion behind it and entry 1 ends at this very second, which already
    // counts as expired; that leaves entry 2, with model 12. An endtime of -1 doesn't expire.
    EXPECT_EQ(GetShizhuangId(record({{999, worn}, {1, expired}, {2, worn}}), "body"), 12);
    EXPECT_FALSE(GetShizhuangId(list({worn}), "weapon"));
}

}  // namespace
}  // namespace sablecrest
