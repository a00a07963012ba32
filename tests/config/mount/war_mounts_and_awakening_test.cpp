/*
 * Checks war mounts, which grow by level and star and draw on ordinary mounts under their command,
 * and the awakening of mounts by quality and level. A war mount's bonus joins its own attributes
 * with a share of those of the commanded mounts. Awakening levels give attributes and points, and
 * the points of all mounts together select a resonance stage.
 */
#include "code/config/mount/cfg_donkey.h"
#include "code/config/mount/cfg_horsejx.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using WarMounts = ConfigTest;
using MountAwakening = ConfigTest;

// Repeats one mount id and leaves level and mutation at their defaults, because the tier lookups
// tested with it turn on the number of mounts and their stages.
std::vector<CommandedMount> at_stages(std::initializer_list<int> stages) {
    std::vector<CommandedMount> mounts;
    for (const int stage : stages) mounts.push_back({.id = 400001, .stage = stage});
    return mounts;
}

TEST_F(WarMounts, MeetTheirRows) {
    expect_sizes(
        {{"cfg_donkey.donkeys", 4}, {"cfg_donkey.donkeys.104.level", 100}, {"cfg_donkey.donkeys.104.star", 25}});
    expect_samples({
        {"cfg_donkey.donkeys.101.level.14",
         "{cost = {[300010] = 20},"
         " attr = {attelement = 170520, hp = 2557800, magdef = 127890, phydef = 127890, attbasic = 113680}}"},
        {"cfg_donkey.donkeys.102.level.14.attr",
         "{attbasic = 255780, critical = 127890, hp = 3836700, anticriticalage = 125, criticalage = 100}"},
        {"cfg_donkey.donkeys.104.star.25",
         "{max_level = 100, cost = {[410104] = 0},"
         " attr = {attbasicper = 262, hpper = 316, zuizhongalldownp = 84, zuizhongallupp = 84}}"},
        {"cfg_donkey.donkeys.103.showattr",
         "{'攻击         +174%', '生命         +210%', '技能免伤      +56%', '技能增伤      +56%',"
         " '继承管制坐骑300%的升级、升星、异变属性'}"},
        {"cfg_donkey.donkeys.102.showdesc", "'全属性+10%，攻击时有50%概率造成敌人10%当前生命值的伤害,2秒可以触发一次'"},
        {"cfg_donkey.donkeys.103.control.relation.3",
         R"({donkey_star = 5, horse_star = 3, attr = {}, battleeffects = {4101012},
             effectdesc = '战骑5星+管制坐骑全3阶：\n生命50%以下，被技能攻击恢复12%生命并无敌3秒'})"},
    });
    // The three arguments fill the font colours in order; the percentages belong to the text
    // itself.
    EXPECT_EQ(format(at("cfg_donkey.donkeys.101.control.inherit.1.describe"), "a", "b", "c"),
              "继承全部管制坐骑<font color='a'>升级属性20%</font>\n继承全部管制坐骑<font color='b'>升星属性20%</font>\n"
              "继承全部管制坐骑<font color='c'>异变属性20%</font>\n");
}

TEST_F(WarMounts, StarsCapTheLevelAndBringTalents) {
    double fragments = 0;
    // Costs are looked up by the current star, so 1 to 24 cover the whole way to 25. The row of
    // star 25 seen above for mount 104 stores a cost of 0, but the function gives no cost at the
    // top, so it cannot be taken for a free step.
    for (int star = 1; star < 25; ++star) fragments += war_mount_star_cost(101, star)[410101].number();
    EXPECT_EQ(fragments, 2905);
    EXPECT_FALSE(war_mount_star_cost(101, 25));
    // The star limits the level: at level 80 a mount of star 5 cannot go on, while star 6 opens
    // the next step.
    EXPECT_FALSE(war_mount_level_cost(101, 5, 80));
    EXPECT_TRUE(war_mount_level_cost(101, 6, 80));
    EXPECT_EQ(war_mount_star_talent(101, 5)["caption"], "1级神力");
    EXPECT_EQ(war_mount_star_talent(102, 25)["attr"]["hpper"], 10);
}

