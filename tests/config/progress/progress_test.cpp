/*
 * Pins the loaded progress tables to known numbers, then asks the functions that read them about
 * their limits. Sizes and tallies cover a whole table, so a row added, lost or changed in a
 * tallied field shows up, while samples compare chosen values in full, written as table literals.
 * Places are given as dotted paths from a published name, such as cfg_chapter.1.star_award.3.
 * Several lookups are tried at a limit and just beside it, where a wrong comparison would show.
 * Rows changed on purpose need the expected counts changed with them.
 */
#include "code/config/pools.h"
#include "code/config/progress/cfg_auction.h"
#include "code/config/progress/cfg_chenghao.h"
#include "code/config/progress/cfg_chengjiu.h"
#include "code/config/progress/cfg_chongzhi.h"
#include "code/config/progress/cfg_daily.h"
#include "code/config/progress/lottery.h"
#include "code/core/clock.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using ProgressTables = ConfigTest;

TEST_F(ProgressTables, ChaptersLayOutTheirPaths) {
    expect_sizes({{"cfg_chapter", 20}, {"cfg_jingying", 20}, {"cfg_chapter.5.index_list", 15}, {"cfg_bubble", 154}});
    // A tally counts rows by the value of a field. Tables all count under the one key "table", and
    // rows without the field are left out, so 5 of the 20 chapters have a mubiao.
    EXPECT_TRUE(holds(tally(at("cfg_chapter"), "mubiao"), "{table = 5}"));
    expect_samples({
        {"cfg_chapter.1.zhuxian", "{101, 102, 103, 105, 106, 107, 109}"},
        {"cfg_chapter.1.zhuxian_markers", "{'101', '102', '103', '105', '106', '107', 's101'}"},
        {"cfg_chapter.1.color", "{[101] = 1, [102] = 1, [103] = 2, [105] = 1, [106] = 1, [107] = 2, [109] = 2}"},
        {"cfg_chapter.1.mubiao", "{[101] = 2, [102] = 1, [103] = 2, [105] = 1, [106] = 1, [107] = 1, [109] = 2}"},
        {"cfg_chapter.1.baoxiang.2",
         "{marker = '108', items = {coin = 19000, diamond = 20}, con = {i = 7, id = 107, num = 1}}"},
        {"cfg_chapter.1.star_award.3", "{starnum = 21, awardid = 127}"},
        {"cfg_chapter.19.scene_name", "'51666669.sen'"},
        {"cfg_chapter.20.name", "'第二十章·圣城郊外'"},
        {"cfg_chapter.20.baoxiang.2.items", "{[30001] = 60, coin = 70000, liquan = 140}"},
        {"cfg_chapter.20.index_list.s201", "15"},
        {"cfg_jingying.9.miss.5.missionid", "111915"},
        {"cfg_jingying.10.miss.1", "{missionid = 1111001, name = '精英关卡1'}"},
        {"cfg_bubble.104", "{}"},
        {"cfg_bubble.105.1.time", "3000"},
        {"cfg_bubble.109.2", "{hp = 50, talk = '黑暗必将笼罩整个世界！'}"},
    });
    // The keys of index_list are texts, and a text key is not the number it spells: "204" gives 4
    // while 204 finds nothing. A caller that holds a number must turn it into text first.
    const Value markers = at("cfg_chapter.5.index_list");
    EXPECT_EQ(markers["204"], 4);
    EXPECT_FALSE(markers.has(204));
}

TEST_F(ProgressTables, EveryStarAwardHasItsGroup) {
    const Value groups = at("cfg_award_item_group");
    EXPECT_EQ(at("cfg_chapter").length(), 20);
    for (const Value& chapter : at("cfg_chapter").items()) {
        EXPECT_EQ(chapter["star_award"].length(), 3);
        // An awardid is a key of cfg_award_item_group, such as 127 for the third award of chapter
        // 1. The failing award is printed, since the loop alone would not tell which one it was.
        for (const Value& award : chapter["star_award"].items()) EXPECT_TRUE(groups.has(award["awardid"])) << award;
    }
    // An id in a group is either a text, such as 'liquan', or a number, such as 36, so code that
    // hands out a group must take both.
    expect_samples({
        {"cfg_award_item_group.215", "{{id = 'coin', num = 20000}, {id = 'liquan', num = 90}}"},
        {"cfg_award_item_group.1915",
         "{{id = 'liquan', num = 175}, {id = 'fusion_coin', num = 900}, {id = 36, num = 5}}"},
    });
}

