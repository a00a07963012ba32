#include "tests/support/item_pages_test.h"

namespace sablecrest {
namespace {

using ItemPages14And15 = ItemPagesTest;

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
        {11, 341043, 341067}, {1, 344006},          {2, 344007, 344008},  {10, 364050, 364059},
        {32, 380050, 380081}, {33, 397101, 397331}, {1, 400000},          {6, 400001, 400101},
        {46, 411001, 411046}, {1, 620004},          {2, 620007, 620008},  {1, 710400},
    });
    // clang-format on
}

TEST_F(ItemPages14And15, MeetTheTalliesOfTheLiveCatalogue) {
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
    for (const auto& [field, counts] : tallies) EXPECT_TRUE(holds(tally(items, field), counts)) << field;

    const struct {
        Literal field;
        Value value;
        int records;
    } counts[] = {
        {"modelid", 80002, 29},  {"modelid", 80003, 85}, {"modelid", 80004, 360}, {"modelid", 80005, 28},
        {"modelid", 200007, 46}, {"lv", 9999, 33},       {"usable", true, 471},   {"turn.isscene", false, 206},
        {"path", "", 33},        {"bln", "", 3},         {"desc", "", 48}};
    for (const auto& [field, value, records] : counts) EXPECT_EQ(tally(items, field)[value], records) << field;
    EXPECT_EQ(tally(items, "param.drop").count(), 188);
    EXPECT_EQ(tally(items, "param.spop.id").count(), 28 + 21);  // pets and wings
}

TEST_F(ItemPages14And15, DescriptionsKeepTheirHeadingsAndOddTags) {
    constexpr std::pair<Literal, int> marks[] = {
        {"【道具用途】", 517}, {"【道具用途】\n", 369}, {"【获取途径】", 33}, {"【道具来源】", 3}, {"<font  color", 48},
        {"#f2a62a", 12},       {"#20ff01", 28},         {"#20ff02", 5},       {"#20ff03", 2},      {"#20ff07", 2},
    };
    const Value items = item_pages({14, 15});
    std::string descriptions;
    for (const auto& [id, item] : items.pairs()) descriptions += item["desc"].text();
    for (const auto& [mark, times] : marks) EXPECT_EQ(occurrences(descriptions, mark), times) << mark;
}

TEST_F(ItemPages14And15, NoOtherPageReplacesTheirRecords) {
    const Value items = item_pages({14, 15});
    EXPECT_EQ(items.count(), 600);
    for (const auto& [id, item] : items.pairs()) {
        EXPECT_TRUE(same_content(cfg_item[id], item)) << id;
        EXPECT_TRUE(same_content(item["recom"], item["whereget"])) << id;
    }
}

}  // namespace
}  // namespace sablecrest