TEST_F(WarMounts, CommandNeedsThreeFittingMounts) {
    // Whether a mount fits depends on both sides: 400003 fits 102 but not 101. A war mount cannot
    // itself be commanded.
    EXPECT_FALSE(can_command(101, 400003));
    EXPECT_TRUE(can_command(102, 400003));
    EXPECT_FALSE(can_command(102, 400023));
    EXPECT_FALSE(can_command(102, 101));

    // All three places must be filled: stages 10, 10 and 1 still give a tier, while two mounts at
    // stage 10 give none.
    EXPECT_EQ(inheritance_tier(102, at_stages({10, 10, 1}))["level"], 0.5);
    EXPECT_FALSE(inheritance_tier(102, at_stages({10, 10})));
    EXPECT_FALSE(battle_effect_tier(102, 25, at_stages({10, 10})));
    EXPECT_FALSE(battle_effect_tier(105, 25, {}));
    EXPECT_EQ(battle_effect_tier(104, 24, at_stages({10, 10, 10}))["battleeffects"][1], 4101048);
    // The least advanced mount decides, so stages 10, 4 and 10 count as 4.
    EXPECT_EQ(battle_effect_tier(104, 25, at_stages({10, 4, 10}))["horse_star"], 4);
}

TEST_F(WarMounts, InheritAShareOfLevelStageAndMutation) {
    const CommandedMount mounts[] = {{.id = 400001, .level = 11, .stage = 3, .mutation = 5}, {400004}, {400006}};
    const Value inherited = inherited_attributes(101, mounts);
    // Mount 400001 brings 2000 from level 11 and 3120 from mutation 5, and the two mounts at their
    // defaults bring 1000 each. War mount 101 takes a fifth of the 7120, which is 1424 and returns
    // in its full bonus below.
    EXPECT_EQ(inherited["attbasic"], (2000 + 3120 + 1000 + 1000) / 5);
    // Dividing by 5.0 keeps the fraction: the share is 1.2, not rounded to a whole percent.
    EXPECT_EQ(inherited["hpper"], (4 + 2) / 5.0);
    EXPECT_EQ(war_mount_bonus(101, 1, 1, mounts)["attbasic"], 26660 + 1424);
    // With no commanded mounts nothing is inherited, and the war mount's own 66 + 3 remain.
    EXPECT_EQ(war_mount_bonus(101, 6, 1, {})["hpper"], 66 + 3);
}

TEST_F(MountAwakening, StepsAndStageBonuses) {
    expect_sizes({{"cfg_horsejx.levelup.6", 100}, {"cfg_horsejx.levelup.7", 100}});
    EXPECT_TRUE(holds(next_awakening_step(6, 13),
                      "{addjxgm = 6, cost = {[400102] = 12},"
                      " attr = {hp = 297600, attbasic = 2480, attelement = 2480, phydef = 4960, magdef = 4960}}"));
    // 1067 is not twice 533, although step 14 above gives phydef exactly double, 4960 against
    // 2480. Deriving one from the other would be off by one here.
    EXPECT_EQ(awakening_attributes(6, 4)["attbasic"], 533);
    EXPECT_EQ(awakening_attributes(6, 4)["phydef"], 1067);
    // Quality 5 has no awakening steps, and level 100 is the last of the 100 rows for quality 7.
    EXPECT_FALSE(next_awakening_step(5, 0));
    EXPECT_FALSE(next_awakening_step(7, 100));
    EXPECT_FALSE(awakening_stage_bonus(6, 9));
    EXPECT_TRUE(holds(awakening_stage_bonus(7, 100),
                      "{attr = {phydefper = 110, magdefper = 110}, desc = '物理防御+20%，魔法防御+20%'}"));
}

TEST_F(MountAwakening, ResonanceSumsThePointsOfAllMounts) {
    EXPECT_EQ(awakening_points(6, 14), 54);
    // The first resonance starts at 500 points. 400003 at level 45 brings 450, and 400002 adds
    // none even at level 100. Below, 400005 at level 14 adds 54 for a total of 504; at level 13 it
    // would have 6 fewer and stop at 498.
    EXPECT_FALSE(awakening_resonance(record({{400003, 45}, {400002, 100}})));  // 450 points
    EXPECT_EQ(awakening_resonance(record({{400003, 45}, {400005, 14}}))["lv"], 1);
    expect_sizes({{"cfg_horsejx.jxgm_addition", 40}, {"cfg_horsejx.jxgm_addition.500.attr", 5}});
    expect_samples({
        {"cfg_horsejx.jxgm_addition.12000",
         "{lv = 22, desc = '伤害减免+50%', attr = {attbasicper = 145, attelementper = 145, hpper = 145, magdefper = "
         "145,"
         " phydefper = 145, alldownp = 150, anticriticalage = 100, jnalldownp = 100, zuizhongalldownp = 100}}"},
        {"cfg_horsejx.jxgm_addition.30000.attr.zuizhongalldownp", "360"},
    });
}

}  // namespace
}  // namespace sablecrest