TEST_F(ProgressTables, LotteryPoolsKeepTheirOrderAndWeights) {
    expect_sizes({{"cfg_10l.showitem", 24},
                  {"cfg_10l.coin.items", 53},
                  {"cfg_10l_ny.coin.items", 20},
                  {"cfg_10l_ny.diamond.pd", 27},
                  {"cfg_10l_ny.diamond.bd", 7}});
    expect_samples({
        {"cfg_10l.coin.items.23", "{id = 11212, num = 1, gg = 15, yulan = 1, sort = 10, show = 1}"},
        {"cfg_10l.coin.items.45", "{id = 12218, num = 1, gg = 0}"},
        {"cfg_10l_ny.coin.items.15", "{id = 20400, num = 1, gg = 20, yulan = 1, sort = 8}"},
    });
    EXPECT_EQ(pool_weight(at("cfg_10l_ny.diamond.gdm")), 1600);
    EXPECT_EQ(pool_weight(at("cfg_10l_ny.diamond.pd")), 1732);

    // The preview is a list of its own, counted from 1, and keeps 24 of the pool's 53 items.
    const Value preview = pool_preview(at("cfg_10l.coin.items"));
    EXPECT_EQ(preview.length(), 24);
    EXPECT_EQ(preview[1]["id"], 11221);
    EXPECT_EQ(preview[24]["id"], 11118);
    // Gaps between places are closed up, so an index into the preview is not the place written in
    // the row.
    EXPECT_EQ(pool_preview(at("cfg_10l_ny.diamond.pd"))[3]["id"], 500013);  // there is no place 3

    // The gg of a row is its weight. With weights 0, 1 and 0 the total is 1, so row 2 has to come
    // out of each draw; the zero rows stand at both ends, where a comparison off by one would let
    // them through.
    const Value lopsided = unserialize("{{id = 1, gg = 0}, {id = 2, gg = 1}, {id = 3, gg = 0}}");
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(draw_from_pool(lopsided)["id"], 2);
    // A pool with nothing to draw gives nothing and raises no error, so callers have to test the
    // result.
    EXPECT_TRUE(draw_from_pool(at("cfg_10l_ny.diamond.cdm")).is_nothing());
}

TEST_F(ProgressTables, FreeDrawsWaitForTheirCooldown) {
    // Two limits apply together. With 4 the draw is ready at exactly 300 and not at 299; with 5 it
    // is refused although the wait of 300 is over.
    EXPECT_TRUE(free_draw_ready(at("cfg_10l.coin"), 4, 300));
    EXPECT_FALSE(free_draw_ready(at("cfg_10l.coin"), 4, 299));
    EXPECT_FALSE(free_draw_ready(at("cfg_10l.coin"), 5, 300));
    EXPECT_FALSE(free_draw_ready(at("cfg_10l_ny.diamond"), 0, 172799));
    EXPECT_TRUE(free_draw_ready(at("cfg_10l_ny.diamond"), 0, 172800));
}

