/*
 * Pins the activity configuration: table sizes, sample rows, and the answers of the lookups that
 * pick a row by rank, level, points or hour. Table checks go through path strings such as
 * cfg_day7.7.items, while lookup checks call the functions with a configuration value or a bare
 * number and probe both sides of the borders between rows. The four suite names are aliases of the
 * one fixture ConfigTest, so they share its setup and differ only in the name a test is reported
 * under. Expected values are literals, so a deliberate change of the configuration has to be
 * repeated here.
 */
#include "code/config/activity/arena.h"
#include "code/config/activity/cfg_exile.h"
#include "code/config/activity/cfg_hquest.h"
#include "code/config/activity/cfg_hunjie.h"
#include "code/config/activity/ranks.h"
#include "code/core/clock.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using ActivityTables = ConfigTest;
using RingQuest = ConfigTest;
using ArenaTables = ConfigTest;
using WeddingRing = ConfigTest;

TEST_F(ActivityTables, HaveTheirFullSizes) {
    // A size counts the entries present, not the highest key: killguangbo.all has 7 entries,
    // although the samples below find one at key 40 and none at 12.
    expect_sizes({
        {"CCC.icefire.divines", 10},
        {"CCC.icefire.mons", 10},
        {"CCC.icefire.buffmarkers", 38},
        {"CCC.icefire_learn", 11 + 4},
        {"CCC.if_learn", 8},
        {"cfg_exile.chusheng", 308},
        {"cfg_exile.killguangbo.all", 7},
        {"cfg_fish", 6},
        {"cfg_day7", 7},
        {"cfg_hquest.list", 21},
        {"cfg_hquest.huanaward", 30},
        {"cfg_arena", 37},
        {"cfg_arena_award", 25},
        {"cfg_arena_renwu", 15},
        {"cfg_arena_rank", 36},
        {"cfg_cbtasks", 42},
        {"cfg_cbtentasks", 20},
        {"cfg_hunjie.shenzhu.shengji", 100},
        {"cfg_hunjie.shenzhu.addition", 20},
        {"cfg_hunjie.jieling.3.shengji", 50},
        {"cfg_dhicon", 42},
    });
}

TEST_F(ActivityTables, MeetTheirRows) {
    // A path expected as nil pins an absence and can mark the end of a run: task 29 has an award 7
    // but no award 8, and task 20017 exists while 20018 does not. Extending such a list breaks the
    // sample although no old row changed.
    expect_samples({
        {"CCC.icefire.offs", "{86400}"},
        {"CCC.icefire.divines.8", "{die = true, time = 30, castid = 1405, desc = '全体暴毙！'}"},
        {"CCC.icefire_learn.11.sound", "'yindao610'"},
        {"CCC.icefire_learn.4.pos", "{368, -300, 368, 100}"},
        {"CCC.if_learn.4.stop", "nil"},
        {"CCC.if_learn.5.stop", "true"},
        {"cfg_heka.cjhk.zhushi", "'<font color=\"#e91181\">【来自春节贺卡活动】</font>'"},
        {"cfg_heka.sdhk.fjbj", "'bg_chrismas'"},
        {"cfg_heka.sdhk.sjdb", "''"},
        {"cfg_fish.6", "{energy = 20, lucky = 3, name = '红钻鱼'}"},
        {"cfg_dacan.times", "{{start = 12, endtime = 14}, {start = 18, endtime = 20}}"},
        {"cfg_day7.7.items", "{[20100] = 30, [4024] = 1, diamond = 500}"},
        {"cfg_exile.chusheng.256", "'c205'"},
        {"cfg_exile.killguangbo.person.6", "nil"},
        {"cfg_exile.killguangbo.all.12", "nil"},
        {"cfg_exile.killguangbo.all.40", "{music = 'legendary', desc = '天神降临！40杀！'}"},
        {"cfg_htalk.30001.1001.2", "{who = 'npc', words = '拿好你的奖励哦。'}"},
        {"cfg_cbtasks.11.club", "nil"},
        {"cfg_cbtasks.11.awards.2", "{coin = 1000, rongyu = 8}"},
        {"cfg_cbtasks.11.awards.7", "{coin = 1000, rongyu = 6}"},
        {"cfg_cbtasks.29.awards.1", "{[36] = 4, rongyu = 50}"},
        {"cfg_cbtasks.29.awards.7", "{[36] = 10, rongyu = 50}"},
        {"cfg_cbtasks.29.awards.8", "nil"},
        {"cfg_cbtasks.10018.awards.1", "{coin = 5000, rongyu = 40}"},
        {"cfg_cbtasks.10018.awards.2", "{coin = 2000, rongyu = 50}"},
        {"cfg_cbtasks.20017.n", "9999"},
        {"cfg_cbtasks.20018", "nil"},
        {"cfg_cbtentasks.20.id", "20"},
        {"cfg_cbtentasks.20.n", "10"},
        {"cfg_dhicon.dahengzongcj3.name", "'大亨总榜季军奖励'"},
        {"cfg_dhicon.dahengcj4", "nil"},
    });
}

