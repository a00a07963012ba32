/*
 * Checks the packs, boxes, chests and bundles that the family builders produce. The fixture runs
 * every builder into an empty table to learn which ids are packs, then picks those ids out of the
 * real pages, so the tests can tell packs from the other items on a page. Counts, names, sort
 * numbers, contents and descriptions are then compared with fixed values. The fixture swaps
 * cfg_item while it builds and puts it back before any test reads it.
 */
#include "code/config/item/packs/families.h"
#include "code/config/item/packs/goods.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

class ItemPacks : public ConfigTest {
protected:
    // Every record that the families can build, whether or not a page takes it.
    static Value all_packs() {
        // Stays in scope until the function returns, so both publish calls happen while it is
        // alive.
        const region::Opened loading;
        const Value whole = cfg_item;
        const Value packs = Value::table();
        cfg_item.publish(packs);
        // Made after packs is published. The builders receive no other target, so it is through
        // cfg_item that their records reach packs.
        const Catalogue page;
        // Wide enough to hold every pack id, so that no builder leaves out a record because of a
        // page's limits.
        constexpr IdRange any = {1, 9'999'999};
        for (const auto add : {add_companion_packs, add_event_packs, add_exchange_boxes, add_guild_items, add_chests,
                               add_holiday_packs, add_single_wing_glyph_chests}) {
            add(page, any);
        }
        // These builders take no range, and a braced list needs elements of one type, hence a
        // second loop.
        for (const auto add : {add_graded_wing_glyph_chests, add_wing_glyph_choice_chest, add_gem_feast_boxes,
                               add_gem_boxes_and_packs, add_book_bundles}) {
            add(page);
        }
        add_gift_packs(page, {15001, 15300});
        add_festival_packs(page, {341024, 343300});
        add_shop_packs(page, {364001, 364300});
        add_ranking_packs(page, {411001, 421200});
        // Has to come before the return: packs_on and the tests read cfg_item and its pages next,
        // and would otherwise find nothing but packs there.
        cfg_item.publish(whole);
        return packs;
    }

    static Value packs_on(std::initializer_list<int> pages) {
        const Value packs = all_packs();
        const Value found = Value::table();
        for (const int page : pages) {
            // Ids that are not packs get an empty value and so do not count. The stored record is
            // the page's own, not the freshly built one, so the tests examine what the page really
            // holds.
            for (const auto& [id, item] : item_page(page).pairs()) found.set(id, when(packs.has(id), item));
        }
        return found;
    }
};

// Three equal numbers prove the claim. The page counts add up to 768, so do the packs built, and
// so does the union of all pages. A pack on two pages would make the union smaller than the sum,
// and a pack on no page would make it smaller than the number built.
TEST_F(ItemPacks, EachStandsOnExactlyOnePage) {
    constexpr std::pair<int, int> counts[] = {{12, 46}, {13, 33},  {14, 84}, {15, 123},
                                              {16, 72}, {17, 220}, {18, 68}, {19, 122}};
    for (const auto& [page, count] : counts) EXPECT_EQ(packs_on({page}).count(), count) << page;
    EXPECT_EQ(all_packs().count(), 768);
    EXPECT_EQ(packs_on({12, 13, 14, 15, 16, 17, 18, 19}).count(), 768);
    EXPECT_TRUE(holds(item_page(12)[1861]["param"], "{fusion_coin = 100}"));
}

TEST_F(ItemPacks, CallListedGoodsAsTheirRecordsDoButTheShortenedFew) {
    for (const auto& [id, name] : names_as_recorded()) EXPECT_EQ(cfg_item[id]["name"].text_or(), name) << id;
    for (const auto& [id, name] : shortened_names()) {
        // Needed because a record that does not exist could pass the inequality below simply by
        // having no name.
        EXPECT_TRUE(cfg_item[id].is_table()) << id;
        // Once the record's name equals the listed one, the entry belongs with the names taken as
        // recorded.
        EXPECT_NE(cfg_item[id]["name"].text_or(), name) << id << " would need no name of its own";
    }
}

TEST_F(ItemPacks, MeetTheirTallies) {
    const Value early = packs_on({14, 15});
    // Accounts for every pack on the two pages: 184 + 21 + 2 = 207 = 84 + 123. The tallies by
    // usedf for the middle and late pages close in the same way, at 292 and 190.
    EXPECT_TRUE(holds(tally(early, "usedf"), "{adddj = 184, ntoone = 21, [''] = 2}"));
    EXPECT_TRUE(holds(tally(early, "param.spop.caty"), "{pet = 29, wing = 24}"));
    EXPECT_EQ(tally(early, "usable")[false], 17);

    const Value middle = packs_on({16, 17});
    EXPECT_TRUE(holds(tally(middle, "usedf"), "{ntoone = 88, addgqdl = 120, adddj = 83, addp = 1}"));
    EXPECT_TRUE(holds(tally(middle, "itemcaty"), "{libao = 128, daoju = 164}"));
    EXPECT_TRUE(holds(tally(middle, "quality2"), "{[7] = 127}"));
    EXPECT_TRUE(holds(tally(middle, "usecosttype"), "{[''] = 287, diamond = 5}"));
    EXPECT_EQ(tally(middle, "param.panduan2")[true], 5);
    // Adds up the param entries of the 88 ntoone packs, which catches a lost or extra choice that
    // the tally of packs would not show.
    int options = 0;
    for (const auto& [id, item] : middle.pairs()) options += item["usedf"] == "ntoone" ? item["param"].count() : 0;
    EXPECT_EQ(options, 306);

    const Value late = packs_on({18, 19});
    EXPECT_TRUE(
        holds(tally(late, "usedf"), "{addgqdl = 149, ntoone = 21, adddj = 8, qzjz = 1, ghjz = 1, ['{turn}'] = 10}"));
    EXPECT_EQ(tally(late, "modelid")[200050], 3);
    EXPECT_EQ(tally(late, "usable")[false], 23);
}