TEST_F(ProgressTables, TitlesMeetTheirTallies) {
    const Value titles = at("LB.CHENGHAO");
    // Title ids such as 10060 do not run on from 1, so the titles are measured with count and not
    // with length, which serves for lists.
    EXPECT_EQ(titles.count(), 101);
    // The time of 67 of the 101 titles is -1, which is no length of time, so code that reckons
    // with it has to treat it apart.
    EXPECT_EQ(tally(titles, "time")[-1], 67);
    EXPECT_EQ(tally(titles, "time")[604500], 7);
    // This covers the circleScale of the title itself. The one inside specialtexiao, as in 11750,
    // is a list and would count under "table".
    EXPECT_TRUE(holds(tally(titles, "circleScale"), "{[1] = 1, [3] = 1, [4] = 8}"));
    EXPECT_TRUE(holds(tally(titles, "specialtexiao"), "{table = 12}"));
    // Blank texts in descattr hold their places: 11753 leaves the second one blank, and dropping
    // it would move the two after it up.
    expect_samples({
        {"LB.CHENGHAO.10060",
         "{name = '湮灭之主', path = 'title_ymzz', time = -1, a = 'dadao', m = 'jiehuang', num = 1, "
         "attr = {attbasicper = 3, attelementper = 3, hpper = 3, magdefper = 3, phydefper = 3}, "
         "descattr = {'全属性+3%', '', '', ''}, desc = '“跨服争霸战”界皇专属称号（限时）', "
         "desc1 = '称号持续至跨服争霸赛再次开启'}"},
        {"LB.CHENGHAO.10901.descattr", "{'命中+200', '闪避+200', '格挡+200', '破挡+200'}"},
        {"LB.CHENGHAO.11749.descattr.1", "'元素抗性+1%'"},
        {"LB.CHENGHAO.11753.descattr", "{'生命+1%', '', '物防+1%', '魔防+1%'}"},
        {"LB.CHENGHAO.11755.attr", "{}"},
        {"LB.CHENGHAO.11750.specialtexiao",
         "{pfxs = {'meiliguanghuan_1.pfx', 'meiliguanghuan_2.pfx'}, circleScale = {1, 2}, uiCircleScale = {1, 2}}"},
    });
    EXPECT_EQ(title_by_condition("exile", 20), 12153);
    // The number has to match exactly. A search for the highest title reached would still give
    // 12153 for 21.
    EXPECT_EQ(title_by_condition("exile", 21), std::nullopt);
}

// Each is one title in three lengths: name, line, icon, bonus and effect are the same.
TEST_F(ProgressTables, TitlesOfOneFamilyDifferOnlyInTime) {
    const Value titles = at("LB.CHENGHAO");
    constexpr int times[] = {5 * DAY, 10 * DAY, 20 * DAY};
    for (const int first : {12101, 15101}) {
        // Taking the time out works on a copy, as the loaded row is read-only; what is left is the
        // yardstick for all three. The ids of a family are consecutive: 12101 lasts 5 days, 12102
        // lasts 10 and 12103 lasts 20.
        const Value shared = with(titles[first], {{"time", nothing}});
        for (int step = 0; step < 3; ++step) {
            const Value title = titles[first + step];
            EXPECT_EQ(title["time"], times[step]) << first + step;
            EXPECT_TRUE(same_content(with(title, {{"time", nothing}}), shared)) << first + step;
        }
    }
}

TEST_F(ProgressTables, AuctionLevelsAccumulateAndEveryOfferIsInOneShop) {
    expect_samples({
        {"cfg_auction.level.1", "{exp = 200, tequan = {fanzuan = 2}, desc = '获得拍卖行返钻2%'}"},
        {"cfg_auction.level.9",
         "{exp = 13000, tequan = {fanzuan = 7, chenghao = 172800, libao = 15, geren = 172800}, desc = "
         "'获得拍卖行返钻6%'}"},
        {"cfg_auction.items.104", "{caty = 'item', exp = 200, id = 68}"},
        {"cfg_auction.items.304.shouyi", "{{gg = 70, rate = 1}, {gg = 30, rate = 2}}"},
    });
    // The line agrees with the number in tequan, where fanzuan is 7 at level 9, and not with the
    // desc of the level. Lengths are stored in seconds and shown in days. A level without the
    // privilege gives nothing.
    EXPECT_EQ(auction_privilege_line(9, "fanzuan"), "获得拍卖行返钻7%");
    EXPECT_EQ(auction_privilege_line(20, "geren"), "个人特权有效时间延长5天");
    EXPECT_TRUE(auction_privilege_line(3, "geren").is_nothing());

    const Value wangui = tally(cfg_auction["wanguishop"], "id");
    const Value diamond = tally(cfg_auction["diamshop"], "id");
    EXPECT_EQ(cfg_auction["items"].count(), 23);
    // A "double" offer belongs to wanguishop, the others to diamshop. The tally by id has to be
    // exactly 1, so an offer that is missing from its shop fails just as one listed twice does.
    for (const auto& [id, offer] : cfg_auction["items"].pairs())
        EXPECT_EQ((offer["caty1"] == "double" ? wangui : diamond)[id], 1) << id;
}