TEST_F(ActivityTables, SnowSurvivalOpensOnWeekendEvenings) {
    // The closing hour is exclusive: on day 0 the last second before 23:00 is open and 23:00 is
    // not. Day 5 is refused at 20:00, so a fitting hour alone does not open it.
    EXPECT_TRUE(exile_is_open(6, day_seconds(19)));
    EXPECT_TRUE(exile_is_open(0, day_seconds(23) - 1));
    EXPECT_FALSE(exile_is_open(0, day_seconds(23)));
    EXPECT_FALSE(exile_is_open(5, day_seconds(20)));
}

TEST_F(RingQuest, PaysByRingAndStars) {
    const Value quest = cfg_hquest;
    // Stars can outweigh the ring: ring 15 with five stars pays 40000 coin, ring 16 with one star
    // only 20000.
    EXPECT_TRUE(holds(ring_reward(quest, 20, 3, true), "{[30001] = 68, [320002] = 30, [320003] = 38, coin = 360000}"));
    EXPECT_TRUE(holds(ring_reward(quest, 16, 1), "{[30001] = 2, [320003] = 2, coin = 20000}"));
    EXPECT_TRUE(holds(ring_reward(quest, 15, 5), "{[30001] = 6, [320002] = 6, coin = 40000}"));
}

TEST_F(RingQuest, AsksOnlyForWhatExists) {
    const Value field = at("YeWaiFeast.1");
    // Maps each act to the table in which the task's arg must be a key, so a talk task is looked
    // up among the dialogues and a gather task among the objects of the field. A new kind of act
    // needs an entry here.
    const Value targets =
        record({{"talk", at("cfg_htalk")}, {"killmonster", field["monster"]}, {"gather", field["objects"]}});
    // Checked before the loop, which would pass without testing anything if the list were empty.
    EXPECT_EQ(cfg_hquest["list"].count(), 21);
    for (const auto& [id, task] : cfg_hquest["list"].pairs()) EXPECT_TRUE(targets[task["act"]].has(task["arg"])) << id;
}

TEST_F(ArenaTables, RewardRanksAndPoints) {
    const Value daily = cfg_arena;
    // Rank 16 is the lower edge of its band, 16 to 20. At the far end 10000 is the last rank with
    // a band; 10001 yields a value that tests false.
    EXPECT_TRUE(holds(band_of_rank(daily, 16),
                      "{lrank = 16, rrank = 20, quality = 4, items = {[86] = 56, diamond = 130, rongyu = 600}}"));
    EXPECT_EQ(band_of_rank(daily, 10000)["items"]["rongyu"], 210);
    EXPECT_FALSE(band_of_rank(daily, 10001));
    // The count drops by one between ranks 6 and 7, so a better rank, which is a smaller number,
    // has more awards due.
    EXPECT_EQ(arena_rank_awards_due(6).length(), 23);
    EXPECT_EQ(arena_rank_awards_due(7).length(), 22);
    // The first element must spell out its type, because bare braces give the list nothing to
    // deduce from. 30 points reach 15 tasks, as many as cfg_arena_renwu has rows.
    for (const auto& [points, tasks] : {std::pair{0, 0}, {1, 1}, {3, 1}, {5, 2}, {30, 15}}) {
        EXPECT_EQ(arena_tasks_reached(points).length(), tasks) << points;
    }
    expect_samples({{"cfg_arena_renwu.10", "{jifen = 20, award = {[86] = 20, rongyu = 100}}"}});
}

TEST_F(ArenaTables, OfferOpponentsAroundTheOwnRank) {
    // One own rank with the four ranges expected for it, listed from the ranks furthest behind to
    // those furthest ahead.
    struct Case {
        int rank;
        std::array<RankRange, 4> opponents;
    };
    // In each row the ranges are disjoint and leave out the own rank: 25 gets 26 to 50 behind it
    // and 21 to 24 ahead. Ranks 1 and 10 share one answer that starts at 11, and for rank 12 the
    // nearest range ahead shrinks to the single rank 11.
    const Case cases[] = {
        {1, {{{24, 30}, {18, 23}, {15, 17}, {11, 14}}}},
        {10, {{{24, 30}, {18, 23}, {15, 17}, {11, 14}}}},
        {11, {{{27, 41}, {22, 26}, {14, 21}, {12, 13}}}},
        {12, {{{28, 42}, {23, 27}, {13, 22}, {11, 11}}}},
        {25, {{{51, 75}, {26, 50}, {21, 24}, {15, 20}}}},
        {700, {{{751, 800}, {701, 750}, {600, 650}, {550, 599}}}},
        {1000000, {{{999800, 999999}, {999500, 999799}, {999000, 999499}, {998500, 998999}}}},
    };
    for (const auto& [rank, opponents] : cases) EXPECT_EQ(arena_opponent_ranks(rank), opponents) << rank;
}

