/*
 * Checks the guild tables and the functions that answer questions from them: upgrade costs, gates,
 * member menus, drops, altar bonuses and relics. Sample rows are compared in printed form, which
 * also pins tables that are assembled when they are loaded. The functions are called on both sides
 * of their thresholds, so an off-by-one error shows. The relic tests go further and add up stages
 * over whole lists, comparing relics whose ids lie six apart.
 */
#include <algorithm>

#include "code/config/builders.h"
#include "code/config/guild/cfg_altarofwar.h"
#include "code/config/guild/cfg_club.h"
#include "code/config/guild/cfg_clubarea_drink.h"
#include "code/config/guild/cfg_clubfuben.h"
#include "code/config/guild/cfg_holy.h"
#include "code/config/guild/relic_names.h"
#include "code/config/pools.h"
#include "code/core/utf8.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using GuildTables = ConfigTest;

TEST_F(GuildTables, LevelsBlessingsAndGatesMeetTheirRows) {
    expect_sizes({{"cfg_club", 39},
                  {"cfg_club.shengji", 12},
                  {"cfg_club.funs", 13},
                  {"cfg_club.iconlist", 8},
                  {"cfg_club.entrancelist", 7},
                  {"cfg_club.zhufu.magdef.nums", 50},
                  {"cfg_club.mapattr", 27}});
    expect_samples({
        {"cfg_club.shengji.1", "{cost = 0, maxnum = 30}"},
        {"cfg_club.shengji.8.mail", "''"},
        {"cfg_club.zhufu.costzijin.6", "1500"},
        {"cfg_club.zhufu.costzijin.15", "8000"},
        {"cfg_club.zhufu.costzijin.50", "25500"},
        {"cfg_club.zhufu.lvlimit", "{0, 0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50}"},
        {"cfg_club.zhufu.hp.nums.50", "220000"},
        {"cfg_club.qiandao.1", "{coin = 15000, clubcoin = 50, exp = 1, zijin = 5}"},
        {"cfg_club.iconlist.2.openlv", "nil"},
        {"cfg_club.iconlist.8.openlv", "3"},
    });
    // The row of level 1 has cost 0, so the 500 is not read from the current level's own row.
    // Level 12 is the last of the 12 rows and has no upgrade, which is an empty optional and not a
    // cost of 0.
    EXPECT_EQ(guild_upgrade_cost(1), 500);
    EXPECT_EQ(guild_upgrade_cost(12), std::nullopt);

    // Each of the two levels must reach 3 on its own; a surplus in one would not make up for the
    // other. An entry without demands, like iconlist.1, is open even at 0 and 0.
    const Value territory = at("cfg_club.entrancelist.6");
    EXPECT_TRUE(guild_gate_open(territory, 3, 3));
    EXPECT_FALSE(guild_gate_open(territory, 2, 3));
    EXPECT_FALSE(guild_gate_open(territory, 3, 2));
    EXPECT_TRUE(guild_gate_open(at("cfg_club.iconlist.1"), 0, 0));

    // The bonus grows in steps, not in proportion: 2 allies give 0.01 and 9 give only 0.02. The
    // comparison is exact, so a result summed up from small fractions could miss it by rounding.
    for (const auto& [allies, bonus] : {std::pair{1, 0.0}, {2, 0.01}, {9, 0.02}, {30, 0.06}})
        EXPECT_EQ(alliance_damage_bonus(allies), bonus) << allies;
}

TEST_F(GuildTables, MemberMenusFollowBothPositions) {
    // Both indexes of entries follow the order of this array: the row is the member's own
    // position, the column the target's. Own 9 against target 0 is entries[0][4], the 8 actions
    // listed in full further down. The 0 for 9 against 9 stands for a menu that does not exist,
    // whose length reads as 0.
    constexpr int positions[] = {9, 8, 7, 6, 0};
    constexpr int entries[5][5] = {{0, 5, 5, 5, 8}, {3, 2, 3, 3, 3}, {3, 2, 2, 2, 3}, {3, 2, 2, 2, 2}, {3, 2, 2, 2, 2}};
    for (int own = 0; own < 5; ++own) {
        for (int target = 0; target < 5; ++target)
            EXPECT_EQ(cfg_club["menus"][positions[own]][positions[target]]["actList"].length(), entries[own][target]);
    }
    expect_samples({
        {"cfg_club.menus.9.9", "nil"},
        {"cfg_club.menus.9.6.nameList", "{'查看信息', '发送信件', '解除官职', '传位会长', '踢出公会'}"},
        {"cfg_club.menus.9.0.actList",
         "{'chakanxinxi', 'fasongxinjian', 'renmingfuhuizhang', 'renminggongjue', 'renmingqishi', 'shouyuhuaming', "
         "'chuanweihuizhang', 'tichugonghui'}"},
        {"cfg_club.menus.7.0.actList.3", "'tichugonghui'"},
        {"cfg_club.menus.0.9.actList.3", "'tanhehuizhang'"},
    });
}