TEST_F(ProgressTables, TheMonthlyCardIsTheLastPackButTheFirstProduct) {
    expect_sizes({{"cfg_chongzhi", 10}});
    expect_samples({
        {"cfg_chongzhi.9",
         "{rmb = 2990, num = 6480, first = 6480, isyueka = false, productname = '6480钻石包', "
         "productdesc = '6480钻石包', pointname = '钻石包'}"},
        {"cfg_chongzhi.10",
         "{rmb = 150, num = 300, isyueka = true, et = 120, times = 30, productname = '月卡', "
         "productdesc = '充值后获得300钻，每天可领取120钻，持续30天', pointname = '钻石'}"},
    });
    EXPECT_EQ(at("cfg_opid_productid").count(), 3);
    // Product numbers do not follow pack numbers: pack 9 is sold as item10 and pack 10, the
    // monthly card, as item01. Working out the product from the pack number would charge for the
    // wrong one.
    for (const Entry& channel : at("cfg_opid_productid").pairs()) {
        EXPECT_EQ(channel.value[9], "com.tarnvale.sablecrest.item10");
        EXPECT_EQ(channel.value[10], "com.tarnvale.sablecrest.item01");
    }
    // The flag marks a first purchase, which turns the 300 of pack 2 into 600. The row of pack 10
    // has no "first" amount, so its 300 stays as it is.
    EXPECT_EQ(recharge_diamonds(2, false), 300);
    EXPECT_EQ(recharge_diamonds(2, true), 600);
    EXPECT_EQ(recharge_diamonds(10, true), 300);
}

TEST_F(ProgressTables, AchievementsMeetTheirTallies) {
    const Value sizes = list();
    const Value all = list();
    for (const Value& category : cfg_chengjiu.get().items()) {
        sizes.push(category["data"].length());
        // Entries of all categories go into one list, so that the tallies below run across them.
        // The sizes add up to 201, as do the tallies of "a" and "diamond", so no entry lacks
        // either field.
        for (const Value& entry : category["data"].items()) all.push(entry);
    }
    EXPECT_TRUE(holds(sizes, "{32, 20, 12, 4, 8, 33, 16, 8, 19, 14, 15, 7, 13}"));
    EXPECT_TRUE(holds(tally(all, "a"), "{leiji = 114, chaoguo = 25, dadao = 56, xiaoyu = 5, dengyu = 1}"));
    EXPECT_TRUE(holds(tally(all, "diamond"), "{[5] = 51, [10] = 68, [15] = 56, [25] = 25, [28] = 1}"));
    EXPECT_EQ(tally(all, "isP")[true], 127);
    EXPECT_EQ(tally(all, "m").count(), 94);
    EXPECT_EQ(tally(all, "path").count(), 27);

    // Ids have gaps: 406 exists while 403 gives nothing, so an id can't be worked out from a place
    // in the list.
    EXPECT_EQ(achievement(406)["num"], 5);
    EXPECT_EQ(achievement(201)["desc"], "累计装备强化操作18次");
    EXPECT_EQ(achievement(1207)["q"], 6);
    EXPECT_TRUE(achievement(403).is_nothing());
    EXPECT_TRUE(achievement(1401).is_nothing());
}

TEST_F(ProgressTables, DailyTasksAndChestsMeetTheirRows) {
    // The 22 scores add up to 50 + 60 + 90 = 200 points, the number at which four chests are in
    // reach below.
    EXPECT_TRUE(holds(tally(cfg_daily["tasks"], "score"), "{[5] = 10, [10] = 6, [15] = 6}"));
    EXPECT_TRUE(
        holds(daily_task(1),
              "{id = 1, act = 'zx', num = 10, score = 10, name = '主线冒险', desc = '通关10次主线关卡', "
              "items = {coin = 10000, exp = 1500}, jumpType = 'replaceScene', pname = 'bigmap', data = 'main'}"));
    EXPECT_EQ(daily_task(15)["time"], "12:00-12:30  19:30-20:00");
    EXPECT_FALSE(daily_task(99).has("pname"));
    EXPECT_TRUE(daily_task(3).is_nothing());
    expect_samples({{"cfg_daily.bx.4.items1", "{[2] = 5, coin = 50000, diamond = 100}"}});
    // A chest is in reach at exactly its points: 29 gives none and 30 gives the first.
    for (const auto& [points, chests] : {std::pair{29, 0}, {30, 1}, {200, 4}})
        EXPECT_EQ(daily_chests_in_reach(points), chests) << points;
}

}  // namespace
}  // namespace sablecrest
