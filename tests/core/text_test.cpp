/*
 * Pins down how texts are translated, formatted, cut and checked by comparing calls with their
 * exact results. Tables come first in a case: a language file is overlaid on `platform` and
 * loaded, or a global is published, and the calls after that read it. Reports land in `printed`,
 * while bad data and bad patterns raise an Error.
 */
#include "code/core/globals.h"
#include "code/core/number_texts.h"
#include "code/core/string_ext.h"
#include "code/core/string_table.h"
#include "code/core/translate.h"
#include "tests/core/core_test.h"

namespace sablecrest {
namespace {

using Text = CoreTest;

TEST_F(Text, TranslationUsesTheTableOfTheLanguage) {
    platform.files.overlay("code/config/text-xx", "{['%s级开启'] = 'level %s'}");
    load_language("xx");
    EXPECT_EQ(__("%s级开启") % 30, "level 30");
    // A text without an entry comes back unchanged, as does a value that is no text, and neither
    // is reported.
    EXPECT_EQ(__("别的"), "别的");
    EXPECT_EQ(__(3), 3);
    EXPECT_EQ(__(nothing), nothing);
    EXPECT_EQ(printed, "");
}

TEST_F(Text, ALanguageWithoutASoundTableIsReported) {
    // The file exists under the very name that "../xx" leads to, so it is the code that is refused
    // here, not a file that is missing.
    platform.files.overlay("code/config/text-../xx", "{a = 'b'}");
    for (const char* code : {"fr", "../xx"}) {
        printed.clear();
        load_language(code);
        EXPECT_EQ(__("a"), "a");
        EXPECT_NE(printed.find(code), printed.npos);
    }
    platform.files.overlay("code/config/text-xx", "'a text'");
    EXPECT_EQ(error_of([] { load_language("xx"); }), "data file code/config/text-xx holds a string, not a map");
}

TEST_F(Text, Formatting) {
    upper_nums.publish(record({{0, "零"}, {3, "三"}}));
    cfg_string.publish(record({{"ok", "好"}}));
    // Short numbers are cut, not rounded: 99999 gives 9.9万, and 100005000 gives 1亿 because the
    // 5000 left is under one 万. `$10` is the tenth argument if there are ten, otherwise `$1`
    // followed by a 0, and an inserted "$2" is not expanded again.
    const std::string cases[][2] = {
        {format("%s|%s|%s%%", 3, 0.07 * 100, 17.5, "surplus"), "3|7|17.5%"},
        {format("%d|%03d|%-3s|%3.2s|%.2f|%X", -2.9, 7, "a", "abc", 0.125, 255), "-2|007|a  | ab|0.12|FF"},
        {"%d/%d" % list({3, 5}), "3/5"},
        {concat(3500000000, " ", 1e20, " ", true), "3500000000 1e+20 true"},
        {string::format1("$10 $1$2 $11 $0 $", list({"$2", "%", 3, 4, 5, 6, 7, 8, 9, "ten"})), "ten $2% $21 $0 $"},
        {string::format1("$10 $2", list({"a"})), "a0 $2"},
        {NumberFormat(-123456), "-123,456"},
        {NumberFormat(1234567), "1,234,567"},
        {formatNumText(99999), "99,999"},
        {formatNumText(99999, {.isShort = true}), "9.9万"},
        {formatNumText(100000), "10万"},
        {formatNumText(100005000), "1亿"},
        {formatNumText(123456789), "1亿2345万"},
        {formatNumText(150000, {.isAllNum = true}), "150,000"},
        {formatNumText(150000, {.isAllNum = true, .isShort = true}), "15.0万"},
        {getBigNum(303), "三零三"},
        {get00Num(7, 3) + get00Num(100, 2) + get00Num({}, 2), "00799"},
        {concat(getstr("ok"), getstr("x"), getstr(nothing)), "好str:xno strkey"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_EQ(getNumByStep(305, 5), (std::vector{0, 0, 3, 0, 5}));
}

TEST_F(Text, ADirectiveThatDoesNotFitIsAnError) {
    for (const char* pattern : {"%d", "%s%s", "%n", "%ls", "%*s", "%100s", "50%"}) {
        EXPECT_THROW(format(pattern, "text"), Error) << pattern;
    }
}

TEST_F(Text, StringExtensions) {
    EXPECT_EQ(string::split(",a,,b,", ","), (std::vector<std::string>{"", "a", "", "b", ""}));
    EXPECT_TRUE(string::split("", ",").empty());
    // The limit is in bytes and no character is split: at three bytes each, five bytes hold one.
    EXPECT_EQ(SubUTF8String("一二三", 5), "一");
    EXPECT_EQ(SubUTF8String("一二三", 9), "一二三");
    // A Chinese character counts two and a letter one: 4 * 2 + 3.
    EXPECT_EQ(string::ilen("一二abc三四"), 11);
    EXPECT_EQ(string::urlencode("a b&é~\n"), "a+b%26%C3%A9%7E%0D%0A");
    EXPECT_TRUE(checkText("名字·a！￥"));
    EXPECT_TRUE(checkText("a b", U" "));
    // The last two are malformed UTF-8: a sequence cut short and an overlong encoding.
    for (const char* text : {"a b", "￦", "😀", "\xE4\xB8", "\xC1\xA1"}) EXPECT_FALSE(checkText(text)) << text;
}

}  // namespace
}  // namespace sablecrest
