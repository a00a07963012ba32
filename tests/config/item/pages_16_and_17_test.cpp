/*
 * Checks pages 16 and 17, 600 records, of which 188 are the flyjxbook items that end both pages.
 * Order is checked for each page, and tallies, counts and description marks for the two together.
 * Samples then read single records through cfg_item. Beyond the stored data, the last test also
 * runs pack_yield on three packs, so it depends on code that works with the records as well as on
 * the records themselves.
 */
#include "code/config/item/use.h"
#include "tests/support/item_pages_test.h"

namespace sablecrest {
namespace {

using ItemPages16And17 = ItemPagesTest;

// The books are one block cut by the page limits: 160 here, 28 at the end of page 17 and 46 more
// at the end of page 18. The block is not sorted by id, so a run can end on a lower id than it
// starts with, as the one from 3140105 to 2210102 does.
TEST_F(ItemPages16And17, StandInTheirOrder) {
    // clang-format off
    expect_order(item_page(16), 1, {
        {2, 22, 6000},        {7, 10053, 12109},    {11, 13033, 13043},   {2, 14015, 14016},
        {2, 15110, 15111},    {22, 15112, 15133},   {1, 15134},           {9, 15135, 17008},
        {9, 20104, 21004},    {11, 40440, 303000},  {1, 341050},          {4, 343204, 343207},
        {6, 343208, 364063},  {1, 364064},          {12, 364065, 364076}, {15, 380082, 380096},
        {22, 397341, 397371}, {3, 400006, 620011},  {160, 1110101, 3140104},
    });
    expect_order(item_page(17), 10, {
        {1, 65},              {2, 783, 784},        {1, 10059},           {3, 12005, 12007},
        {2, 13044, 13045},    {1, 14017},           {1, 15136},           {20, 15137, 15156},
        {3, 15157, 15159},    {10, 15160, 15169},   {7, 21005, 30067},    {18, 40480, 310002},
        {3, 310003, 310005},  {1, 310006},          {1, 340009},          {4, 341181, 341184},
        {1, 341185},          {3, 341199, 341201},  {9, 341202, 341212},  {1, 341213},
        {4, 343209, 343212},  {1, 343213},          {12, 360011, 360022}, {21, 360023, 364085},
        {1, 364350},          {63, 364351, 364454}, {3, 370006, 370009},  {3, 380097, 380099},
        {1, 400008},          {62, 411047, 421054}, {9, 730600, 740330},  {28, 3140105, 2210102},
    });
    // clang-format on
}

TEST_F(ItemPages16And17, MeetTheirTallies) {
    // Some rows explain each other. The costs of 80, 100, 198, 500 and 588 occur once each, and
    // the cost type diamond occurs five times. The 21 records of suipian match the 21 cost types
    // written '{ }', with a blank inside. That blank is part of the text, so '{}' would be tallied
    // as another value.
    constexpr Sample tallies[] = {
        {"caty", "{cailiao = 579, suipian = 21}"},
        {"itemcaty", "{daoju = 246, flyjxbook = 188, libao = 128, shizhuang = 22, chenghao = 14, ['0'] = 2}"},
        {"quality", "{[4] = 107, [5] = 178, [6] = 314, [7] = 1}"},
        {"quality2", "{[7] = 234}"},
        {"stack", "{[9999] = 599, [99999] = 1}"},
        {"usecost", "{[0] = 582, [11] = 2, [15] = 11, [80] = 1, [100] = 1, [198] = 1, [500] = 1, [588] = 1}"},
        {"usecosttype", "{[''] = 574, ['{ }'] = 21, diamond = 5}"},
        {"uselimitlv", "{[32] = 22, [50] = 3, [52] = 1, [67] = 1, [85] = 1}"},
        {"usedf",
         "{['{turn}'] = 244, addgqdl = 120, ntoone = 88, adddj = 83, [''] = 26, shizhuang = 22, chenghao = 14,"
         " yanhua = 2, addp = 1}"},
        {"turn.name",
         "{pet = 9, wing = 5, flywing = 3, horse = 3, wing_diaowen = 9, darkabyss = 1, jh_hunjie = 1, xyb = 1}"},
        {"turn.tab1", "{[10100] = 9}"},
        {"whereget.1", "{[924] = 22, [926] = 1, [1] = 1}"},
        {"recom.1", "{[924] = 22, [926] = 1, [1] = 1}"},
        {"param.spop.caty", "{pet = 12, wing = 8}"},
    };
    const Value items = item_pages({16, 17});
    // Comes before the tallies because they depend on it: an id on both pages would leave one
    // record fewer and put several sums out.
    EXPECT_EQ(items.count(), 600);
    expect_tallies(items, tallies);

    // The 188 records with sort 20300 equal the number of flyjxbook items above. A book added to
    // these pages has to raise both.
    const Count counts[] = {{"modelid", 200007, 62}, {"modelid", 200024, 1}, {"modelid", 200031, 1},
                            {"modelid", 200042, 1},  {"sort", 20300, 188},   {"sort", 30, 62},
                            {"sort", 70, 6},         {"lv", 9999, 18},       {"usable", false, 239},
                            {"path", "", 22},        {"bln", "", 8},         {"param.panduan2", true, 5}};
    expect_counts(items, counts);
}

TEST_F(ItemPages16And17, DescriptionsKeepTheirHeadingsAndOddTags) {
    // Each of the 600 descriptions is expected to carry the first heading, and 538 break the line
    // after it. The other 62 go on in the same line, as 411053 does below. The mark with the blank
    // before the full stop counts that spelling only.
    constexpr std::pair<Literal, int> marks[] = {
        {"【道具用途】", 600}, {"【道具用途】\n", 538}, {"\n【获取途径】", 215}, {"【获取途径】主线、野外 。", 10},
        {"<font  color", 124}, {"#20ff00", 375},        {"#f2a62a", 239},        {"#ffa800", 13},
        {"#e8af51", 1},
    };
    const Value items = item_pages({16, 17});
    std::string descriptions;
    int left_open = 0;
    int closing_nothing = 0;
    int ending_in_a_break = 0;
    for (const auto& [id, item] : items.pairs()) {
        const std::string text(item["desc"].text());
        const int open_spans = occurrences(text, "<font") - occurrences(text, "</font>");
        // A comparison adds 0 or 1, so these are numbers of records, not of spans: a text with two
        // spans left open still counts once. A text whose tags balance adds to neither.
        left_open += open_spans > 0;
        closing_nothing += open_spans < 0;
        ending_in_a_break += text.ends_with('\n');
        descriptions += text;
    }
    for (const auto& [mark, times] : marks) EXPECT_EQ(occurrences(descriptions, mark), times) << mark;
    EXPECT_EQ(left_open, 80);
    EXPECT_EQ(closing_nothing, 7);
    // A line break at the end of a description is content too, and trimming the texts would bring
    // this to 0.
    EXPECT_EQ(ending_in_a_break, 58);
}

TEST_F(ItemPages16And17, KeepTheTellingRecordsOfTheirFamilies) {
    // Numbers in a path count from 1, so param.a.1 is the first entry of the list. Entries of such
    // a list have an amount n, a weight p and a table of ids. Packs 783 and 784 are both sampled
    // because they share drop 776, which a tidy series of drops would not give.
    expect_samples({
        {"cfg_item.15134.param", "{[15131] = 1, [15132] = 1, [15133] = 1}"},
        {"cfg_item.12007.lv", "2"},
        {"cfg_item.364064.lv", "41"},
        {"cfg_item.310005.param", "{coin = 20000000, panduan2 = true}"},
        {"cfg_item.15166.param.spop", "{caty = 'pet', id = 100031}"},
        {"cfg_item.15166.modelid", "200031"},
        {"cfg_item.370006.param.a",
         "{{n = 4, p = 100000, ids = {[300007] = 1}}, {n = 1, p = 33333, ids = {[300007] = 1}},"
         " {n = 1, p = 66666, ids = {[300007] = 1}}}"},
        {"cfg_item.364081.param.a", "{{n = 20, p = 100000, ids = {[620000] = 1}}}"},
        {"cfg_item.421010.param.a.1.ids", "{[15126] = 1}"},
        {"cfg_item.421047.param.a.1", "{n = 10, p = 100000, ids = {[6000] = 1}}"},
        {"cfg_item.421054.lv", "46"},
        {"cfg_item.783.param", "{drop = 776}"},
        {"cfg_item.784.param", "{drop = 776}"},
        {"cfg_item.13036.param", "{drop = 82609}"},
        {"cfg_item.10053.param", "{drop = 82428}"},
        {"cfg_item.10055.param", "{drop = 82451, spop = {caty = 'wing', id = 40440}}"},
        {"cfg_item.10055.path", "'nuyi_a4'"},
        {"cfg_item.15125.lv", "6"},
        {"cfg_item.15130.lv", "1"},
        {"cfg_item.344009.whereget", "{926}"},
        {"cfg_item.380096.param", "{itemid = 364065, zhe = 5.5}"},
        {"cfg_item.380094.bln", "'3.5折折扣券'"},
        {"cfg_item.397341.param", "{id = 17, day = 1}"},
        {"cfg_item.397371.param", "{id = 19, day = -1}"},
        {"cfg_item.20106.param", "{}"},
        {"cfg_item.20106.lv", "35"},
        {"cfg_item.30062.quality2", "nil"},
        {"cfg_item.21001.param", "{id = 11730}"},
        {"cfg_item.14017.bln", "'翼之灵'"},
        {"cfg_item.310006.stack", "99999"},
        {"cfg_item.22.param", "{tt = 'wabao2'}"},
        {"cfg_item.65.turn", "{isscene = false, name = 'darkabyss'}"},
        {"cfg_item.40480.lv", "5"},
        {"cfg_item.40480.sort", "2903"},
        {"cfg_item.200056.usecost", "11"},
        {"cfg_item.200056.path", "'pet_54_sui'"},
        {"cfg_item.400008.uselimitlv", "50"},
        {"cfg_item.343204.lv", "4"},
        {"cfg_item.343204.bln", "''"},
        {"cfg_item.341184.param",
         "{onlineaward = 82278, onlineawardcnt = 20, quanpingtexiao = {}, award = {[341185] = 1}}"},
        {"cfg_item.740440.turn", "{isscene = false, name = 'wing_diaowen', tab1 = 10100}"},
        {"cfg_item.740440.lv", "35"},
    });
    expect_sizes({{"cfg_item.15156.param.a", 9}, {"cfg_item.341201.param", 6}});

    // The bounds follow from the entries. Pack 370006 has 4 at p = 100000, 1 at p = 33333 and 1 at
    // p = 66666. The entry at 100000 is sure, which gives the least of 4, and the two others can
    // add 1 each, which gives the greatest of 6.
    const std::pair<int, PackYield> ranges[] = {{310003, {200'000, 2'000'000}}, {370006, {4, 6}}, {370008, {2, 3}}};
    for (const auto& [id, range] : ranges) {
        EXPECT_EQ(pack_yield(cfg_item[id]).least, range.least) << id;
        EXPECT_EQ(pack_yield(cfg_item[id]).greatest, range.greatest) << id;
    }

    // Whole texts are compared here, as the marks above cannot tell where in a text a tag stands.
    // The first text never closes its span. In 341200 the colours run 00, 01, 02, 04, 05, 06, 07
    // and only then 03. In 21001 one tag has two blanks and the next has one.
    const std::pair<int, Literal> descriptions[] = {
        {340009, "【道具用途】\n<font color=\"#20ff00\">可兑换任意9阶装备。"},
        {341200,
         "【道具用途】\n使用可从：\n"
         "<font color=\"#20ff00\">神印*200</font>/"
         "<font color=\"#20ff01\">高级神炼石*12</font>/"
         "<font color=\"#20ff02\">高级宠物石*12</font>/"
         "<font color=\"#20ff04\">进阶神石*12</font>/"
         "<font color=\"#20ff05\">加固石*25</font>/"
         "<font color=\"#20ff06\">精铁矿*8</font>/"
         "<font color=\"#20ff07\">高级附魔石*5</font>/"
         "<font color=\"#20ff03\">星芒石*5</font>中选择一个"},
        {411053,
         "【道具用途】使用后可获得\n<font color=\"#20ff00\">三卷神风书册集*1，二卷神风书册集*1，一卷神风书册集*1"},
        {17006, "【道具用途】\n使用后可获得：<font color=\"#20ff00\">加護靈石*20</font>"},
        {21001,
         "【道具用途】\n使用可获得<font  color=\"#20ff00\">【翼先行】称号</font>\n"
         "<font color=\"#20ff00\">称号+1% 所有属性</font>\n【限时】\n<font color=\"#20ff00\">称号持续7天</font>"},
        {343204,
         "【道具用途】\n<font color=\"#20ff00\">【龙巢孵蛋】活动的专属道具，每天培育龙蛋可赢取丰厚奖励。</font>\n"
         "【获取途径】主线、野外 。"},
    };
    for (const auto& [id, text] : descriptions) EXPECT_EQ(cfg_item[id]["desc"].text(), text) << id;
}

}  // namespace
}  // namespace sablecrest
