/*
 * Checks pages 10 to 13 of the item table in three ways: the order of the ids, tallies of field
 * values over whole pages, and single records or fields reached through cfg_item. The checks treat
 * the records in two groups, the wing glyphs, whose itemcaty is diaowen, and the rest. The glyphs
 * share one form and have ids that can be computed; the rest is held by tallies over both later
 * pages and by samples from each family. The tests pass nothing to one another, but a changed
 * record can touch several: its tally, its sample and the tag counts of its description.
 */
#include "tests/support/item_pages_test.h"

namespace sablecrest {
namespace {

// Adds one filter to the shared fixture, for the tests whose counts would be swamped by the
// glyphs: pages 12 and 13 have 391 glyphs against 209 other records.
class ItemPages10To13 : public ItemPagesTest {
protected:
    // The records of the given pages that are not wing glyphs.
    static Value other_items(std::initializer_list<int> numbers) {
        const Value pages = item_pages(numbers);
        const Value items = Value::table();
        // A glyph gets no key in the new table, so counting and tallying it sees only the rest.
        // The records keep the order of their pages, which the lists of ids in the description
        // test rely on.
        for (const auto& [id, item] : pages.pairs()) items.set(id, when(item["itemcaty"] != "diaowen", item));
        return items;
    }
};

// A row gives the length of a run, its first id and its last id, and the rows of a page add up to
// 300, on page 10 as 18 + 72 + 72 + 72 + 66. The quote marks are digit separators, so 30100'05'07
// is the number 301000507: wing 30100, slot 5, level 7. A whole wing has 6 slots of 12 levels, or
// 72 glyphs. The first run has 6 levels of slot 5 and 12 of slot 6, or 18.
TEST_F(ItemPages10To13, StandInTheirOrder) {
    // clang-format off
    expect_order(item_page(10), 0, {
        {18, 30100'05'07, 30100'06'12}, {72, 30200'01'01, 30200'06'12}, {72, 30300'01'01, 30300'06'12},
        {72, 40100'01'01, 40100'06'12}, {66, 40200'01'01, 40200'06'06},
    });
    // Wing 40200 is cut between two pages: 66 glyphs end page 10, and the last 6, from slot 6
    // level 7 on, begin this one. Wing 40230 is cut into 6 here and 66 on page 12. Wing 20400
    // stands after 40300, so the page is not sorted by id.
    expect_order(item_page(11), 1, {
        {6,  40200'06'07, 40200'06'12}, {72, 40210'01'01, 40210'06'12}, {72, 40220'01'01, 40220'06'12},
        {72, 40300'01'01, 40300'06'12}, {72, 20400'01'01, 20400'06'12}, {6,  40230'01'01, 40230'01'06},
    });
    expect_order(item_page(12), 0, {
        {9, 14, 64},          {1, 1861},            {1, 10300},           {6, 20082, 20087},
        {3, 40240, 40400},    {3, 200021, 200023},  {6, 250001, 250006},  {6, 300100, 324000},
        {4, 331000, 331003},  {1, 340104},          {3, 343201, 343203},  {2, 344000, 344001},
        {10, 361000, 361009}, {8, 362101, 363104},  {16, 364001, 364016}, {6, 364110, 364115},
        {1, 371001},          {36, 380001, 380036}, {37, 391001, 397010},
        {66, 40230'01'07, 40230'06'12}, {3, 40240'01'01, 40240'01'03}, {72, 40400'01'01, 40400'06'12},
    });
    // The 69 glyphs of wing 40240 complete the 3 that end its run on page 12. Wing 40250 stops
    // after 37, which is three slots of 12 and the first level of slot 4; its other 35 are on page
    // 14.
    expect_order(item_page(13), 0, {
        {1, 17},              {1, 40250},           {1, 200024},          {3, 331004, 331006},
        {14, 361101, 361114}, {3, 362203, 362205},  {7, 364017, 364023},  {4, 364027, 364030},
        {4, 364201, 364204},  {12, 380037, 380048},
        {72, 10300'01'01, 10300'06'12}, {69, 40240'01'04, 40240'06'12}, {37, 40250'01'01, 40250'04'01},
        {72, 40310'01'01, 40310'06'12},
    });
    // clang-format on
}

// A tally maps each value of a field to the number of records that have it, and a record without
// the field is not counted. On page 10 quality adds up to 300 but quality2 to 294, so 6 glyphs
// have no quality2. The second attribute adds up to 252 there, so 48 glyphs have only one
// attribute.
TEST_F(ItemPages10To13, WingGlyphsMeetTheirTallies) {
    const struct {
        int page;
        Literal field;
        Literal counts;
    } tallies[] = {
        {10, "quality", "{[3] = 2, [4] = 63, [5] = 202, [6] = 33}"},
        {10, "quality2", "{[7] = 294}"},
        {10, "whereget.1", "{[919] = 100}"},
        {10, "param.attr.1.k", "{hp = 240, attbasic = 6, attelement = 12, phydef = 42}"},
        {10, "param.attr.2.k", "{attbasic = 24, critical = 42, attelement = 48, phydef = 48, magdef = 90}"},
        {11, "quality", "{[3] = 18, [4] = 37, [5] = 188, [6] = 57}"},
        {11, "quality2", "{[7] = 300}"},
        {11, "whereget.1", "{[919] = 100}"},
        {11, "param.attr.2.k", "{attbasic = 42, attelement = 36, phydef = 60, magdef = 102}"},
        {12, "param.attr.2.k", "{attbasic = 21, attelement = 24, phydef = 24, magdef = 48}"},
        {13, "param.attr.2.k", "{attbasic = 33, attelement = 36, phydef = 25, magdef = 48, critical = 24, tough = 24}"},
    };
    // The pages are looked up by their own numbers, so the page column above must stay within 10
    // to 13.
    const Value pages = ladder(10, 13, item_page);
    for (const auto& [page, field, counts] : tallies)
        EXPECT_TRUE(holds(tally(pages[page], field), counts)) << page << " " << field;

    // Wings 40400 and 40250 name no source at any level.
    EXPECT_EQ(tally(pages[12], "whereget.1")[919], 23);
    // The counts fit source 919 at levels 1 to 4 of each slot, 24 for a whole wing. Here wings
    // 10300 and 40310 give 24 each, and 40240 gives 21, since its part of slot 1 starts at level
    // 4: 1 + 5 * 4. Together that is 69. On page 12 wing 40230 gives 20 and 40240 gives 3, which
    // makes 23.
    EXPECT_EQ(tally(pages[13], "whereget.1")[919], 69);
}

// Only pages 10 and 11 can be checked this way as a whole, because all 300 of their records are
// glyphs. Pages 12 and 13 mix in other items, which would break both the counts of 300 and the
// reading of ids.
TEST_F(ItemPages10To13, WingGlyphsTakeTheRecordFormAndReadTheirIds) {
    // A count of 300 says that the whole page shares the value. The empty tally for uselimitlv
    // stands for a key that the glyphs do not have, and the row for usecondition counts the
    // records whose value is a table.
    constexpr Sample form[] = {
        {"caty", "{cailiao = 300}"},
        {"itemcaty", "{diaowen = 300}"},
        {"modelid", "{[80004] = 300}"},
        {"price", "{[0] = 300}"},
        {"sort", "{[10000] = 300}"},
        {"stack", "{[9999] = 300}"},
        {"usable", "{[true] = 300}"},
        {"usecost", "{[0] = 300}"},
        {"usecosttype", "{[''] = 300}"},
        {"usedf", "{['{turn}'] = 300}"},
        {"uselimitlv", "{}"},
        {"usecondition", "{table = 300}"},
        {"turn.isscene", "{[false] = 300}"},
        {"turn.name", "{wing_diaowen = 300}"},
    };
    const Value pages = ladder(10, 11, item_page);
    for (const int number : {10, 11}) {
        for (const auto& [field, counts] : form) EXPECT_TRUE(holds(tally(pages[number], field), counts)) << field;
        // An id reads wing'slot'level.
        for (const auto& [key, item] : pages[number].pairs()) {
            // Slot and level take two digits each, so integer division splits the id from the
            // right. For 402300405, id % 100 is level 5, id / 100 % 100 is slot 4 and id / 10000
            // is wing 40230. The wing must agree in two places, the parameters and the turn.
            const std::int64_t id = key.integer();
            EXPECT_EQ(item["lv"], id % 100) << id;
            EXPECT_EQ(item["param"]["caty"], id / 100 % 100) << id;
            EXPECT_EQ(item["param"]["wingid"], id / 10000) << id;
            EXPECT_EQ(item["turn"]["tab1"], id / 10000) << id;
            EXPECT_TRUE(same_content(item["recom"], item["whereget"])) << id;
            // Attribute amounts are texts, such as '30' in glyph 404000102. An amount written as a
            // bare number fails here even if its value is right.
            for (const Value& entry : item["param"]["attr"].items()) EXPECT_TRUE(entry["v"].is_text()) << id;
        }
    }

    // The closing records of page 10, from 402000110 on, have a description and a caption each.
    const Value closing = Value::table();
    // Page 10 has 66 glyphs of wing 40200. Leaving out levels 1 to 9 of slot 1 gives the 57
    // expected below.
    for (const auto& [id, item] : pages[10].pairs()) closing.set(id, when(id.integer() >= 40200'01'10, item));
    EXPECT_EQ(closing.count(), 57);
    EXPECT_EQ(tally(closing, "desc").count(), 57);
    EXPECT_EQ(tally(closing, "bln").count(), 57);
    // The count of a tally is the number of different values in it. The 57 glyphs have 57
    // different descriptions and captions but only 6 names, as many as there are slots.
    EXPECT_EQ(tally(closing, "name").count(), 6);
}

TEST_F(ItemPages10To13, OtherItemsMeetTheirTallies) {
    // Fields that the whole group has add up to 209, such as 194 + 15 for caty. The two source
    // lists differ here, unlike those of the glyphs: 917 comes first in whereget 10 times but in
    // recom only 3 times. So neither list can be filled from the other.
    constexpr Sample tallies[] = {
        {"caty", "{cailiao = 194, suipian = 15}"},
        {"itemcaty", "{daoju = 119, libao = 54, shizhuang = 27, chenghao = 5, ['0'] = 2, fumo = 1, vipsign = 1}"},
        {"quality", "{[3] = 12, [4] = 16, [5] = 20, [6] = 160, [7] = 1}"},
        {"quality2", "{[7] = 166}"},
        {"price", "{[0] = 94, [100] = 67, [10000] = 48}"},
        {"stack", "{[9999] = 209}"},
        {"modelid",
         "{[80000] = 9, [80002] = 9, [80003] = 24, [80004] = 120, [80005] = 4, [200007] = 2, [200013] = 31,"
         " [200014] = 2, [200016] = 2, [200019] = 2, [200022] = 2, [200023] = 2}"},
        {"usecost", "{[0] = 199, [15] = 10}"},
        {"usecosttype", "{[''] = 194, ['{ }'] = 15}"},
        {"uselimitlv", "{[32] = 27}"},
        {"usedf",
         "{[''] = 82, adddj = 60, shizhuang = 27, ['{turn}'] = 26, ntoone = 7, chenghao = 5, addp = 1, vipacc = 1}"},
        {"turn.name",
         "{holy = 7, wonder_activity = 7, wing = 5, pet = 4, darksuit = 2, equip = 1, magicfield = 1,"
         " shop_redstone = 1}"},
        {"param.spop.caty", "{wing = 18, pet = 17}"},
        {"whereget.1",
         "{[1] = 10, [10] = 1, [917] = 10, [922] = 2, [923] = 1, [924] = 27, [925] = 6, [926] = 2, [927] = 1}"},
        {"recom.1",
         "{[1] = 10, [10] = 1, [917] = 3, [922] = 2, [923] = 1, [924] = 27, [925] = 6, [926] = 2, [927] = 1}"},
    };
    const Value items = other_items({12, 13});
    expect_tallies(items, tallies);
    EXPECT_EQ(tally(items, "usable")[Value(false)], 73);
    EXPECT_EQ(tally(items, "bln")[""], 13);
}

// A sample is a path from cfg_item and the content expected there. In the expected text nil means
// that the field is missing, while {} means a table without entries: 20087 has no quality2 at all,
// but 343201 has a turn that is empty.
TEST_F(ItemPages10To13, KeepTheTellingRowsOfTheirFamilies) {
    expect_samples({
        // The single items of page 12.
        {"cfg_item.47.turn", "{isscene = false, name = 'equip', tab1 = 'fumo'}"},
        {"cfg_item.63.whereget", "{1}"},
        {"cfg_item.20086.usedf", "'vipacc'"},
        {"cfg_item.20087.param", "{id = 11201}"},
        {"cfg_item.20087.quality2", "nil"},
        {"cfg_item.10300.param", "{nuyilimit = 1, spop = {caty = 'wing', id = 10300}}"},
        {"cfg_item.40400.sort", "2901"},
        {"cfg_item.200022.param", "{petid = 100022, spop = {caty = 'pet', id = 100022}}"},
        {"cfg_item.250003.param", "{}"},
        {"cfg_item.250005.whereget", "{}"},
        {"cfg_item.323000.turn", "{isscene = false, name = 'holy'}"},
        {"cfg_item.331000.turn",
         "{isscene = false, name = 'wonder_activity', isfeast = true, feastname = 'jieriduihuan'}"},
        {"cfg_item.343201.turn", "{}"},
        {"cfg_item.343201.recom", "{917}"},
        // The boxes and packs of page 12.
        {"cfg_item.14.param", "{[200013] = 1, [200014] = 1, [200016] = 1, [200017] = 1, [200020] = 1}"},
        {"cfg_item.364009.param", "{[40200] = 1, [40210] = 1, [40220] = 1, [40230] = 1}"},
        {"cfg_item.361008.param", "{drop = 4084, spop = {caty = 'pet', id = 100011}}"},
        {"cfg_item.361009.param", "{drop = 70119, spop = {caty = 'wing', id = 30300}}"},
        {"cfg_item.361009.modelid", "200007"},
        {"cfg_item.364006.name", "'高级附魔是礼包'"},
        {"cfg_item.364011.lv", "11"},
        {"cfg_item.364110.itemcaty", "'daoju'"},
        {"cfg_item.363101.quality2", "nil"},
        {"cfg_item.363102.whereget", "{922, 923}"},
        {"cfg_item.371001.lv", "179"},
        // The coupons and the fashion block of page 12.
        {"cfg_item.380016.param", "{itemid = 17006, zhe = 1, times = 20}"},
        {"cfg_item.380031.param.itemid", "364073"},
        {"cfg_item.380031.path", "'pet_37'"},
        {"cfg_item.391005.param", "{day = -1, id = 1}"},
        {"cfg_item.392001.param", "{id = 10302}"},
        {"cfg_item.392002.bln", "'永久'"},
        // The later items of page 13.
        {"cfg_item.40250.param", "{spop = {caty = 'wing', id = 40250}}"},
        {"cfg_item.200024.param", "{petid = 100024, spop = {caty = 'pet', id = 100024}}"},
        {"cfg_item.200024.quality", "5"},
        {"cfg_item.331004.bln", "'英语书'"},
        {"cfg_item.331004.quality2", "nil"},
        {"cfg_item.361107.param", "{drop = 81220, spop = {caty = 'pet', id = 100017}}"},
        {"cfg_item.361111.param.spop", "{caty = 'wing', id = 40220}"},
        {"cfg_item.364022.modelid", "200013"},
        {"cfg_item.364019.modelid", "80003"},
        {"cfg_item.364201.bln", "'英雄传说盒'"},
        {"cfg_item.364204.lv", "82"},
        {"cfg_item.380037.path", "'item_huobi_nyq1'"},
        {"cfg_item.380046.name", "'1级雕文折扣券'"},
        // The wing glyphs: ladders and sources by wing and level.
        {"cfg_item.402300201.whereget", "{919}"},
        {"cfg_item.402300405.whereget", "{}"},
        {"cfg_item.402300509.quality", "5"},
        {"cfg_item.402300510.quality", "6"},
        {"cfg_item.404000101.whereget", "{}"},
        {"cfg_item.404000102.param.attr", "{{k = 'hp', v = '30'}, {k = 'attbasic', v = '5'}}"},
        {"cfg_item.103000107.quality2", "nil"},
        {"cfg_item.103000612.param.attr", "{{k = 'hp', v = '4000'}}"},
        {"cfg_item.402500201.whereget", "{}"},
        {"cfg_item.403100404.recom", "{919}"},
    });
    // These tables are held to their number of entries only, so an exchange of one entry for
    // another would not show here.
    expect_sizes({{"cfg_item.17.param", 7},
                  {"cfg_item.364021.param", 8},
                  {"cfg_item.364018.param", 6},
                  {"cfg_item.364028.param", 7},
                  {"cfg_item.340104.param", 5}});
    const std::string open = "<font color=\"#20ff00\">";
    // The text opens three spans and closes two: the life bonus in the middle has no end tag of
    // its own. Closing it would be a change of content and would fail this check.
    EXPECT_EQ(cfg_item[402300408]["desc"], "可镌刻在" + open +
                                               "冰蝠之翼</font>上，增强怒翼属性。同类型只能镶嵌1颗。\n" + open +
                                               "怒翼生命+375%\n" + open + "怒翼物防+187%</font>\n可合成为更高级雕文。");
}

// Records whose tags do not pair up are named by id, so that a repaired or newly broken
// description shows which record it is.
TEST_F(ItemPages10To13, DescriptionsKeepTheirHeadingsAndOddTags) {
    const Value items = other_items({12, 13});
    std::vector<std::int64_t> left_open;
    std::vector<std::int64_t> closing_nothing;
    std::string descriptions;
    for (const auto& [id, item] : items.pairs()) {
        const std::string_view text = item["desc"].text();
        EXPECT_TRUE(text.starts_with("【道具用途】\n")) << id;
        // The search for "<font" also finds the tags with two blanks. Only the difference is
        // looked at, so a missing end tag and a surplus one in the same text would cancel out.
        const int open_spans = occurrences(text, "<font") - occurrences(text, "</font>");
        if (open_spans != 0) (open_spans > 0 ? left_open : closing_nothing).push_back(id.integer());
        descriptions += text;
    }
    // The comparison depends on order. 200024 comes last although its id is lower than those
    // before it, because it is on page 13 and the others are on page 12.
    EXPECT_EQ(left_open, (std::vector<std::int64_t>{15, 16, 200021, 200022, 200023, 250001, 250002, 250003, 250004,
                                                    250005, 250006, 200024}));
    EXPECT_EQ(closing_nothing, (std::vector<std::int64_t>{20084, 20085, 20087}));
    EXPECT_EQ(occurrences(descriptions, "<font  color"), 44);
    EXPECT_EQ(occurrences(descriptions, "#20ff02"), 7);
}

}  // namespace
}  // namespace sablecrest
