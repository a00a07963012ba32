/*
 * Checks the 600 records of pages 14 and 15, mostly as one table, since their families run across
 * both. The order of ids is checked page by page, tallies and counts then cover the whole, and
 * samples hold the records that a rule for their family would get wrong. Descriptions are joined
 * into one text to count their marks, while the shape of their tags is judged record by record.
 * The last test ties the pages to cfg_item, from which the samples are read.
 */
#include "tests/support/item_pages_test.h"

namespace sablecrest {
namespace {

using ItemPages14And15 = ItemPagesTest;

// Each page adds up to 300 again. The 107 glyphs that end page 14 are the 72 of wing 30500 and the
// 35 of wing 40250 that page 13 leaves over, which go from slot 4 level 2 to slot 6 level 12: 11 +
// 12 + 12.
TEST_F(ItemPages14And15, StandInTheirOrder) {
    // clang-format off
    expect_order(item_page(14), 12, {
        {3, 19, 53},          {1, 70},              {1, 71},              {1, 77},
        {32, 1080, 10031},    {1, 11001},           {3, 11002, 11004},    {2, 12001, 12002},
        {6, 12101, 12106},    {3, 13001, 13003},    {14, 13004, 13017},   {6, 20088, 20094},
        {15, 30400, 200041},  {3, 260001, 260003},  {16, 341034, 341065}, {2, 344004, 344005},
        {2, 362206, 364034},  {15, 364035, 364049}, {1, 380049},          {39, 500011, 600014},
        {27, 710100, 740361}, {107, 305000101, 402500612},
    });
    expect_order(item_page(15), 6, {
        {2, 23, 54},          {21, 10032, 10052},   {2, 12003, 12004},    {17, 12107, 13032},
        {14, 14001, 14014},   {16, 15001, 15109},   {48, 16011, 16086},   {9, 20095, 20103},
        {12, 30600, 200034},  {1, 300007},          {6, 300008, 310001},  {6, 341024, 341029},
        {11, 341043, 341067}, {3, 344006, 344008},  {10, 364050, 364059}, {32, 380050, 380081},
        {33, 397101, 397331}, {1, 400000},          {6, 400001, 400101},  {46, 411001, 411046},
        {1, 620004},          {2, 620007, 620008},  {1, 710400},
    });
    // clang-format on
}

TEST_F(ItemPages14And15, MeetTheirTallies) {
    // A field that each record has adds up to 600; a smaller sum means that some records lack it,
    // as with quality2 at 342. The tallies also have to agree with one another. The names of turn
    // add up to 206, the same as the count of turn.isscene below, while usedf has '{turn}' 229
    // times, so at least 23 of those records have a turn without a name. The tabs add up to 166:
    // 165 for the glyph page and 1 for item 77.
    constexpr Sample tallies[] = {
        {"caty", "{cailiao = 520, equip = 48, suipian = 32}"},
        {"itemcaty",
         "{daoju = 183, libao = 178, diaowen = 137, horseequip = 48, shizhuang = 33, chenghao = 12, ['0'] = 3,"
         " yanhua1 = 2, yanhua2 = 2, yanhua3 = 2}"},
        {"price", "{[0] = 483, [100] = 67, [1000] = 9, [2500] = 2, [5000] = 2, [10000] = 37}"},
        {"quality", "{[3] = 48, [4] = 89, [5] = 193, [6] = 269, [7] = 1}"},
        {"quality2", "{[7] = 342}"},
        {"stack", "{[999] = 83, [9999] = 515, [99999] = 2}"},
        {"usecost", "{[0] = 578, [7] = 2, [11] = 2, [15] = 18}"},
        {"usecosttype", "{[''] = 520, ['{ }'] = 80}"},
        {"uselimitlv", "{[5] = 2, [14] = 1, [32] = 33, [50] = 6, [60] = 2}"},
        {"usedf",
         "{['{turn}'] = 229, adddj = 198, [''] = 89, shizhuang = 33, ntoone = 25, chenghao = 15, yanhua = 7,"
         " addp = 3, ['{}'] = 1}"},
        {"turn.name",
         "{wing_diaowen = 165, pet = 17, wing = 10, horse = 7, xxwb = 3, juling = 1, shop_shizhuang = 1,"
         " task_reward = 1, shengdanheka = 1}"},
        {"turn.tab1", "{[10100] = 58, [30500] = 72, [40250] = 35, cjhk = 1}"},
        {"whereget.1", "{[1] = 1, [888] = 1, [919] = 54, [924] = 33, [926] = 4, [929] = 1}"},
        {"whereget.2", "{[930] = 1}"},
        {"param.onlineaward", "{[82278] = 2, [82286] = 1}"},
    };
    const Value items = item_pages({14, 15});
    expect_tallies(items, tallies);

    // These rows pick one value out of a field whose full tally is not spelled out: field, value,
    // number of records. The empty texts count as values here, so a description that is missing
    // altogether would not be among the 48.
    const Count counts[] = {
        {"modelid", 80002, 29},  {"modelid", 80003, 85}, {"modelid", 80004, 360}, {"modelid", 80005, 28},
        {"modelid", 200007, 46}, {"lv", 9999, 33},       {"usable", true, 471},   {"turn.isscene", false, 206},
        {"path", "", 33},        {"bln", "", 3},         {"desc", "", 48}};
    expect_counts(items, counts);
    // Here it is the different values that count, not the records. Packs that share a drop add one
    // to the number between them, so a new pack with an old drop leaves the 188 as it is.
    EXPECT_EQ(tally(items, "param.drop").count(), 188);
    EXPECT_EQ(tally(items, "param.spop.id").count(), 28 + 21);  // pets and wings
}

// The numbers check each other. Tags with one blank and with two make 703 + 48 = 751, and the
// seven-digit colour marks also add up to 751. Less the 613 end tags that leaves 138, the same as
// 164 records left open less 26 that close nothing. An edit to one tag therefore moves several of
// these numbers at once.
TEST_F(ItemPages14And15, DescriptionsKeepTheirHeadingsAndOddTags) {
    // The live pages have three amber spans more, and so 706 opening tags with one blank and 616 end tags. No family
    // of these pages has a choice or a pet fragment left that is not in amber already.
    constexpr std::pair<Literal, int> marks[] = {
        {"【道具用途】", 517}, {"【道具用途】\n", 369}, {"【获取途径】", 33}, {"【道具来源】", 3}, {"<font color", 703},
        {"<font  color", 48},  {"</font>", 613},        {"#20ff00", 654},     {"#ffa800", 42},     {"#f2a62a", 12},
        {"#20ff01", 28},       {"#20ff02", 5},          {"#20ff03", 2},       {"#20ff04", 2},      {"#20ff05", 2},
        {"#20ff06", 2},        {"#20ff07", 2},
    };
    const Value items = item_pages({14, 15});
    std::string descriptions;
    int left_open = 0;
    int closing_nothing = 0;
    int nesting = 0;
    for (const auto& [id, item] : items.pairs()) {
        // The shape is taken from one description at a time. In the joined text an end tag too
        // many in one record would hide a span left open in another.
        const SpanShape shape = span_shape(item["desc"].text());
        left_open += shape.left_open;
        closing_nothing += shape.closes_nothing;
        nesting += shape.nests;
        descriptions += item["desc"].text();
    }
    // The mark is printed on failure, since the line number is the same for all rows.
    for (const auto& [mark, times] : marks) EXPECT_EQ(occurrences(descriptions, mark), times) << mark;
    EXPECT_EQ(left_open, 164);
    EXPECT_EQ(closing_nothing, 26);
    EXPECT_EQ(nesting, 35);  // the glyphs of wing 40250
}

// The tallies above would not notice two records that swap their values. These samples pin such
// values to their ids, above all where a neighbour in the same family differs, as with the icons
// and models of the gift packs.
TEST_F(ItemPages14And15, KeepTheRowsThatBreakTheirFamiliesRules) {
    // Some values lead to other pages. Coupon 380073 is for item 364066 and the award of 341045 is
    // item 341050, both of which stand on page 16, so a change of ids there has to be followed
    // here. The days of a fashion item are part of the sample as well: 397111 has -1 and 397326
    // has 1.
    expect_samples({
        // Gift packs: the older series' wing pack, icons and models apart from the pet, drops out of order.
        {"cfg_item.1080.param", "{drop = 82230, spop = {caty = 'wing', id = 30300}}"},
        {"cfg_item.1080.path", "'nuyia_c3'"},
        {"cfg_item.1080.uselimitlv", "14"},
        {"cfg_item.10003.path", "'pet_6'"},
        {"cfg_item.10003.modelid", "200006"},
        {"cfg_item.10033.modelid", "200026"},
        {"cfg_item.10035.path", "'pet_42'"},
        {"cfg_item.10026.param.drop", "82288"},
        {"cfg_item.10028.bln", "'激活礼包'"},
        {"cfg_item.10028.quality2", "nil"},
        {"cfg_item.10052.name", "'冰蝠碎片礼包'"},
        // Fragments and their chests.
        {"cfg_item.200026.path", "'pet_27_sui'"},
        {"cfg_item.200043.path", "'pet_40_sui'"},
        {"cfg_item.200040.path", "'pet_41_sui'"},
        {"cfg_item.40380.sort", "2901"},
        {"cfg_item.344007.param", "{drop = 82410}"},
        {"cfg_item.344008.param", "{drop = 82409}"},
        // Vouchers, relic chests and magic boxes.
        {"cfg_item.12001.lv", "8"},
        {"cfg_item.12002.quality", "4"},
        {"cfg_item.12004.param", "{[200014] = 1, [200040] = 1}"},
        {"cfg_item.260003.param", "{[250001] = 1, [250002] = 1}"},
        {"cfg_item.260001.quality2", "nil"},
        {"cfg_item.364055.bln", "'凌羽之翼'"},
        {"cfg_item.364059.lv", "36"},
        // Coupons: no daily limit is no key, and one pack of the next page.
        {"cfg_item.380051.param", "{itemid = 364045, zhe = 5.5}"},
        {"cfg_item.380052.bln", "'1折折扣券'"},
        {"cfg_item.380073.param.itemid", "364066"},
        // Star-glyph chests and boxes.
        {"cfg_item.620000.stack", "999"},
        {"cfg_item.600011.lv", "9"},
        // Immortal dust outside the rules of quality and icon.
        {"cfg_item.720500.quality", "4"},
        {"cfg_item.740320.path", "'item_diaowen_d_c'"},
        {"cfg_item.740410.path", "'item_diaowen_d_d'"},
        {"cfg_item.740400.quality", "7"},
        {"cfg_item.710400.lv", "9"},
        // Mount items.
        {"cfg_item.16086.bln", "'8星宝钿'"},
        {"cfg_item.16086.lv", "1"},
        {"cfg_item.16011.param", "{horseequipid = 51001}"},
        {"cfg_item.400001.uselimitlv", "50"},
        {"cfg_item.400101.turn", "{}"},
        // Fashion: the full-body fashion is the first of its set's three.
        {"cfg_item.397111.param", "{day = -1, id = 7}"},
        {"cfg_item.397326.param", "{day = 1, id = 15}"},
        // Festival items.
        {"cfg_item.341045.param",
         "{exp = 500, award = {[341050] = 1}, quanpingtexiao = {'banzhounianlihua', 'env_banzhounian_yanhua_02'},"
         " onlineaward = 82278, onlineawardcnt = 20}"},
        {"cfg_item.13003.param", "{quanpingtexiao = {'yrj_youling'}, onlineaward = 82286, onlineawardcnt = 10}"},
        {"cfg_item.14012.lv", "173"},
        {"cfg_item.341066.stack", "99999"},
        {"cfg_item.341041.param", "{diamond = 15}"},
        {"cfg_item.77.turn", "{isscene = false, name = 'shengdanheka', tab1 = 'cjhk'}"},
        // Titles.
        {"cfg_item.20098.param", "{id = 11718}"},
        {"cfg_item.20092.itemcaty", "'0'"},
        {"cfg_item.21000.lv", "29"},
        {"cfg_item.20095.name", "'至尊榮耀'"},
        // Event packs: shared drops, choices of packs, the only use level and the only price.
        {"cfg_item.13018.param", "{drop = 82289}"},
        {"cfg_item.13007.param", "{[13010] = 1, [13011] = 1}"},
        {"cfg_item.15107.param",
         "{[37] = 5, [300003] = 12, [300006] = 12, [54] = 25, [320001] = 200, [53] = 8, [81] = 12, [46] = 5}"},
        {"cfg_item.11001.bln", "''"},
        {"cfg_item.13022.quality2", "7"},
        {"cfg_item.344004.uselimitlv", "5"},
        {"cfg_item.341024.price", "100"},
        // Materials and tokens.
        {"cfg_item.23.usedf", "'{}'"},
        {"cfg_item.71.whereget", "{929, 930}"},
        {"cfg_item.620007.whereget", "{1}"},
        {"cfg_item.400000.price", "1000"},
        {"cfg_item.310001.lv", "46"},
        // Ranking packs.
        {"cfg_item.411046.lv", "108"},
        {"cfg_item.411046.param", "{drop = 82385}"},
        {"cfg_item.411040.name", "'分榜累积奖'"},
        // Wing glyphs: sources stop after level 4 on 30500, and 40250 names none.
        {"cfg_item.305000404.whereget", "{919}"},
        {"cfg_item.305000405.whereget", "{}"},
        {"cfg_item.402500501.whereget", "{}"},
        {"cfg_item.402500501.quality", "4"},
        {"cfg_item.402500612.bln", "'碎城(Lv.12)'"},
    });
}

// Guards the samples and tallies against records that are defined twice. The pages hold 300
// records each, so an id found on both would leave fewer than 600 in the joined table. An id
// defined again elsewhere with other content would make cfg_item differ from the page.
TEST_F(ItemPages14And15, NoOtherPageReplacesTheirRecords) {
    const Value items = item_pages({14, 15});
    EXPECT_EQ(items.count(), 600);
    for (const auto& [id, item] : items.pairs()) {
        EXPECT_TRUE(same_content(cfg_item[id], item)) << id;
        // On these two pages the two source lists agree for each record, which is not so for the
        // other items of pages 12 and 13. A source added to one list has to be added to the other.
        EXPECT_TRUE(same_content(item["recom"], item["whereget"])) << id;
    }
}

}  // namespace
}  // namespace sablecrest