TEST_F(ArenaTables, HaveARobotForEveryRewardedRank) {
    const Value robots = cfg_arena_robot;
    // The robots are found with the same band lookup as the daily rewards, and are checked up to
    // 10000, the last rewarded rank.
    EXPECT_EQ(band_of_rank(robots, 3)["power"], 54000);
    EXPECT_EQ(band_of_rank(robots, 3)["attr"]["hp"], 60998.5);
    EXPECT_EQ(band_of_rank(robots, 11)["attr"]["attbasic"], 3760);
    EXPECT_TRUE(holds(band_of_rank(robots, 10000)["pskill"], "{[2] = 1, [3] = 1, [4] = 1, [5] = 1}"));
}

TEST_F(WeddingRing, MeetsItsRows) {
    // Values need not grow with the level: spirit 3 gives 13000 attbasic at level 43 and 11500 at
    // 44. In a literal such as {0, 40, 25, [5] = 20} the bare values take keys 1 to 3, and key 4
    // stays empty.
    expect_samples({
        {"cfg_hunjie.shenzhu.shengji.6.cost", "{[301100] = 4, [42] = 40}"},
        {"cfg_hunjie.shenzhu.shengji.15.attr",
         "{attbasic = 2400, attelement = 2400, hp = 720000, magdef = 1440, phydef = 1440}"},
        {"cfg_hunjie.shenzhu.addition.1", "{level = 5, attr = {hpper = 2}, desc = '生命上限+2%'}"},
        {"cfg_hunjie.shenzhu.addition.17.desc", "'基础防御+8%'"},
        {"cfg_hunjie.jieling.1.shengji.38.cost", "{[30001] = 440, [500001] = 44}"},
        {"cfg_hunjie.jieling.1.shengji.44.cost", "{[30001] = 320, [500001] = 32}"},
        {"cfg_hunjie.jieling.2.shengji.50.attr.attbasic", "11800"},
        {"cfg_hunjie.jieling.3.shengji.43.attr.attbasic", "13000"},
        {"cfg_hunjie.jieling.3.shengji.44.attr",
         "{attbasic = 11500, attelement = 11500, hp = 3975000, magdef = 6900, phydef = 6900}"},
        {"cfg_hunjie.jieling.3.addition.10.attr.hpper", "50"},
        {"cfg_hunjie.jieling.3.addition.10.desc", "'全属性+7%,激活同梦轻语Lv.10'"},
        {"cfg_hunjie.jieling.1.tianfu.2.xiangqing",
         "{cd = 600, iiname = {'yewai', 'dig'}, buff = {zhudong = {}, beidong = {}}}"},
        {"cfg_hunjie.jieling.1.tianfu.4.desc", "'可在地宫,野外,飞行召唤配偶,成功召唤后自身恢复25%生命'"},
        {"cfg_hunjie.jieling.1.tianfu.10.xiangqing.buff.beidong", "{904, 913, 922}"},
        {"cfg_hunjie.jieling.2.tianfu.6.desc", "'夫妻同场景时,自身攻击+13%防御+25%增伤+13%移动速度+12%'"},
        {"cfg_hunjie.jieling.3.tianfu.4.desc", "'夫妻副本有19%/5%概率额外获得2倍/3倍奖励'"},
        {"cfg_hunjie.jieling.3.tianfu.10.xiangqing", "{0, 40, 25, [5] = 20, [8] = 15}"},
    });
}

TEST_F(WeddingRing, BonusesAndSpiritsWaitForTheirLevels) {
    const Value milestones = cfg_hunjie["shenzhu"]["addition"];
    // Each triple is the level, the milestone in force and the next one, with 0 for none. Level 99
    // still has the bonus of 95 and waits for 100, while 100 has its own and nothing follows.
    for (const auto& [level, in_force, next] : {std::array{4, 0, 5}, {5, 5, 10}, {99, 95, 100}, {100, 100, 0}}) {
        EXPECT_EQ(ring_bonus_in_force(milestones, level)["level"].number_or(0), in_force) << level;
        EXPECT_EQ(next_ring_bonus(milestones, level)["level"].number_or(0), next) << level;
    }
    const Value talent = ring_bonus_in_force(cfg_hunjie["jieling"][3]["tianfu"], 39);
    EXPECT_EQ(ring_reward_chance(talent, 4), 0);
    EXPECT_EQ(ring_reward_chance(talent, 5), 5);

    EXPECT_TRUE(ring_spirit_is_open(1, {0, 0, 0}));
    // Spirit 2 looks at the first level alone: 14 keeps it shut however high the others are, and
    // 15 opens it with the others at 0. Spirit 3 opens on a second level of 20.
    EXPECT_FALSE(ring_spirit_is_open(2, {14, 50, 50}));
    EXPECT_TRUE(ring_spirit_is_open(2, {15, 0, 0}));
    EXPECT_TRUE(ring_spirit_is_open(3, {0, 20, 0}));
}

}  // namespace
}  // namespace sablecrest