TEST_F(GuildTables, TerritoryAndBenefitsMeetTheirRows) {
    // qhbtimes has an entry at 0 besides its positional ones, so its first listed value belongs to
    // 1. Item maps go from id to count, and amounts such as clubcoin can sit beside the ids in the
    // same map.
    expect_samples({
        {"cfg_club.fire.levelup.6", "{need = 999999, award = {[73] = 6, clubcoin = 30, coin = 10000}}"},
        {"cfg_club.fire.buy.3.show", "{[320006] = 10, [36] = 10, [22] = 1}"},
        {"cfg_club.fire.buy.3.award.22", "nil"},
        {"cfg_club.mapshop.3.xiaoguo", "'我是xiaoguo'"},
        {"cfg_club.map.2222.star.2.p", "0"},
        {"cfg_cdaily.8.act", "'zscj'"},
        {"cfg_clubhongbao.qhbtimes", "{[0] = 10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14}"},
        {"cfg_clubhongbao.sys.coin.12", "{num = 28, total = 1200000}"},
        {"cfg_clubshenshou.award.0", "{clubcoin = 5, coin = 2000}"},
        {"cfg_clubshenshou.award.6", "{clubcoin = 100, items = {[200015] = 1, [36] = 10}}"},
        {"cfg_clubshenshou.resetcost", "{10, 10, 15, 15, 20, 20, 20, 20, 20}"},
        {"cfg_clubbaojian.balls.1.2.6",
         "{cost = 320, attr = {attbasicper = 8, attelementper = 8}, specialAttr = {allupp = 8, criticalage = 8}}"},
        {"cfg_clubarea_drink.wines.3.my_reward.3.broadcast", "'%s为大家分享威士忌，意外收获高级藏宝图*2'"},
    });
    EXPECT_EQ(realm_boxes_on_sale().length(), 1);
    // The number must reach 6 unless the flag is true, which lets even 0 through.
    EXPECT_FALSE(may_buy_realm_map(5, false));
    EXPECT_TRUE(may_buy_realm_map(6, false));
    EXPECT_TRUE(may_buy_realm_map(0, true));
    // The last free value is 10; from 11 on the seat costs 300.
    EXPECT_EQ(realm_seat_cost(1111, 1, 10), 0);
    EXPECT_EQ(realm_seat_cost(1111, 1, 11), 300);

    // Weights are relative shares: the pool adds up to 2001, so a draw has to use the actual sum
    // and not a round total.
    EXPECT_EQ(pool_weight(at("cfg_clubarea_drink.wines.1.my_reward"), "w"), 2001);
    // The pool gains weight at 10 and again at 20: 3930 + 144 = 4074, which still holds at 19,
    // then 4074 + 66 = 4140.
    for (const auto& [count, weight] : {std::pair{9, 3930}, {10, 4074}, {19, 4074}, {20, 4140}})
        EXPECT_EQ(pool_weight(reward_rain_pool(count), "w"), weight) << count;
}

TEST_F(GuildTables, DungeonDropLayersReplaceCounts) {
    // The finished itemdrop maps are compared whole, so both an extra item and a count added twice
    // would fail. In the last row 1014 to 1017 must come to 2 each while their neighbours stay at
    // 1.
    expect_samples({
        {"cfg_clubfuben.mission.1.tishi", "'通关主线战役第四章才可进入'"},
        {"cfg_clubfuben.mission.7.name", "'炼狱魔窟'"},
        {"cfg_clubfuben.mission.2.misses.4",
         "{missionid = 10044, itemdrop = {[1012] = 1, [1013] = 1, [1014] = 1, [1015] = 1, [1016] = 1, [1018] = 1, "
         "[1057] = 1, [1058] = 1}}"},
        {"cfg_clubfuben.mission.7.misses.5",
         "{missionid = 10095, itemdrop = {[1010] = 1, [1011] = 1, [1012] = 1, [1013] = 1, [1014] = 2, [1015] = 2, "
         "[1016] = 2, [1017] = 2, [1018] = 1, [776] = 8}}"},
    });
    // A refusal is a text giving the reason, and nothing means that entry is allowed; 415 is the
    // first value let in.
    EXPECT_TRUE(guild_dungeon_refusal(1, 414).is_text());
    EXPECT_TRUE(guild_dungeon_refusal(1, 415).is_nothing());
    EXPECT_EQ(guild_dungeon_bonus(1, 0).friends, 0);
    // The two counts are rewarded separately at 10 each: 10 members give 100 and 8 friends give
    // 80.
    EXPECT_EQ(guild_dungeon_bonus(10, 8).members, 100);
    EXPECT_EQ(guild_dungeon_bonus(10, 8).friends, 80);
}

