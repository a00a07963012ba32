/*
 * Checks the first two pages of item records from several sides: their order, counts over all 600,
 * single records that depart from the rest, exact descriptions, glyph ids and translation. Some
 * tests build a page afresh and others read the published cfg_item. The translation test relies on
 * building afresh, because a page takes its texts from the language loaded at that time.
 */
#include <vector>

#include "code/config/item/base/legacy_glyphs.h"
#include "code/core/translate.h"
#include "tests/support/item_pages_test.h"

namespace sablecrest {
namespace {

class ItemBasePages : public ItemPagesTest {
protected:
    static Value both_pages() { return item_pages({1, 2}); }

    // Counts records, not hits: the comparison adds 1 however often the piece stands in one
    // description.
    static int descriptions_with(std::string_view piece) {
        int found = 0;
        for (const Entry& entry : both_pages().pairs()) found += entry.value["desc"].text().find(piece) != piece.npos;
        return found;
    }
};

// Positions count from 1 and follow the page's own order, which is not that of the ids: page 2
// opens with 1085 and has 1001 in place 8, read here as ids[1][7].
TEST_F(ItemBasePages, HoldThreeHundredRecordsEachInTheOrderOfTheirFamilies) {
    struct Place {
        int page, position, id;
    };
    constexpr Place places[] = {{1, 35, 99},    {1, 106, 200},  {1, 178, 499},  {1, 232, 999},
                                {1, 252, 804},  {1, 255, 952},  {1, 300, 1084}, {2, 1, 1085},
                                {2, 8, 1001},   {2, 28, 1401},  {2, 92, 1881},  {2, 111, 2011},
                                {2, 151, 3001}, {2, 163, 3999}, {2, 282, 4301}, {2, 300, 4341}};
    std::vector<Value> ids[2];
    for (const int page : {1, 2}) {
        for (const Entry& entry : item_page(page).pairs()) ids[page - 1].push_back(entry.key);
        // Stops the test on a short page, before a position such as 300 could index past the
        // vector's end.
        ASSERT_EQ(ids[page - 1].size(), 300U);
    }
    for (const auto& [page, position, id] : places) EXPECT_EQ(ids[page - 1][position - 1], id) << position;
    // Two pages of 300 make 600 only if no id stands on both.
    EXPECT_EQ(both_pages().count(), 600);
}

TEST_F(ItemBasePages, MeetTheirTallies) {
    const Value items = both_pages();
    // These sum to 600, one for each record. The tallies of deeper paths sum to less, 126 for
    // param.1.k and 343 for turn.name, since records without the path are left out.
    EXPECT_TRUE(
        holds(tally(items, "usedf"), "{['{turn}'] = 411, adddj = 101, addp = 73, ppe = 5, ntoone = 3, [''] = 7}"));
    EXPECT_TRUE(
        holds(tally(items, "param.1.k"),
              "{phyupp = 25, magupp = 13, attelementupp = 13, thunderupp = 13, frozenupp = 13, criticalage = 12,"
              " huashencx = 6, criticalup = 6, hprecover = 6, alldownp = 6, critical = 6, hp = 4, wrath = 3}"));
    EXPECT_TRUE(holds(tally(items, "turn.name"),
                      "{equip = 175, wing = 65, skill = 66, hecheng = 28, roleinfo = 6, yewai = 1, shopyongheng = 1,"
                      " shop_redstone = 1}"));
    // Consumables, runes, boxes, the coin pack and gems.
    EXPECT_EQ(tally(items, "quality2")[7], 7 + 10 + 27 + 1 + 12);
    EXPECT_EQ(descriptions_with("可合成为"), 181);
    EXPECT_EQ(descriptions_with("<fontcolor="), 101);
    // Mark-up is counted as it is written; the description of 4101, given in full further down, is
    // one of these seven.
    EXPECT_EQ(descriptions_with("</font>color="), 7);
    EXPECT_EQ(descriptions_with("×"), 14);
    EXPECT_EQ(descriptions_with("</font>【获取途径】"), 5);
    EXPECT_EQ(descriptions_with("奖励；活动；战役"), 12);
}

// In this notation {} is an empty table, '' an empty text and nil no value at all, so 4047 is an
// id without a record. Quotes also tell types apart: in 4011 one v is the number 64800 and the
// next the text '2160'.
TEST_F(ItemBasePages, KeepTheExceptionsToTheirFamiliesRules) {
    expect_samples({
        {"cfg_item.5.turn", "{isscene = false, name = 'yewai', args = {id = 1, isWaBao = true}}"},
        {"cfg_item.6.stack", "99999"},
        {"cfg_item.36.recom", "{}"},
        {"cfg_item.44.bln", "''"},
        {"cfg_item.50.turn", "{}"},
        {"cfg_item.99.whereget", "{17, 5}"},
        {"cfg_item.151.param.1.v", "5000"},
        {"cfg_item.160.param",
         "{{k = 'phyupp', v = 10, u = 'db', pxa = {'phy'}, pxn = 0.02, desc = '变形后暴击+10%'}}"},
        {"cfg_item.165.param.1.v", "0.12"},
        {"cfg_item.181.param.1.v", "10"},
        {"cfg_item.244.quality", "5"},
        {"cfg_item.245.name", "'1级回怒印记'"},
        {"cfg_item.245.bln", "'Lv.4'"},
        {"cfg_item.516.quality2", "nil"},
        {"cfg_item.520.param.1.pxn", "0.02"},
        {"cfg_item.562.quality2", "7"},
        {"cfg_item.574.param.1.v", "0.1"},
        {"cfg_item.782.lv", "1"},
        {"cfg_item.804.param", "{coin = 1000000}"},
        {"cfg_item.855.sort", "101"},
        {"cfg_item.861.recom", "{8}"},
        {"cfg_item.1005.param", "{coin = 100000}"},
        {"cfg_item.1087.param", "{drop = 4087, spop = {caty = 'wing', id = 40200}}"},
        {"cfg_item.1105.param", "{n = 50000}"},
        {"cfg_item.1404.param", "{drop = 801}"},
        {"cfg_item.1829.bln", "'100万金'"},
        {"cfg_item.1845.param", "{energy = 100, panduan2 = true}"},
        {"cfg_item.2031.turn", "{isscene = false, name = 'equip', tab1 = 'duanzao', tab2 = 'coat'}"},
        {"cfg_item.2041.modelid", "100003"},
        {"cfg_item.4007.lv", "1"},
        {"cfg_item.4011.param", "{caty = 888, attr = {{k = 'hp', v = 64800}, {k = 'attbasic', v = '2160'}}}"},
        {"cfg_item.4016.recom", "{}"},
        {"cfg_item.4047", "nil"},
        {"cfg_item.4101.param.attr.1.v", "11520"},
        {"cfg_item.4151.param.attr.1.v", "0.6"},
        {"cfg_item.4306.param.attr.1.v", "4147200"},
    });
}

TEST_F(ItemBasePages, DescriptionsAreExactlyTheirTranslationKeys) {
    const std::pair<int, std::string_view> descriptions[] = {
        {301, "用来激活魔塔或升级魔塔，可升级1至19级魔塔。"},
        {584,
         "【道具用途】\n镶嵌在技能上的符文，镶嵌后可为技能增加额外效果。\n<font color=\"#20ff00\">+20% "
         "暴击伤害</font>"},
        {776, "【道具用途】\n打开可获得\n<font color=\"#20ff00\">1级随机属性宝石。"},
        {1010, "【道具用途】\n使用可获得：\n<font color=\"#20ff00\">2个星魂石</font>\n"},
        {1828,
         "【道具用途】\n使用可获得金币。\n<font color=\"#20ff00\">+50万 金币</font>\n【获取途径】\n奖励；活动；战役"},
        {4101,
         "可镶嵌在装备上，镶嵌后增加主角属性。\n<font color=\"#20ff00\">+6480 火焰防御</font>"
         "color=\"#f2a62a\">可合成为7级火防宝石。</font>"},
        {4336, "可镶嵌在装备上，镶嵌后增加主角属性。\n<font color=\"#20ff00\">+414720 元素攻击</font>\n<font"},
    };
    // A translation is found by the whole text, so a space or a newline more or less would lose
    // it.
    for (const auto& [id, desc] : descriptions) EXPECT_EQ(cfg_item[id]["desc"].text(), desc) << id;
}

TEST_F(ItemBasePages, ALegacyGlyphIdTellsItsKindAndLevel) {
    const Value page = item_page(1);
    // The range takes in ids without a glyph too, so the lookup must give a place exactly where
    // the page has a record.
    for (int id = 99; id < 200; ++id) {
        const std::optional<LegacyGlyphPlace> place = legacy_glyph_place(id);
        ASSERT_EQ(place.has_value(), page.has(id)) << id;
        if (!place || place->kind == 0) continue;
        EXPECT_EQ(page[id]["lv"], place->level) << id;
        // The level 0 record of a kind has the icon of its other levels with _suipian added: a
        // path x at level 3 asks for x_suipian at level 0. A level 0 record is compared with its
        // own path, which checks that legacy_glyph_id leads back to it.
        const std::string icon =
            place->level == 0 ? std::string(page[id]["path"].text()) : concat(page[id]["path"], "_suipian");
        EXPECT_EQ(page[legacy_glyph_id(place->kind, 0)]["path"], icon) << id;
    }
    EXPECT_EQ(legacy_glyph_place(99)->kind, 0);
    EXPECT_EQ(legacy_glyph_place(160)->kind, 7);
    EXPECT_EQ(legacy_glyph_place(196)->level, 6);
    EXPECT_FALSE(legacy_glyph_place(107) || legacy_glyph_place(159) || legacy_glyph_place(197));
}

TEST_F(ItemBasePages, TextsAreTranslatedWholeButBareCaptionsAreNot) {
    platform.files.overlay(
        "code/config/text-xx",
        "{['攻击(Lv.1)'] = 'caption', ['基础伤害+1%'] = 'bonus', ['攻击'] = 'word', ['Lv.1'] = 'L1'}");
    load_language("xx");
    // Built after load_language, so that its texts are looked up in the new table.
    const Value page = item_page(1);
    EXPECT_EQ(page[501]["bln"], "caption");
    EXPECT_EQ(page[501]["param"][1]["desc"], "bonus");
    // The language table has 攻击, but a name is looked up whole and not by its parts.
    EXPECT_EQ(page[501]["name"], "1级攻击符文");
    EXPECT_EQ(page[200]["bln"], "Lv.1");
}

}  // namespace
}  // namespace sablecrest
