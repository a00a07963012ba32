/*
 * Checks glyph, gear, chest, dust and mount armour records against fixed expectations. Families
 * are counted first, page by page and over all of cfg_item, and then chosen records are read field
 * by field, so a wrong total and a wrong value fail in different tests. Expected tables are
 * written as text in Lua table form and compared with the loaded values. The tests write to no
 * table and keep nothing between them, so their order does not matter.
 */
#include "code/config/item/glyphs/glyphs.h"
#include "code/config/mount/cfg_horseequip.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

class ItemGlyphsAndGear : public ConfigTest {
protected:
    static Value desc(int id) { return cfg_item[id]["desc"]; }
};

TEST_F(ItemGlyphsAndGear, EachPageTakesItsStretchOfAFamily) {
    struct Family {
        std::string_view path;
        // Left empty where having something at path is enough to belong; param.wingid takes in the
        // glyphs of every wing this way.
        ValueView value;
        // Lists just the pages with a count above zero, because zero counts are dropped before the
        // comparison.
        std::string_view by_page;
    };
    const Family families[] = {
        {"param.wingid", {}, "{[10] = 300, [11] = 300, [12] = 141, [13] = 250, [14] = 107}"},
        {"param.star", {}, "{[14] = 30, [18] = 15}"},
        {"name", "不灭之尘", "{[14] = 27, [15] = 1, [17] = 9, [18] = 1, [19] = 8}"},
        {"itemcaty", "flyjxbook", "{[16] = 160, [17] = 28, [18] = 46}"},
        {"itemcaty", "horseequip", "{[15] = 48}"},
        {"caty", "ghsq", "{[18] = 69}"},
        {"param.equipid", {}, "{[18] = 16, [19] = 40}"},
        {"param.scenemodelid", {}, "{[19] = 33}"},
    };
    // Built once, before the loop, so that all the families are counted on the same ten pages.
    const Value pages = ladder(10, 19, item_page);
    for (const Family& family : families) {
        const Value counts = ladder(10, 19, [&](int page) {
            const int count = having(pages[page], family.path, family.value).count();
            // A count of zero becomes no entry at all: page 16 has no item of the dust's name, and
            // so the expected table has no key 16.
            return when(count > 0, count);
        });
        EXPECT_TRUE(holds(counts, family.by_page)) << family.path;
    }
    // The per-wing counts add up to the page's total above: 6 + 4 * 72 + 6 = 300.
    EXPECT_TRUE(holds(tally(pages[11], "param.wingid"),
                      "{[40200] = 6, [40210] = 72, [40220] = 72, [40300] = 72, [20400] = 72, [40230] = 6}"));
}

TEST_F(ItemGlyphsAndGear, WingGlyphsMeetTheirTallies) {
    const Value glyphs = having(cfg_item, "param.wingid");
    // The sum of the page counts in the test before, 300 + 300 + 141 + 250 + 107, so pages 10 to
    // 14 hold all the glyphs between them.
    EXPECT_EQ(glyphs.count(), 1098);
    // The other 90 glyphs do not hold 7 here; 301000606 and 305000107 in the next test are two of
    // them.
    EXPECT_TRUE(holds(tally(glyphs, "quality2"), "{[7] = 1008}"));
    EXPECT_TRUE(holds(tally(glyphs, "recom.1"), "{[919] = 316}"));
    // A tally has one entry for each distinct value, so its count is the number of different
    // texts: 1014 for 1098 glyphs means that some glyphs share a description.
    EXPECT_EQ(tally(glyphs, "desc").count(), 1014);
    EXPECT_EQ(tally(glyphs, "bln").count(), 72);
    EXPECT_EQ(tally(glyphs, "path").count(), 16);
}