// Within one sort, lv is the running number, so the pair of both must be unique. A new pack in
// sorts 10 to 80 needs a free lv and raises the last count by one.
TEST_F(ItemPacks, RunningNumbersDoNotRepeatWithinASort) {
    const Value owners = Value::table();
    const Value packs = all_packs();
    EXPECT_EQ(packs.count(), 768);
    for (const auto& [id, item] : packs.pairs()) {
        // Leaves out 768 - 693 = 75 packs, whose sorts lie outside the range and may share
        // numbers.
        if (item["sort"].number() < 10 || item["sort"].number() > 80) continue;
        const Value number = concat(item["sort"], "/", item["lv"]);
        // The table keeps the id that took the number first, so a failure names both packs.
        EXPECT_TRUE(owners[number].is_nothing()) << id << " and " << owners[number];
        owners.set(number, id);
    }
    EXPECT_EQ(owners.count(), 693);  // the packs of sorts 10 to 80
}

// The stored contents decide, not the text: the first entry of 10067 has n = 80, while its
// description, checked in the last test, says 100. Do not align one with the other. In the second
// drop series id and drop rise together, so 411054 is 7 after 411047 and 82589 is 7 after 82582.
TEST_F(ItemPacks, HoldTheirContentsEvenWhereTheDescriptionDisagrees) {
    expect_samples({
        {"cfg_item.361004.param", "{drop = 70094, spop = {caty = 'pet', id = 100017}}"},
        {"cfg_item.10062.param", "{a = {{n = 60, p = 100000, ids = {[40480] = 1}}}}"},
        {"cfg_item.10067.param.a.1.n", "80"},
        {"cfg_item.10084.param.a.2", "{n = 200, p = 100000, ids = {[14002] = 1}}"},
        {"cfg_item.15139.param.a.1.ids", "{[4303] = 1, [4313] = 1, [4333] = 1, [4343] = 1, [4353] = 1}"},
        {"cfg_item.15160.param.a.4.ids", "{[62] = 1}"},
        {"cfg_item.15220.param.a.1.ids", "{[16061] = 2, [16062] = 2, [16063] = 2, [16064] = 2, [16065] = 1}"},
        {"cfg_item.341055.param.37", "3"},
        {"cfg_item.341201.param", "{[776] = 2, [300300] = 5, [300600] = 5, [301000] = 5, [303000] = 5, [61] = 5}"},
        {"cfg_item.360011.param", "{[4006] = 1, [4026] = 1, [4046] = 1, [4086] = 1, [4096] = 1}"},
        {"cfg_item.364425.param", "{[1120201] = 1, [2120201] = 1, [3120201] = 1}"},
        {"cfg_item.364425.name", "'一卷邪咒血书集'"},
        {"cfg_item.364454.quality", "4"},
        // The drops of the ranking packs run on in two series, split between 411046 and 411047.
        {"cfg_item.411046.param", "{drop = 82385}"},
        {"cfg_item.411047.param", "{drop = 82582}"},
        {"cfg_item.411054.param", "{drop = 82589}"},
        {"cfg_item.421001.param.a.3", "{n = 400, p = 100000, ids = {[300003] = 1}}"},
        {"cfg_item.421094.param", "{a = {{n = 1, p = 100000, ids = {[1230101] = 1}}}}"},
        {"cfg_item.69.param.ghzl_2", "{[341017] = 30}"},
    });
    const PackYield coins = pack_yield(cfg_item[310004]);
    EXPECT_EQ(coins.least, 10'000);
    EXPECT_EQ(coins.greatest, 10'000'000);
}

TEST_F(ItemPacks, DescriptionsKeepTheirOddities) {
    const std::string open = open_span(colour::green, "");
    // Only the end of each text is given, because the openings differ. Several entries start with
    // an opened colour and never close it, and 15107 uses two colour codes that differ from each
    // other in the last digit, so none of these can be built from one common form.
    const std::pair<int, std::string> endings[] = {
        {10031, open + "120个杰克之翼碎片。"},
        {10067, open + "尸鬼之翼碎片*100、怒魂*500、1星雕文宝箱*10</font>。"},
        {13053, "使用后可获得：</font>" + span(colour::amber, "精米*50")},
        {15107, span("#20ff07", "进阶神石*12") + "/" + span("#20ff03", "高级附魔石*5") + "中选择一个"},
        {15160, "天赋石*5、碎魂*5、宝石精华*5、涅魔符*10、加护灵石*50"},
        {364357, "可选择\n<font  color=\"#20ff00\">蔓延技能书、阎咒技能书 </font>"},
        {411041, open + "四级宝石典藏*1，三级宝石典藏*1，金币*1200000，永恒石*3000"},
        {421006, "【道具用途】使用后可获得\n" + open + "5星装甲宝箱*1,升腾圣剂*500"},
        {421027, open + "金币*1000000，怒魂*350"},
        {421063, open + "九级宝石宝箱*1、升腾圣剂*500、加护灵石*1000、金币*30000000"},
        // Books by level and skill, where their names alone (天回 at every level) would read alike.
        {421084,
         open + "3级天回技能书*1、2级天回技能书*1、1级天回技能书*1，天回系列技能书可用于飞翼天赋“天回/闪光/天使”"},
    };
    for (const auto& [id, ending] : endings) {
        const Value desc = cfg_item[id]["desc"];
        // Prints the whole description, since a failed comparison of endings would otherwise show
        // only true or false.
        EXPECT_TRUE(desc.text().ends_with(ending)) << id << ": " << desc;
    }
}

}  // namespace
}  // namespace sablecrest
