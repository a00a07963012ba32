/*
 * Checks coupons, fashion, titles, fragments and other event items in three ways: how many of each
 * kind a page takes, where chosen records stand within their page, and what single records hold.
 * Pages come from item_page, while single records are read from cfg_item by id. No test changes a
 * table, so each can run alone.
 */
#include <vector>

#include "code/config/item/forms.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using ItemMaterialsAndEvents = ConfigTest;

TEST_F(ItemMaterialsAndEvents, EachPageTakesItsStretchOfEveryFamily) {
    struct Counts {
        int page, coupons, fashion, titles, fragments, fireworks;
    };
    // The coupon column adds up to 99, while cfg_item as a whole has 129, so at least 30 coupons
    // lie on pages that are not listed here.
    constexpr Counts pages[] = {{12, 36, 27, 5, 13, 0}, {13, 12, 0, 0, 2, 0},  {14, 1, 0, 6, 15, 4},
                                {15, 32, 33, 9, 17, 3}, {16, 15, 22, 7, 8, 0}, {17, 3, 0, 7, 13, 2}};
    for (const auto& [page, coupons, fashion, titles, fragments, fireworks] : pages) {
        SCOPED_TRACE(page);
        const Value items = item_page(page);
        const Value actions = tally(items, "usedf");
        EXPECT_EQ(having(items, "param.zhe").count(), coupons);
        // A tally has no entry for a value that never occurs, so the default turns a missing
        // action into the expected 0, as for fashion on page 13. Fragments need no default because
        // each listed page has some.
        EXPECT_EQ(actions["shizhuang"].integer_or(0), fashion);
        EXPECT_EQ(actions["chenghao"].integer_or(0), titles);
        EXPECT_EQ(actions["yanhua"].integer_or(0), fireworks);
        EXPECT_EQ(tally(items, "caty")["suipian"], fragments);
    }
    EXPECT_EQ(tally(item_page(18), "sort")[40000], 12);
    EXPECT_EQ(tally(item_page(19), "sort")[40000], 18);
    EXPECT_EQ(tally(item_page(18), "sort")[3000], 10);
    EXPECT_EQ(tally(item_page(19), "sort")[3000], 8);
}

// Pins the order of a page as well as its content: a record added or removed early in a page moves
// every later one, and these positions then fail even if all counts were updated.
TEST_F(ItemMaterialsAndEvents, StandAtTheirPlacesInThePages) {
    struct Place {
        int page, position, id;
    };
    constexpr Place places[] = {{13, 50, 380048},  {14, 6, 77},       {14, 74, 30400},   {14, 107, 341065},
                                {14, 127, 380049}, {15, 126, 21000},  {15, 165, 341067}, {15, 299, 620008},
                                {16, 76, 303000},  {16, 140, 620011}, {17, 64, 500001},  {17, 201, 400008}};
    for (const auto& [page, position, id] : places) {
        std::vector<Value> ids;
        for (const Entry& entry : item_page(page).pairs()) ids.push_back(entry.key);
        // Positions count from 1 and the vector from 0. If the page is too short, at() throws and
        // the test fails instead of reading past the end.
        EXPECT_EQ(ids.at(position - 1), id) << page << "/" << position;
    }
}

TEST_F(ItemMaterialsAndEvents, CouponsCutThePriceOfPacksThatExist) {
    const Value coupons = having(cfg_item, "param.zhe");
    EXPECT_EQ(coupons.count(), 129);
    // Ten coupons therefore have no times, and the 129 coupons share 43 different packs.
    EXPECT_EQ(having(coupons, "param.times").count(), 119);
    EXPECT_EQ(tally(coupons, "param.itemid").count(), 43);
    // A failure prints the coupon's id, not that of the pack it points to.
    for (const auto& [id, coupon] : coupons.pairs()) EXPECT_TRUE(cfg_item[coupon["param"]["itemid"]]) << id;
}