// Halves show the rounding: 402000409 has 625 life and 312 defence, from 312.5. The order of
// scaling and rounding shows too. Wing 40400 has 4800 life where 40200 has 4000, a factor of 1.2,
// and at level 3 of kind 04 it has 45 where 40200 has 37. That fits 37.5 * 1.2 = 45, while scaling
// the rounded 37 would end at 44. A change to the formula must therefore round last.
TEST_F(ItemGlyphsAndGear, WingGlyphsGrowByTheirWingsProfileRoundingDown) {
    struct Glyph {
        int id;
        int quality;
        // Expected quality2, empty for a glyph that has none.
        ValueView glow;
        std::string_view bonuses;
    };
    // The digit separators split an id into wing, kind and level: 40200'02'10 is wing 40200, kind
    // 02, level 10. What a kind grants depends on the wing, as kind 01 gives life and attbasic for
    // 40210 but life and phydef for 20400.
    constexpr Glyph glyphs[] = {
        {30100'05'07, 5, 7, "attbasic 125 critical 50 "},
        {30100'06'06, 5, {}, "attelement 180 critical 30 "},
        {30200'01'03, 4, 7, "hp 45 attbasic 7 "},
        {30300'04'09, 5, 7, "hp 625 phydef 312 "},
        {40100'06'12, 6, 7, "phydef 1500 magdef 1500 "},
        {40200'02'01, 4, 7, "hp 12 attelement 4 "},
        {40200'02'02, 5, 7, "hp 24 attelement 8 "},
        {40200'02'10, 6, 7, "hp 1200 attelement 400 "},
        {40200'03'12, 6, 7, "hp 4000 "},
        {40200'04'03, 5, 7, "hp 37 phydef 18 "},
        {40200'05'09, 5, 7, "hp 625 magdef 312 "},
        {40200'06'06, 5, 7, "phydef 180 magdef 180 "},
        {40200'06'07, 5, 7, "phydef 300 magdef 300 "},
        {40210'01'03, 5, 7, "hp 45 attbasic 7 "},
        {40210'06'10, 6, 7, "phydef 1200 magdef 1200 "},
        {40220'04'08, 5, 7, "hp 375 phydef 187 "},
        {40300'06'12, 6, 7, "phydef 3000 magdef 3000 "},
        {40230'01'06, 5, 7, "hp 180 attbasic 30 "},
        {40230'05'10, 6, 7, "hp 1000 magdef 500 "},
        {20400'01'03, 3, 7, "hp 45 phydef 7 "},
        {20400'02'04, 4, 7, "hp 75 magdef 12 "},
        {20400'04'03, 3, 7, "hp 18 phydef 18 "},
        {20400'04'09, 5, 7, "hp 312 phydef 312 "},
        {20400'05'07, 5, 7, "hp 125 magdef 125 "},
        {20400'06'10, 5, 7, "hp 1600 "},
        {20400'06'12, 5, 7, "hp 4000 "},
        {10300'02'08, 5, 7, "hp 525 tough 37 "},
        {30500'01'07, 5, {}, "hp 350 critical 25 "},
        {40400'04'03, 5, 7, "hp 45 phydef 22 "},
        {40400'03'12, 6, 7, "hp 4800 "},
    };
    for (const auto& [id, quality, glow, bonuses] : glyphs) {
        const Value item = cfg_item[id];
        // Joins the bonuses in stored order, with a space after each number, so a swapped pair
        // fails just as a wrong number does. This is why the expected texts end in a space.
        std::string held;
        for (const Value& entry : item["param"]["attr"].items())
            held += concat(entry["k"], " ", entry["v"].text(), " ");
        EXPECT_EQ(held, bonuses) << id;
        EXPECT_EQ(item["quality"], quality) << id;
        EXPECT_EQ(item["quality2"], glow) << id;
    }
}