TEST_F(GuildTables, AltarsKeepTheNewestBonusOfEachKind) {
    // A reward list names the bonuses still in force at a level. At 11, bonus 11 has replaced 1
    // and 6, and 7 to 9 have replaced 2 to 4. Multiples of five all stay, so level 20 keeps 5, 10,
    // 15 and 20 next to 16 to 19. In altar_level, p is a factor while the text gives the gain: 1.8
    // reads as 80%.
    expect_samples({
        {"cfg_clubshenqi.jitan.shenli.5.reward", "{1, 2, 3, 4, 5}"},
        {"cfg_clubshenqi.jitan.shenli.11.reward", "{5, 7, 8, 9, 10, 11}"},
        {"cfg_clubshenqi.jitan.shenli.20.reward", "{5, 10, 15, 16, 17, 18, 19, 20}"},
        {"cfg_clubshenqi.jitan.shenli.1.desc", "'炼神石收益额外获得5个神印'"},
        {"cfg_clubshenqi.jitan.shenli.14.desc", "'每次探险打开宝箱额外获得红石增加至35颗'"},
        {"cfg_clubshenqi.jitan.rewards.5", "{kind = 'tili', num = 100}"},
        {"cfg_clubshenqi.jitan.rewards.12", "{kind = 'yhzt', items = {[6] = 8}}"},
        {"cfg_clubshenqi.jitan.awards.11", "{[12] = 15, [300003] = 60, [36] = 60}"},
        {"cfg_clubshenqi.jitan.jobadd.20", "{[-1] = 2.1, [0] = 1.95, [6] = 2.05, [7] = 2.15, [8] = 2.25, [9] = 2.35}"},
        {"cfg_altarofwar.altar_level.19", "{exp = 15800, p = 1.8, desc = '炸弹伤害效果额外提升80%'}"},
        {"cfg_altarofwar.altar_level.21", "nil"},
        {"cfg_altar.guangbo.fenzu64", "'战鼓震天，战神即位，神坛之战64进16强比赛即将开场！'"},
        {"cfg_altar.jsguangbo.29", "nil"},
        {"cfg_altar.jsguangbo.30", "'超神之路已然开启，%s已在神坛之战中击杀30人！'"},
    });
    // Below level 4 the factor is the neutral 1.0, so a caller can multiply by it even at level 0.
    for (const auto& [level, factor] : {std::pair{0, 1.0}, {3, 1.0}, {4, 1.2}, {20, 2.0}})
        EXPECT_EQ(fortune_factor(level), factor) << level;
}

TEST_F(GuildTables, HoldEveryArtifact) {
    expect_sizes({{"cfg_clubshenqi.caty.shenqi.shuxing", 69}, {"cfg_clubshenqi.caty.shenqi.pinzhi.2", 14}});
    // In both full rows the key is the item id plus 10000: 60105 holds item 50105. The items of
    // consume are a single id and num record, not the id-to-count map used elsewhere.
    expect_samples({
        {"cfg_clubshenqi.caty.shenqi.shuxing.60100", "{itemid = 50100, energy = 1, exp = 1, score = 1, attr = {}}"},
        {"cfg_clubshenqi.caty.shenqi.shuxing.60105",
         "{itemid = 50105, energy = 15, exp = 15, score = 15, attr = {block = 300, hp = 1000, tough = 300}}"},
        {"cfg_clubshenqi.caty.shenqi.shuxing.60606.attr", "{phydef = 10800, magdef = 10800, dodge = 10800}"},
        {"cfg_clubshenqi.caty.shenqi.shouyi.0", "{coin = 1000}"},
        {"cfg_clubshenqi.caty.shenqi.consume.5", "{energy = 36000, giveExp = 1920, items = {id = 51000, num = 2400}}"},
    });
}

using Relics = ConfigTest;