TEST_F(ItemMaterialsAndEvents, KeepTheirExceptions) {
    // These are the records that a general rule would get wrong. Pet item 200053 has petid 100053,
    // its own id less 100000, but 200059 has 100060 and not 100059. Quotes matter in the expected
    // text: '0' is a string and not a number, and '' is an empty string and not a missing field.
    expect_samples({
        {"cfg_item.380045.param", "{itemid = 364039, zhe = 5.5}"},
        {"cfg_item.380045.bln", "'5.5折折扣券'"},
        {"cfg_item.395010.param", "{day = -1, id = 1}"},
        {"cfg_item.397369.param", "{day = 30, id = 21}"},
        {"cfg_item.392002.param", "{}"},
        {"cfg_item.20084.itemcaty", "'0'"},
        {"cfg_item.20088.path", "'item_title_tbxx'"},
        {"cfg_item.20088.bln", "''"},
        {"cfg_item.21005.name", "'暗黑女神团'"},
        {"cfg_item.30086.path", "'title_sqwy'"},
        {"cfg_item.10400.param", "{nuyilimit = 1, spop = {caty = 'wing', id = 10400}}"},
        {"cfg_item.40510.path", "'nuyia_c4_sui'"},
        {"cfg_item.200053.param", "{petid = 100053, spop = {caty = 'pet', id = 100053}}"},
        {"cfg_item.200059.param.petid", "100060"},
        {"cfg_item.210001.quality", "7"},
        {"cfg_item.200033.usecost", "7"},
        {"cfg_item.50010.path", "'bianshen_sylz_rysm'"},
        {"cfg_item.60004.param", "{id = 6, time = 259200}"},
        {"cfg_item.73.turn", "{isscene = false, name = 'pet', power = 5000000}"},
        {"cfg_item.331000.recom", "{}"},
        {"cfg_item.303100.turn.sbid", "400"},
        {"cfg_item.303400.param", "{tt = 'divineweapon', a = {{n = 1200, p = 100000, ids = {[303500] = 1}}}}"},
        {"cfg_item.303900.turn.tab1", "4"},
        {"cfg_item.303900.lv", "36"},
        {"cfg_item.341036.param",
         "{exp = 500, award = {[341039] = 1}, quanpingtexiao = {'qm_youdeng'}, onlineaward = 82278,"
         " onlineawardcnt = 20}"},
        {"cfg_item.341058.param", "{}"},
        {"cfg_item.361101.param", "{drop = 81214}"},
    });
}

TEST_F(ItemMaterialsAndEvents, ComposeTheirDescriptionsTagForTag) {
    struct Description {
        int id;
        // The description without its heading, which purpose() supplies before the comparison.
        Literal after_heading;
    };
    constexpr Description descriptions[] = {
        {380028, "可用2折的价格购买 蛇祭祀碎片*5。\n活动结束后折扣券会被系统回收。"},
        {397351, "使用可获得\n<font  color=\"#20ff00\">永久时限全套时装</font>\n"},
        {20104,
         "使用后获得巅峰争霸赛神王专属称号<font color=\"#20ff00\">\n</font>\n"
         "<font color=\"#20ff00\">称号+2% 所有属性</font>"},
        {40480,
         "良辰美景，怒翼之灵。\n收集<font color=\"#20ff00\">60</font>个碎片可激活怒翼，也是怒翼“升星”的材料。\n"
         "【获取途径】\n<font color=\"#e8af51\">官方运营活动</font>\n"},
        {200042, "<font color=\"#20ff00\">收集75个碎片可激活宠物，也是宠物“突破”的材料。"},
        {302000,
         "从天空裂隙中坠落的无声火焰，可在<font color=\"#20ff00\">飞翼商城</font>购买道具。\n"
         "【获取途径】\n<font color=\"#f2a62a\">陨落战场</font>"},
    };
    for (const auto& [id, text] : descriptions) EXPECT_EQ(cfg_item[id]["desc"].text(), purpose(text)) << id;
}

// The order is made of sort and lv together, so the lv of 322000 counts as part of it. Only fields
// named in the override list may differ: 393005 does not list lv and must therefore keep the lv of
// item 1.
TEST_F(ItemMaterialsAndEvents, PotionCopiesDifferFromTheFirstInIdAndOrderAlone) {
    EXPECT_TRUE(same_content(cfg_item[322000], with(cfg_item[1], {{"id", 322000}, {"lv", 62}, {"sort", 9999}})));
    EXPECT_TRUE(same_content(cfg_item[393005], with(cfg_item[1], {{"id", 393005}, {"sort", 798}})));
}

}  // namespace
}  // namespace sablecrest