// The texts serve as lookup keys, so a changed space, line break or colour tag makes a different
// key. The expected strings keep such details, for example the two spaces inside the font tag of
// 364461.
TEST_F(ItemGlyphsAndGear, DescriptionsAreTheExactTranslationKeys) {
    const std::string open = "<font color=\"#20ff00\">";
    const std::string engraving = "</font>上，增强怒翼属性。同类型只能镶嵌1颗。\n" + open;
    const std::string closing = "</font>\n可合成为更高级雕文。";
    // Wing 40200 puts each bonus on its own line and reopens the colour for the second, while
    // 305000212 below joins both with a comma inside one span.
    EXPECT_EQ(desc(402000110),
              "可镌刻在" + open + "天使之翼" + engraving + "怒翼生命+1200%\n" + open + "怒翼攻击+200%" + closing);
    EXPECT_EQ(desc(402000301), "可镌刻在" + open + "天使之翼" + engraving + "怒翼生命+16%" + closing);
    EXPECT_EQ(desc(305000212),
              "【道具用途】可镌刻在" + open + "凌羽之翼" + engraving + "怒翼生命+3500%,怒翼韧性+250%" + closing);

    const std::string events = "<font color=\"#f2a62a\">运营活动</font>。";
    EXPECT_EQ(
        desc(1110201),
        "【道具用途】\n可将雷霆飞翼觉醒技能“巨浪”激活到1级\n【获取途径】\n<font color=\"#f2a62a\">陨落战场</font>、" +
            events);
    EXPECT_EQ(desc(2210101),
              "【道具用途】\n可选择将神凰飞翼觉醒技能“影游/牧师/圣者”激活到1级\n【获取途径】\n" + events);
    // The last two digits of a skill book's id are the level it leads to: 3240106 raises the skill
    // from 5 to 6, and 1110201 above activates level 1.
    EXPECT_EQ(desc(3240106), "【道具用途】\n可将蓝雪飞翼觉醒技能“牢笼”从5级提升至6级\n【获取途径】\n" + events +
                                 "\n启动后可佩戴飞翼必杀技能。");
    EXPECT_EQ(desc(364461), "【道具用途】\n可选择\n<font  color=\"#20ff00\">1级惊雷、牧师、教堂技能书</font>");
    EXPECT_EQ(desc(720600), "【道具用途】\n用于培养【杰克之翼】特殊雕文。");
    EXPECT_EQ(desc(400002), "【道具用途】\n" + open + "灵修白狮碎片，收集80个碎片可激活坐骑，也是坐骑“进阶”的材料。");
    EXPECT_TRUE(desc(50203).text().ends_with("\n生命+4000\n格挡+1200\n命中+1200"));
}

