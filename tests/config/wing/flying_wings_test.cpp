/*
 * Pins the values in the flying wing tables and checks the functions that read them. Table checks
 * pair a dotted path with a row count or with the literal that its value must equal, where 'nil'
 * means that nothing is found there. The other tests build small player records by hand and pass
 * them to the functions for spirit sight, turned skills and event tiers, mostly on either side of
 * a threshold. The expected numbers depend on the table data, so a change to the data has to be
 * matched here.
 */
#include <limits>

#include "code/config/wing/cfg_flywing.h"
#include "code/config/wing/cfg_flywingskill.h"
#include "code/config/wing/cfg_fytz.h"
#include "code/config/wing/wing_names.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using FlyingWings = ConfigTest;

TEST_F(FlyingWings, GrowthMeetsItsRows) {
    expect_sizes({
        {"cfg_flywing", 15},
        {"cfg_flywing.percentAdd", 21},
        {"cfg_flywing.shengji_basecost", 99},
        {"cfg_flywing.shengji_addition.91002", 35},
        {"cfg_flywing.shengji_addition.91001.4.attr", 11},
    });
    // Costs do not simply rise with the row: key 300900 takes 10 at row 5 but 5 at row 6, and row
    // 100 takes 475 and 3800, both 95 times the amounts of row 6. Both sides of that drop are
    // sampled for this reason.
    expect_samples({
        {"cfg_flywing.percentAdd.hpper", "true"},
        {"cfg_flywing.percentAdd.hpreper", "nil"},
        {"cfg_flywing.percentAdd.yuansukangxingper", "true"},
        {"cfg_flywing.info.91002.starName.5", "'至尊神凰飞翼'"},
        {"cfg_flywing.shengji_attr.91001.up.hp", "50000"},
        {"cfg_flywing.shengji_basecost.5", "{[300900] = 10, [86] = 100}"},
        {"cfg_flywing.shengji_basecost.6", "{[300900] = 5, [86] = 40}"},
        {"cfg_flywing.shengji_basecost.100", "{[300900] = 475, [86] = 3800}"},
        {"cfg_flywing.shengji_addition.91001.98.desc", "'破挡+1000,格挡+1000'"},
        {"cfg_flywing.shengji_addition.91001.100.attr",
         "{hpper = 8, attbasicper = 2, attelementper = 2, magdefper = 4, phydefper = 4, critical = 2200, hit = 2200,"
         " block = 2200, tough = 2200, dodge = 2200, antiblock = 2200, flamedefper = 30, frozendefper = 30,"
         " thunderdefper = 30}"},
        {"cfg_flywing.shengji_addition.91002.100.attr",
         "{attbasicper = 7, attelementper = 7, critical = 5775, hit = 5775, block = 5775, antiblock = 0, dodge = 0,"
         " tough = 0, flamedefper = 30, frozendefper = 30, thunderdefper = 30}"},
        {"cfg_flywing.shengji_addition.91003.100.attr",
         "{magdefper = 15, phydefper = 15, tough = 5775, dodge = 5775, antiblock = 5775, block = 0, critical = 0,"
         " flamedefper = 30, frozendefper = 30, thunderdefper = 30}"},
        {"cfg_flywing.jinjie_cost.91003", "{[2] = 100, [3] = 150, [4] = 200, [5] = 250, [6] = 300}"},
        {"cfg_flywing.jinjie_attr.91001.1.attr", "{}"},
        {"cfg_flywing.jinjie_attr.91001.6.desc",
         "{attbasicper = 26, attelementper = 26, hpper = 33, fangyuper = 33, yuansukangxingper = 26}"},
        {"cfg_flywing.jinjie_addition.91003.6.battleeffect", "{910015}"},
        {"cfg_flywing.feiling.addition.48",
         "{flyspeed = 24, desc = '飞行速度+6%', attr = {attbasicper = 8, attelementper = 8, flamedefper = 64,"
         " hpper = 16, magdefper = 16, phydefper = 16, thunderdefper = 64}}"},
    });
}

// In the case of 49 wings at star 6 and 22 at star 3, all 71 count in the tiers up to star 3,
// which are worth 580 as in the case of 71 wings. The other 3249 of the 3829 come from the 49
// wings in the tiers above. A single wing gives 0 even at star 6.
TEST_F(FlyingWings, SpiritSightCountsAWingInEveryTierUpToItsStar) {
    struct Case {
        int count, star, more_at_star_3, sight, level;
    };
    // Only the first element names its type. The list takes its element type from it, and the
    // plain braces after it are converted.
    for (const Case& c : {Case{1, 6, 0, 0, 0},
                          {2, 3, 0, 10, 0},
                          {2, 6, 0, 55, 2},
                          {10, 4, 0, 118, 4},
                          {71, 3, 0, 580, 12},
                          {49, 6, 22, 3829, 45},
                          {50, 6, 0, 4140, 48}}) {
        const Value wings = Value::table();
        // The first count wings get the star of the case and the rest get star 3. The largest case
        // indexes 71 wings, so the catalogue must not shrink below that.
        for (int i = 0; i < c.count + c.more_at_star_3; ++i)
            wings.set(all_wings()[i].id, record({{"star", i < c.count ? c.star : 3}}));
        EXPECT_EQ(spirit_sight(wings), c.sight);
        EXPECT_EQ(spirit_level(c.sight), c.level);
    }
    EXPECT_EQ(spirit_sight(nothing), 0);
    EXPECT_EQ(spirit_level(25), 1);
    // Level 0 gives a false value instead of a bonus, so a result has to be tested before it is
    // indexed.
    EXPECT_FALSE(spirit_bonus(0));
    EXPECT_EQ(spirit_bonus(2)["attr"]["phydefper"], 2);
}