TEST_F(Relics, MeetTheirRows) {
    expect_sizes({{"ZB.ClubHoly.info", 6}, {"LB.HOLY.info", 12}, {"LB.HOLY.uplevelextra.250012", 20}});
    EXPECT_TRUE(holds(tally(at("LB.HOLY.info"), "anima"), "{[350003] = 3}"));
    // A stage row may carry an explicit 0, as attelementper does in stage 5 of 250001. Milestone
    // rows are keyed by the level that unlocks them, so their keys have gaps.
    expect_samples({
        {"ZB.ClubHoly.order", "{250013, 250014, 250015, 250016, 250017, 250018}"},
        {"ZB.ClubHoly.info.250013.relation", "{19, 20}"},
        {"ZB.ClubHoly.info.250018.relation", "{24, 25, 26, 27}"},
        {"LB.HOLY.info.250004.relation", "{3, 4, 5}"},
        {"LB.HOLY.info.250001.partreq", "5"},
        {"LB.HOLY.info.250004.model", "350001"},
        {"LB.HOLY.info.250008.smallname", "'魔瓶_区分'"},
        {"LB.HOLY.upjl.250001.12", "{limit = 40, num = 12, cost = {[250001] = 520, [323002] = 1040}}"},
        {"LB.HOLY.uplevelextra.250006.100.desc", "'生命+28800,闪避+100'"},
        {"LB.HOLY.uplevelextra.250007.5", "{attr = {attbasic = 100, antiblock = 50}, desc = '攻击+100,破挡+50'}"},
        {"LB.HOLY.upjj.250001.5.attr", "{hpper = 1, attelementper = 0}"},
        {"LB.HOLY.upjj.250007.5", "{itemid = 250007, itemnum = 6, attr = {hpper = 1}, desc = '生命+1%'}"},
        {"LB.HOLY.upjj.250002.10.desc", "'火抗+2%,电抗+2%'"},
        {"LB.HOLY.upjj.250011.39.attr", "{attbasic = 620, attelement = 1860}"},
        {"LB.HOLY.cl.250001.1.rows.1", "{lucky = 0, min = 600, max = 2500}"},
        {"LB.HOLY.cl.250002.3.rows.5", "{lucky = 40, min = 29700, max = 36300}"},
        {"LB.HOLY.clfirst.250012", "16800"},
    });
    const Value milestones = at("LB.HOLY.uplevelextra.250001");
    // Level 4 lies below the first milestone and has none in force. Level 99 gets the last one
    // already reached, not the one at 100.
    EXPECT_TRUE(milestone_in_force(milestones, 4).is_nothing());
    EXPECT_EQ(milestone_in_force(milestones, 99)["desc"], "攻击+550,暴击+50");
}

TEST_F(Relics, StoriesKeepToTheirLengths) {
    const auto expect_within = [](ValueView catalogue, int relics, int shortest, int longest) {
        EXPECT_EQ(catalogue["info"].count(), relics);
        for (const auto& [id, relic] : catalogue["info"].pairs()) {
            const Value story = relic["story_desc"];
            // Counts characters, not bytes, by leaving out the UTF-8 continuation bytes: a Chinese
            // character of three bytes has two of them and counts as 1. Both operands are signed,
            // so the difference is as well.
            const auto characters =
                std::ssize(story.text()) - std::ranges::count_if(story.text(), utf8::is_continuation);
            EXPECT_TRUE(characters >= shortest && characters <= longest) << id << " has " << characters;
        }
    };
    expect_within(at("LB.HOLY"), 12, 177, 664);
    expect_within(at("ZB.ClubHoly"), 6, 210, 376);
}

TEST_F(Relics, StagesAddUpAlikeForTwins) {
    EXPECT_TRUE(holds(relic_stage_bonus(250001, 0), "{}"));
    // The zero attelementper of stage 5 is left out of the sum instead of being listed as 0; the
    // key appears at stage 10, where it reaches 1. Stage 0 gives an empty map.
    EXPECT_TRUE(holds(relic_stage_bonus(250001, 5), "{hp = 19200, attelement = 1920, hpper = 1}"));
    EXPECT_TRUE(holds(relic_stage_bonus(250001, 10), "{hp = 43200, attelement = 4320, hpper = 1, attelementper = 1}"));
    // Walks the first six personal relics and compares each with the one six ids later at stage
    // 40. The fragment total is checked for the first of each pair only.
    for (int id = first_personal_relic; id < first_personal_relic + 6; ++id) {
        EXPECT_TRUE(same_content(relic_stage_bonus(id, 40), relic_stage_bonus(id + 6, 40))) << id;
        double fragments = 0;
        for (const Value& stage : LB["HOLY"]["upjj"][id].items()) fragments += stage["itemnum"].number();
        // The total rises by 80 with each step of pinzhi: 650 at 3, 730 at 4, 810 at 5. Whole
        // numbers of this size add up exactly in a double, so equality is a fair test.
        EXPECT_EQ(fragments, 650 + 80 * (relic_by_id(id).pinzhi - 3)) << id;
    }
}

}  // namespace
}  // namespace sablecrest
