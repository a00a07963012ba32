/*
 * Checks pages 18 and 19, 600 records, and two steps that work on their texts: translation while a
 * page is built, and the reading of rich text for display. The data checks run from order through
 * tallies to samples and description marks. The translation test sets the shared hook
 * on_translate, builds each page and clears the hook again. The rich text test takes two
 * descriptions from cfg_item and looks at the spans that come out.
 */
#include "code/core/translate.h"
#include "engine/rich_text.h"
#include "tests/support/item_pages_test.h"

namespace sablecrest {
namespace {

using ItemPages18And19 = ItemPagesTest;

// The first run of books on the last row goes on from page 17 and completes the block: 160 + 28 +
// 46 makes 234.
TEST_F(ItemPages18And19, StandInTheirOrder) {
    // clang-format off
    expect_order(item_page(18), 5, {
        {4, 66, 74},          {4, 10060, 10063},    {2, 14018, 14019},    {14, 15170, 15183},
        {10, 30073, 30082},   {69, 50100, 52000},   {5, 53000, 53005},    {17, 11500, 11528},
        {1, 40460},           {2, 200047, 210001},  {1, 200055},          {6, 250007, 250012},
        {3, 260004, 260006},  {6, 300500, 310011},  {4, 341214, 341217},  {5, 341194, 341198},
        {3, 341218, 341220},  {1, 343214},          {4, 364086, 364089},  {24, 364455, 364478},
        {12, 380100, 380111}, {1, 400010},          {2, 400009, 400011},  {31, 421055, 421085},
        {15, 500017, 500059}, {2, 620005, 620006},  {5, 600015, 600019},  {1, 740460},
        {46, 2210103, 3240106},
    });
    // Runs of one record mark ids that stand out of line. 40430 comes before 40420, and 40520
    // after 40530; likewise 200063 follows 200065. From run to run the ids step down eight times
    // on this page, so sorting the records by id would fail here.
    expect_order(item_page(19), 8, {
        {3, 68, 75},           {24, 10064, 10087},    {10, 13046, 13055},   {5, 14020, 14024},
        {41, 15184, 15224},    {8, 20072, 30089},     {1, 40430},           {5, 40420, 40530},
        {1, 40520},            {11, 50001, 50011},    {6, 60001, 60006},    {4, 80001, 80004},
        {40, 115221, 115428},  {33, 120001, 120033},  {6, 200050, 200065},  {1, 200063},
        {3, 302400, 302600},   {15, 303100, 307005},  {5, 306800, 307102},  {4, 331007, 331010},
        {13, 341051, 341225},  {2, 345001, 345002},   {6, 364090, 364095},  {18, 380112, 380129},
        {4, 400012, 400015},   {9, 421086, 421094},   {4, 630001, 630004},  {2, 740350, 740430},
        {2, 740420, 740500},   {3, 740470, 740530},   {1, 740520},          {4, 5000101, 5000401},
        {3, 5001101, 5001301}, {3, 5001100, 5001300},
    });
    // clang-format on
}

TEST_F(ItemPages18And19, MeetTheirTallies) {
    // The eight kinds of gear have 7 records each, which makes the 56 of equip and also equals the
    // 56 empty descriptions counted below. Sources show a difference between the two lists: 16
    // records name 5 first in whereget, with 905 and 904 after it. In recom no 5 is listed, and
    // 905 comes first 17 times instead of once.
    constexpr Sample tallies[] = {
        {"caty",
         "{cailiao = 393, ghsq = 69, equip = 56, suipian = 49, shanghai = 12, fangyu = 11, teshu = 5, huifu = 4,"
         " bianshen = 1}"},
        {"itemcaty",
         "{daoju = 337, libao = 116, flyjxbook = 46, chenghao = 17, diaowen = 15, weapon = 7, head = 7, shoulder = 7,"
         " coat = 7, trousers = 7, shoes = 7, ring = 7, necklace = 7, clubpower = 6, clubareafb = 4, longjing = 1,"
         " tiezhen = 1, ['0'] = 1}"},
        {"usedf",
         "{['{turn}'] = 198, addgqdl = 159, [''] = 159, ntoone = 50, chenghao = 17, adddj = 9, bianshen = 6, qzjz = 1,"
         " ghjz = 1}"},
        {"quality", "{[0] = 1, [1] = 18, [2] = 14, [3] = 52, [4] = 79, [5] = 129, [6] = 281, [7] = 26}"},
        {"quality2", "{[7] = 362, [8] = 12}"},
        {"modelid",
         "{[80002] = 30, [80003] = 105, [80004] = 237, [80005] = 65, [100001] = 7, [100002] = 7, [100003] = 7,"
         " [100004] = 7, [100005] = 7, [100006] = 7, [100007] = 7, [100008] = 7, [200007] = 40, [200013] = 28,"
         " [200050] = 3, [200051] = 1, [200056] = 1, [200058] = 1}"},
        {"price", "{[0] = 453, [100] = 52, [1000] = 64, [10000] = 31}"},
        {"stack", "{[1] = 40, [999] = 70, [9999] = 488, [99999] = 2}"},
        {"usecost", "{[0] = 544, [11] = 1, [15] = 55}"},
        {"usecosttype", "{[''] = 397, ['{}'] = 67, ['{ }'] = 136}"},
        {"uselimitlv", "{[5] = 3, [50] = 7, [55] = 1, [56] = 14, [60] = 10}"},
        {"whereget.1", "{[5] = 16, [13] = 2, [17] = 1, [904] = 40, [905] = 1, [919] = 15}"},
        {"whereget.2", "{[905] = 16}"},
        {"whereget.3", "{[904] = 16}"},
        {"recom.1", "{[13] = 2, [17] = 1, [904] = 40, [905] = 17, [919] = 15}"},
    };
    const Value items = item_pages({18, 19});
    EXPECT_EQ(items.count(), 600);
    expect_tallies(items, tallies);

    // An empty caption or description is kept as an empty text, so it can be counted. The
    // translation test below relies on these records too, since they are the ones that must not
    // reach the hook.
    const Count counts[] = {{"usable", true, 309}, {"lv", 9999, 30},        {"bln", "", 5},
                            {"desc", "", 56},      {"name", "不灭之尘", 9}, {"name", "雕文超级奖", 15}};
    expect_counts(items, counts);
}

// Counts calls of the hook while a page is built. More calls than expected would mean that a text
// is translated twice, fewer that a shown text is left out.
TEST_F(ItemPages18And19, TranslateEachShownTextOnceAndNoEmptyOne) {
    // The counters are static so that the lambda can use them without a capture.
    static int translated = 0;
    static bool empty_translated = false;
    on_translate = [](ValueView text) {
        ++translated;
        empty_translated |= text == "";
    };
    // The count starts again at 0 for each page, while the flag for empty texts is kept across
    // both. The page has to be built afresh by the call: one kept from an earlier call would
    // translate nothing and leave 0.
    for (const auto& [page, texts] : {std::pair{18, 884}, std::pair{19, 871}}) {
        translated = 0;
        item_page(page);
        EXPECT_EQ(translated, texts) << page;
    }
    // The hook outlives this test unless it is cleared, and later translations would go on
    // counting. The checks above do not end the test when they fail, so this line is reached
    // either way.
    on_translate = nullptr;
    EXPECT_FALSE(empty_translated);
}

TEST_F(ItemPages18And19, HoldTheirTellingRecords) {
    // Item 51000 is spelled out as a whole record, so a field added to or lost from it shows here.
    // The others hold one field each. Blanks count: the caption of 341215 ends in one. Among the
    // table keys, ids and names such as coin stand side by side, as in the reward table of item
    // 68.
    expect_samples({
        {"cfg_item.51000",
         "{id = 51000, name = '锻造符', bln = '锻造符', desc = '【道具用途】\n神器升级时的必备符咒。\n"
         "【获取途径】\n<font color=\"#20ff00\">会长在“兑换材料”中消耗公会积分获得</font>',"
         " caty = 'ghsq', itemcaty = 'daoju', path = 'item_ghsq_dzf', modelid = 80003, quality = 1,"
         " quality2 = 7, lv = 1, price = 0, sort = 1, stack = 9999, usable = false, usecost = 0,"
         " usecosttype = '', usedf = '{turn}', param = {sqid = 61000, noclubbag = 1}, turn = {},"
         " whereget = {}, recom = {}, usecondition = {}}"},
        {"cfg_item.50214.desc",
         "'【道具用途】\n提交至公会神器，可提升公会整体实力。\n物防+1200\n魔防+1200\n闪避+1200'"},
        {"cfg_item.68.param.ghjl",
         "{[200015] = 3, [300100] = 50, [36] = 50, [37] = 30, [38] = 10, [46] = 20, clubcoin = 10000,"
         " coin = 1000000}"},
        {"cfg_item.68.param.mail.content", "'全体公会成员获得1份公会高级宝箱'"},
        {"cfg_item.5001200.sort", "99"},
        {"cfg_item.5001201.whereget", "{}"},
        {"cfg_item.5001301.recom", "{13}"},
        {"cfg_item.10060.param",
         "{a = {{n = 75, p = 100000, ids = {[200048] = 1}}}, spop = {caty = 'pet', id = 100048}}"},
        {"cfg_item.10072.param.a.1", "{n = 80, p = 100000, ids = {[200057] = 1}}"},
        {"cfg_item.343214.param.a",
         "{{n = 1, p = 100000, ids = {[341020] = 1, [341021] = 1, [341022] = 1, [341023] = 1}}}"},
        {"cfg_item.13050.quality2", "nil"},
        {"cfg_item.15174.param.spop", "{caty = 'pet', id = 100049}"},
        {"cfg_item.15182.param", "{[11500] = 1, [300300] = 5, [62] = 10, [73] = 50, [63] = 1, [53] = 5}"},
        {"cfg_item.15208.param", "{drop = 82605}"},
        {"cfg_item.15215.lv", "6"},
        {"cfg_item.15221.sort", "60"},
        {"cfg_item.341215.bln", "'黄金宝箱 '"},
        {"cfg_item.307101.param.coin", "500000"},
        {"cfg_item.341053.param.a",
         "{{n = 100, p = 100000, ids = {diamond = 1}}, {n = 200000, p = 100000, ids = {coin = 1}}}"},
        {"cfg_item.341194.usable", "false"},
        {"cfg_item.74.turn", "{isscene = false, name = 'shengdanheka', tab1 = 'sdhk'}"},
        {"cfg_item.331007.turn",
         "{isscene = false, name = 'wonder_activity', feastname = 'jieriduihuan', isfeast = true}"},
        {"cfg_item.331007.usedf", "''"},
        {"cfg_item.341220.stack", "99999"},
        {"cfg_item.380118.param", "{itemid = 364092, times = 20, zhe = 2}"},
        {"cfg_item.380118.name", "'魔炎怪折扣券'"},
        {"cfg_item.30080.param", "{id = 12101}"},
        {"cfg_item.30089.desc",
         "'【道具用途】\n使用可获得<font  color=\"#20ff00\">【求生之王】</font>称号\n<font color=\"#20ff00\">称号+2% "
         "全属性</font>'"},
        {"cfg_item.20072.bln", "''"},
        {"cfg_item.60001.param", "{id = 2, time = 86400}"},
        {"cfg_item.302400.turn", "{isscene = false, name = 'bsbz'}"},
        {"cfg_item.302500.quality2", "nil"},
        {"cfg_item.120013.param", "{scenemodelid = 'buff_lvping_1'}"},
        {"cfg_item.303500.quality2", "nil"},
        {"cfg_item.306500.path", "'item_yixingguoshi'"},
    });
}

TEST_F(ItemPages18And19, DescriptionsKeepTheirHeadingsAndOddTags) {
    // The search is exact, so #ffa800 and #FFA800 are counted apart. The last row is part of the
    // 358 for #20ff00, because that mark begins with the same text.
    constexpr std::pair<Literal, int> marks[] = {
        {"【道具用途】", 511}, {"【道具用途】\n", 456}, {"【获取途径】", 79},  {"【限时】", 6}, {"【附赠】", 4},
        {"【道具来源】", 2},   {"<font  color", 41},    {"#f2a62a", 54},       {"#ffa800", 13}, {"#FFA800", 6},
        {"#e8af51", 4},        {"#ff0000", 4},          {"#21ff00", 4},        {"#e2ff11", 2},  {"#20ff00", 358},
        {"#20ff01", 16},       {"#20ff02", 17},         {"#20ff03", 7},        {"#20ff04", 7},  {"#20ff05", 7},
        {"#20ff06", 9},        {"#20ff07", 5},          {"#20ff00\"称号+", 2},  // two bonus tags without their ">"
    };
    const Value items = item_pages({18, 19});
    std::string descriptions;
    int left_open = 0;
    for (const auto& [id, item] : items.pairs()) {
        left_open += span_shape(item["desc"].text()).left_open;
        descriptions += item["desc"].text();
    }
    for (const auto& [mark, times] : marks) EXPECT_EQ(occurrences(descriptions, mark), times) << mark;
    EXPECT_EQ(left_open, 88);
}

// In these two descriptions the opening tag runs straight into the bonus text. The reader has to
// end the tag at the closing quote of the colour; otherwise the bonus would be swallowed as part
// of the tag, or pieces of the tag would be shown.
TEST_F(ItemPages18And19, ShowTheBonusOfATagWithoutItsBracketInGreen) {
    for (const int id : {30078, 30079}) {
        const std::string text(at(concat("cfg_item.", id, ".desc")).text());
        const std::vector<engine::Span> spans = engine::read_rich_text(text);
        // None of the shown words may contain an angle bracket or a quote, which is how a leaked
        // piece of a tag would look.
        EXPECT_EQ(engine::words_of(spans).find_first_of("<>\""), std::string::npos) << id;
        const auto bonus =
            std::ranges::find_if(spans, [](const auto& span) { return span.content.starts_with("称号+"); });
        // Has to stop the test here, because the next line reads through bonus, and reading
        // through end() is undefined.
        ASSERT_NE(bonus, spans.end()) << id;
        // The colour comes out as a number, so "#20ff00" in the text is 0x20ff00 here.
        EXPECT_EQ(bonus->style.color, 0x20ff00) << id;
    }
}

}  // namespace
}  // namespace sablecrest