TEST_F(FlyingWings, SkillsGrowAndTurn) {
    expect_sizes({{"cfg_flywingskill", 3}, {"cfg_flywingskill.frozen", 3}, {"cfg_flywingskill.flame.1006.lvlist", 50}});
    // A desc can name effects that attr does not hold, such as the +14% skill damage of 1006 at
    // row 5, so neither can be derived from the other.
    expect_samples({
        {"cfg_flywingskill.thunder.2007.lvlist.9",
         "{attr = {attbasic = 1330, attelement = 1330, hp = 28600, phydef = 1044, magdef = 1044},"
         " cost = {[304000] = 80, [320001] = 290},"
         " desc = {attbasic = 198, attelement = 198, hp = 3960, phydef = 158, magdef = 158}}"},
        {"cfg_flywingskill.flame.1006.addtion.5", "{attr = {hpper = 1}, desc = '生命上限+1%，技能物理伤害+14%'}"},
        {"cfg_flywingskill.flame.1007.addtion.30.desc", "'基础攻击+6%，技能特效改变'"},
        {"cfg_flywingskill.thunder.2008.addtion.35.desc", "'物理防御+14%，技能冷却时间-1秒'"},
        {"cfg_flywingskill.frozen.3008.addtion.50",
         "{attr = {attbasicper = 11, attelementper = 7, hpper = 30, phydefper = 16, magdefper = 24},"
         " desc = '生命上限+20%，技能冰霜伤害+34%'}"},
    });
    // The skill turns exactly at level 20, where 1006 acts as 100601. Reaching a high level is not
    // enough by itself, since 1009 keeps its own id at 50.
    EXPECT_EQ(acting_flying_skill("flame", 1006, 19), 1006);
    EXPECT_EQ(acting_flying_skill("flame", 1006, 20), 100601);
    EXPECT_EQ(acting_flying_skill("flame", 1009, 50), 1009);
    EXPECT_EQ(awakening_skills(91001, 2, 3).back(), "教士");
}

TEST_F(FlyingWings, ChallengeTutorialQuestAndBookMeetTheirRows) {
    expect_sizes({
        {"CCC.fly_learn.monster.5005.pos", 10},
        {"CCC.fly_learn.objects.43", 8},
        {"cfg_flyquest.list", 11},
        {"cfg_flycs.1", 4},
        {"cfg_flycs.1.1", 1},
    });
    expect_samples({
        {"cfg_flywing.task.91002.2.desc", "'消耗%d钻融合成神凰之灵, 并获得额外奖励'"},
        {"cfg_flywing.task.91002.2.sjdesc", "nil"},
        {"cfg_flywing.task.91003.5.award", "{[91003] = 100}"},
        {"cfg_fytz.condition.2.con.3", "{key = 'gonghui', num = 1}"},
        {"CCC.fly_learn.ghosts.2.way.11", "'f1'"},
        {"CCC.fly_learn.tasks.1.id", "nil"},
        {"cfg_flyquest.list.3004.desc", "'采集5块骸落印飞石'"},
        {"cfg_flyquest.huanaward.10.2", "{[30001] = 3, [86] = 3, coin = 25000}"},
        {"cfg_flyquest.huanaward.1.5.341181", "3"},
        {"cfg_flycs.1.2.1", "{img = 'hd_nycs_1', title = '传说中的飞翼战士'}"},
        {"cfg_flycs.2.3.2", "{desc = ''}"},
    });
}

TEST_F(FlyingWings, ChallengeEventTierIsMetOnceEveryConditionIs) {
    const Value recharge = at("cfg_fytz.condition.1");
    const Value participation = at("cfg_fytz.condition.2");
    const Value all_done = record({{"xzdd", 3}, {"jyfb", 5}, {"gonghui", 1}, {"icefire", 2}});
    EXPECT_TRUE(fytz_tier_met(recharge, record({{"recharge", 1200}})));
    EXPECT_FALSE(fytz_tier_met(recharge, record({{"recharge", 1199}})));
    // A count that the record lacks is treated as not reached, however many other conditions are
    // fulfilled.
    EXPECT_FALSE(fytz_tier_met(recharge, all_done));
    EXPECT_TRUE(fytz_tier_met(participation, all_done));
    EXPECT_FALSE(fytz_tier_met(participation, with(all_done, {{"icefire", 1}})));
    EXPECT_FALSE(fytz_tier_met(participation, with(all_done, {{"gonghui", nothing}})));
    // Every ordered comparison with NaN is false. The tier has to ask whether the count reaches
    // its target, because asking whether it falls short would let NaN pass.
    EXPECT_FALSE(fytz_tier_met(participation, with(all_done, {{"xzdd", std::numeric_limits<double>::quiet_NaN()}})));
    EXPECT_FALSE(fytz_tier_met(at("cfg_fytz.condition.3"), all_done));
}

}  // namespace
}  // namespace sablecrest
