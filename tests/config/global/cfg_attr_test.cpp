/*
 * Checks the attribute tables through the functions that read them: labels, the percentage test,
 * the display of an attribute map for a class and the sum behind a composite key. The helper
 * parses a map written as text, passes it to show_attrs and joins the resulting lines, so one
 * string comparison covers which lines appear, their order, labels and numbers.
 */
#include "code/config/global/cfg_attr.h"

#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using AttributeCatalogue = ConfigTest;

std::string shown(std::string_view map, std::string_view job, AttrListStyle style = {}) {
    std::string text;
    for (const AttrLine& line : show_attrs(unserialize(map), job, style)) text += concat(line.label, line.value, " ");
    return text;
}

TEST_F(AttributeCatalogue, MeetsItsTotals) {
    expect_sizes({{"cfg_attr", 228}, {"cfg_attr_up_base", 10}, {"cfg_attrperm", 9}});
    int flagged = 0;
    // An entry without an isper field does not equal true and so adds 0.
    for (const Entry& attribute : cfg_attr.get().pairs()) flagged += attribute.value["isper"] == true;
    EXPECT_EQ(flagged, 90);
    EXPECT_EQ(tally(cfg_attr.get(), "sort")[110], 43);
    EXPECT_EQ(tally(cfg_attr.get(), "sort")[0], 34);
    EXPECT_EQ(tally(cfg_attr.get(), "name")["技能免伤"], 8);
    EXPECT_EQ(tally(cfg_attr.get(), "base.luoli")[0], 4);
    expect_samples({
        {"cfg_attr.yhzt_anticriticalage",
         "{name = '暴伤减免', smallName = '免爆', sort = 170, px = 0, isper = true,"
         " base = {flame = 0, frozen = 0, thunder = 0}}"},
        {"cfg_attr.hpperm",
         "{name = '生命上限', smallName = '生命', sort = 180, px = 0,"
         " base = {flame = 0, frozen = 0, thunder = 0}}"},
        {"cfg_attr.thunder_alldownp.smallName", "'抗疾风者'"},
        {"cfg_attrperm.toxindefperm", "'toxindefreper'"},
    });
}

TEST_F(AttributeCatalogue, GivesUntranslatedLabels) {
    EXPECT_EQ(attr_label("mp"), "魔法上限 ");
    EXPECT_EQ(attr_short_label("flame_chenmo"), "沉默");
    EXPECT_EQ(error_of([] { attr_label("hpreper"); }), "no attribute hpreper");
}

TEST_F(AttributeCatalogue, PercentagesAreFlaggedOrListed) {
    // hpreper counts as a percentage although attr_label knows no such attribute, while hpperm has
    // a catalogue row without isper and does not count, so the ending of a key settles nothing.
    for (const std::string_view key : {"jjqd", "hpper", "hpreper"}) EXPECT_TRUE(isper(key)) << key;
    for (const std::string_view key : {"hp", "toxindefper", "hpperm", "attbasicdef"}) EXPECT_FALSE(isper(key)) << key;
}

TEST_F(AttributeCatalogue, ShowsAMapForAClass) {
    const std::string_view map = "{hpreper = 2.5, attelementdef = 7, magdef = 1, attbasicdef = 4, hp = 100}";
    // For frozen, magdef 1 and attbasicdef 4 merge into one line of 5. For luoli, attbasicdef
    // becomes physical defence and stays apart, and the 7 of attelementdef appears only in the
    // third call.
    EXPECT_EQ(shown(map, "frozen"), "生命上限100 魔法防御5 冰霜抗性7 生命上限2.5% ");
    EXPECT_EQ(shown(map, "luoli"), "生命上限100 物理防御4 魔法防御1 生命上限2.5% ");
    EXPECT_EQ(shown(map, "luoli", {.short_labels = true, .by_rank = true}), "生命100 物防4 魔防1 暗抗7 生命2.5% ");
    EXPECT_EQ(shown("{unheard = 1}", "flame", {.by_rank = true}), "unheard1 ");
}

TEST_F(AttributeCatalogue, CompositeKeysAddToTheirComponents) {
    const Value map = record({{"zuizhongallupp", 25}, {"elementsup", 3}});
    EXPECT_EQ(attr_amount(map, "attbasicupp"), 25);
    // The 25 of zuizhongallupp is added to the key's own 3, which gives 28.
    EXPECT_EQ(attr_amount(map, "elementsup"), 28);
    EXPECT_EQ(attr_amount(map, "elementsdown"), 0);
}

}  // namespace
}  // namespace sablecrest