TEST_F(ItemGlyphsAndGear, GlyphsChestsEquipmentAndMountArmourHoldTheirRecords) {
    // Several samples are neighbours on either side of a change. Glyph level 4 still has 919 in
    // recom or whereget and level 5 has an empty table; chest 620004 names a drop while 620005
    // lists its ids. An expected nil means that the field is absent, which is not the same as an
    // empty table.
    expect_samples({
        {"cfg_item.402300107.turn", "{isscene = false, name = 'wing_diaowen', tab1 = 40230}"},
        {"cfg_item.402300107.bln", "'浮光(Lv.7)'"},
        {"cfg_item.402000209.bln", "'圣盾(Lv.9)'"},
        {"cfg_item.402000210.bln", "'圣盾(Lv.10)'"},
        {"cfg_item.402000607.name", "'碎城雕文'"},
        {"cfg_item.402000204.recom", "{919}"},
        {"cfg_item.402000205.recom", "{}"},
        {"cfg_item.402100104.whereget", "{919}"},
        {"cfg_item.402100105.whereget", "{}"},
        {"cfg_item.402300106.path", "'item_nydiaowen_bingfu'"},
        {"cfg_item.204000101.path", "'item_nydiaowen_xinshi'"},
        {"cfg_item.500035.param", "{per = 3, quality = 5, star = 5, attr = {k = 'attelement', v = 24000}}"},
        {"cfg_item.500019.param", "{per = 12.5, quality = 9, star = 6, attr = {k = 'hp', v = 1320000}}"},
        {"cfg_item.500011.quality2", "nil"},
        {"cfg_item.600013.param", "{[500013] = 1, [500023] = 1, [500033] = 1, [500043] = 1, [500053] = 1}"},
        {"cfg_item.620004.param", "{drop = 82314}"},
        {"cfg_item.620005.param.a",
         "{{n = 1, p = 100000, ids = {[500016] = 1, [500026] = 1, [500036] = 1, [500046] = 1, [500056] = 1}}}"},
        {"cfg_item.740510.turn.tab1", "10100"},
        {"cfg_item.740530.turn.tab1", "40530"},
        {"cfg_item.1120101.quality", "5"},
        {"cfg_item.1220101.quality", "4"},
        {"cfg_item.2140104.bln", "'冥魂(4级)'"},
        {"cfg_item.364478.name", "'六卷飞星魔盒'"},
        {"cfg_item.364478.param", "{[1240106] = 1, [2240106] = 1, [3240106] = 1}"},
        {"cfg_item.16064.name", "'魔·白金铁骑'"},
        {"cfg_item.50100.param", "{sqid = 60100, noclubbag = 1}"},
        {"cfg_item.50201.lv", "14"},
        {"cfg_item.115221.param", "{equipid = 2201}"},
        {"cfg_item.115328.whereget", "{5, 905, 904}"},
        {"cfg_item.115328.recom", "{905}"},
        {"cfg_item.11528.name", "'十三阶项链'"},
        {"cfg_item.11528.param", "{equipid = 5208, iseffect = true}"},
        {"cfg_item.120029.modelid", "nil"},
    });
    expect_sizes({{"cfg_item.53002.param.a.1.ids", 14}, {"cfg_item.53005.param.a.1.ids", 8}});
    // 12 + 11 + 5 + 1 + 4 = 33, the number that page 19 holds in the first test.
    EXPECT_TRUE(holds(tally(having(cfg_item, "param.scenemodelid"), "caty"),
                      "{shanghai = 12, fangyu = 11, teshu = 5, bianshen = 1, huifu = 4}"));
}

TEST_F(ItemGlyphsAndGear, ItemsAndTheTablesThatTheyStandForNameEachOther) {
    const Value armour = having(cfg_item, "itemcaty", "horseequip");
    // Checked before the loop, which would pass without testing anything if no record matched.
    EXPECT_EQ(armour.count(), 48);
    // Follows each item to its equipment row and back. A row has one itemid, so two items that
    // pointed to the same row could not both pass.
    for (const auto& [id, item] : armour.pairs()) {
        EXPECT_EQ(cfg_horsequip["equip"][item["param"]["horseequipid"]]["itemid"], id);
    }
    const Value artifacts = at("cfg_clubshenqi.caty.shenqi.shuxing");
    const Value artifact_items = having(cfg_item, "caty", "ghsq");
    EXPECT_EQ(artifact_items.count(), 69);
    for (const auto& [id, item] : artifact_items.pairs()) {
        EXPECT_EQ(artifacts[item["param"]["sqid"]]["itemid"], id);
    }
}

// The usual dust id is the wing's id plus 700000, as 30500 gives 730500. Wings 10300 and 40240
// break the rule: it would give 710300 and 740240, but their dusts are 720700 and 740361.
TEST_F(ItemGlyphsAndGear, AWingsDustIsTheOneNumberedAfterItUnlessItHasOnlyAnother) {
    EXPECT_EQ(immortal_dust_id(30500), 730500);
    EXPECT_EQ(immortal_dust_id(40250), 740250);
    EXPECT_EQ(immortal_dust_id(10300), 720700);
    EXPECT_EQ(immortal_dust_id(40240), 740361);
    EXPECT_EQ(immortal_dust_id(40800), 740800);
}

}  // namespace
}  // namespace sablecrest
