/*
 * Checks the help pages of cfg_introduce from both ends: the groups of page definitions and the
 * texts published from them. Counts over the whole table catch a lost or altered line, and samples
 * pin single pages. The fixture reads a page either with its mark-up, for counting tags and
 * comparing segments, or as the words that are shown. Later tests reload the pages in another
 * language and fill quotes from a small table made on the spot.
 */
#include <algorithm>
#include <map>
#include <set>

#include "code/config/help/pages.h"
#include "code/config/help/quotes.h"
#include "code/config/settings.h"
#include "code/core/translate.h"
#include "engine/rich_text.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

// Resumes one byte after each hit, so overlapping hits count too: "aa" stands twice in "aaa". The
// result is signed, so that one count can be taken from another and fall below zero.
int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

class HelpPages : public ConfigTest {
protected:
    static std::string info(std::string_view tag) { return std::string(at("cfg_introduce")[tag]["info"].text()); }

    static std::string shown(std::string_view tag) { return engine::words_of(engine::read_rich_text(info(tag))); }

    // A page's segments, when each ends in its one break.
    static std::vector<std::string> lines_of(std::string_view tag) {
        constexpr std::string_view line_break = "<br />";
        const std::string text = info(tag);
        std::vector<std::string> lines;
        // The condition sets to, and the loop ends when no break is left, so text after the last
        // break is dropped: "a<br />b<br />c" gives a and b, without their breaks.
        for (std::size_t from = 0, to = 0; (to = text.find(line_break, from)) != std::string::npos;) {
            lines.push_back(text.substr(from, to - from));
            from = to + line_break.size();
        }
        return lines;
    }
};

// The groups hold 229 entries and the table 228 keys, since entries with the same tag end under
// one key. The mark-up counts overlap: "<font" takes in the twelve coloured openings listed, which
// make 3284 of its 3317.
TEST_F(HelpPages, CountTheirPagesSegmentsAndTags) {
    int entries = 0;
    int sliding = 0;
    std::size_t segments = 0;
    std::string all;
    for (const auto group : help::groups) {
        for (const help::HelpPage& page : group()) {
            ++entries;
            sliding += at("cfg_introduce")[page.tag].has("slide");
            segments += page.lines.size();
            // Reads the published table by tag, so a tag that stands twice in the groups adds the
            // same published text twice.
            all += info(page.tag);
        }
    }
    EXPECT_EQ(entries, 229);
    EXPECT_EQ(segments, 2163U);
    EXPECT_EQ(at("cfg_introduce").count(), 228);
    EXPECT_EQ(tally(at("cfg_introduce"), "title")["活动描述"], 32);
    EXPECT_EQ(sliding, 130);

    // clang-format off
    const std::pair<std::string_view, int> marks[] = {
        {"<font size = '26' color = '#d2b27d'>",  374}, {"<font color='#21ff00'>",   769},
        {"<font size = '26' color = '#cacaca'>",    4}, {"<font color = '#20ff00'>", 259},
        {"<font size = '26' color = '#21ff00'>",    3}, {"<font color = '#23ff00'>",  81},
        {"<font size = '22' color = '#d2b27d'>",    6}, {"<font color='#ffa800'>",     8},
        {"<font size = '22' color = '#cacaca'>", 1749}, {"<font color='#FF0000'>",    10},
        {"<font size = '18' color = '#cacaca'>",   17}, {"<font",                   3317},
        {"<font size = '6' color = '#cacaca'>",     4}, {"<br />",                  2160},
        {"'26' color = '#d2b27d'>【玩法说明】</font>", 169}, {"\n",                   17},
    };
    // clang-format on
    for (const auto& [mark, count] : marks) EXPECT_EQ(occurrences(all, mark), count) << mark;
}

// The pages of the table's first edition; the later ones were added apart. The pages of one edition share segments,
// and so their translations.
// clang-format off
constexpr std::string_view first_edition[] = {
    "wing", "precious", "fusion", "skill_zhudong", "skill_tuteng", "skill_fuwen", "zijin_from", "dig", "relic",
    "shilian", "shouhu", "coinfeast", "expfeast", "xuezhan", "longjing", "gonghuizhan", "gonggao", "jssl", "jjc",
    "jinku", "tiaozhan", "icefire", "shenmi", "jcfb", "pet_preview", "pet_connect", "club_dt", "club_fb", "club_sc",
    "club_zf", "club_qd", "egg", "shenqi", "shenqi_tequan", "petzz", "skill_wuhun", "chuban", "transform",
    "worldboss", "diaowen", "fusion_dw", "jfkl", "zhekou", "cjkc", "cjkc_cj", "cjkc_ld", "yuanzheng", "tianti",
    "tianti_jifen", "fmsy", "huanyu", "hyzd", "darksuit", "wingzy", "lianmeng", "wwsz", "shizhuang",
    "xingyunlunpan", "fxlp", "luckywheel", "xiaozhouka", "shangjin", "juling", "sdcj", "zqcj", "hunter",
    "supertycoon", "hlg", "yhzf", "yurenjie", "jbgz", "jbjn", "jbkf", "jbcj", "bfbx", "snowman", "gongxun",
    "equiptalent", "nvshenjie", "hlfb", "pet_main", "jlfz", "zqsl", "rysb", "yyfz",
};
// clang-format on

TEST_F(HelpPages, ShareSegmentsWithinEachEdition) {
    std::set<std::string_view> earlier;  // a tag seen again belongs to the later edition
    std::size_t segments[2] = {};
    std::set<std::string> distinct[2];
    for (const auto group : help::groups) {
        for (const help::HelpPage& page : group()) {
            // The list is asked before the set, so earlier takes in listed tags only. On a second
            // meeting insert reports false, which sends that page to the later edition although
            // its tag is listed.
            const bool first = std::ranges::count(first_edition, page.tag) > 0 && earlier.insert(page.tag).second;
            for (const help::Line& line : page.lines) {
                if (line.kind == help::Line::Kind::spacer) continue;
                ++segments[first ? 0 : 1];
                distinct[first ? 0 : 1].insert(help::segment_of(line, page.form));
            }
        }
    }
    // Equal only if each listed tag is met in the groups and the list names none twice.
    EXPECT_EQ(earlier.size(), std::size(first_edition));
    EXPECT_EQ(segments[0], 621U);
    EXPECT_EQ(distinct[0].size(), 556U);
    EXPECT_EQ(distinct[1].size(), 1313U);
}

TEST_F(HelpPages, KeepTheirOddities) {
    expect_samples({
        {"cfg_introduce.xingyunlunpan.title", "'幸运转盘'"},
        {"cfg_introduce.wing.slide", "nil"},
        {"cfg_introduce.dig.slide", "true"},
        {"cfg_introduce.skill_fuwen.title", "'提  示'"},
        {"cfg_introduce.club.title", "'公    会'"},
    });
    EXPECT_EQ(shown("jiaoshijie"), "【玩法说明】\n \n \n \n \n \n \n");
    EXPECT_TRUE(shown("jcfb").ends_with("绿色 蓝色 紫色 橙色 红色"));
    EXPECT_TRUE(shown("gonghuizhan").starts_with("\n【"));
    EXPECT_EQ(occurrences(shown("battlealtar"), "64->16"), 1);
    EXPECT_EQ(occurrences(shown("moku"), "【奖励介绍】"), 2);
    EXPECT_EQ(occurrences(shown("chuban"), settings::approval_number), 1);

    // Font tags opened less font tags closed.
    const std::map<std::string_view, int> balances = {
        {"relic", -1},   {"zhekou", -1},  {"cjkc_ld", -1}, {"horseevolve", -1}, {"tianfu", 0},
        {"precious", 2}, {"gongxun", 22}, {"nqxh", 23},    {"battlealtar", 33}, {"sixiang", 53},
    };
    // Counted on info(), as shown() has lost the tags. "<font" is not found inside "</font>", so
    // the two counts stay apart: -1 means one more closing tag than opening ones.
    for (const auto& [tag, balance] : balances) {
        EXPECT_EQ(occurrences(info(tag), "<font") - occurrences(info(tag), "</font>"), balance) << tag;
    }
}

TEST_F(HelpPages, ShareTheSegmentsThatShareATranslation) {
    // Here segments counts the lines of page that also stand in other. A line that page repeats
    // counts each time, so swapping the two names can change the figure.
    struct Overlap {
        std::string_view page, other;
        int segments;
    };
    // The opening head counts too, where it is the same.
    constexpr Overlap overlaps[] = {
        {"xfkhnew", "xinfukuanghuannew", 13},
        {"dbqb", "dbqbzd", 6},
        {"jjjn", "jjjb", 9},
        {"luoli", "jjjb", 6},
        {"shilians", "shilian", 7},
        {"qirimubiao_new", "transform", 1},
        {"mjj_paiming", "jcjl", 2},
        {"xiaofeiphb", "duanzaods", 2},
        {"shenglingxq", "shengling", 7},
        {"shenglingyszh", "shengling", 6},
        {"pickone", "dianliangxx", 2},
        {"xinnianqf", "tianmiqrj", 2},
        {"yuansuzz", "tianmiqrj", 1},
        {"ttjs", "sixiang", 3},
        {"xffhlyuandan", "xffhl", 5},
        // Pages that tell the same rule, each in words of its own.
        {"cwmht", "petjx", 1},
        {"nqxh", "godone", 1},
        {"nqxh", "tianmiqrj", 1},
        {"huangjiadc", "xinnianqf", 1},
    };
    for (const auto& [page, other, segments] : overlaps) {
        const auto others = lines_of(other);
        // Lines are compared whole and with their quotes filled in, so two that differ in one
        // number are not shared.
        const auto is_shared = [&](const std::string& line) { return std::ranges::count(others, line) > 0; };
        EXPECT_EQ(std::ranges::count_if(lines_of(page), is_shared), segments) << page;
    }
}

// A quote whose table has changed shape would show here as "$(".
TEST_F(HelpPages, ShowNoMarkUpAndNoUnfilledQuote) {
    // Without this the loop below would pass on an empty table, having looked at nothing.
    EXPECT_EQ(at("cfg_introduce").count(), 228);
    for (const Entry& page : at("cfg_introduce").pairs()) {
        const std::string words = shown(page.key.text());
        EXPECT_EQ(words.find_first_of("<{}$#'"), std::string::npos) << words;
    }
}

// A language table is keyed by the texts that the pages show, numbers and quoted texts filled in as written.
TEST_F(HelpPages, FillEachSegmentAndThenTranslateItWhole) {
    platform.files.overlay("code/config/text-xx", R"xx({
        ["金币副本"] = "Gold", ["周一"] = "Mon",
        ["<font size = '26' color = '#d2b27d'>【玩法说明】</font><br />"] = "<b>How</b><br />",
        ["<font size = '6' color = '#cacaca'></font><br />"] = "spacer",
        ["<font size = '22' color = '#cacaca'> ·每天可以挑战<font color = '#23ff00'>7次</font>，)xx"
                                                  R"xx(可单人进入，也可以组队。</font><br />"] = "7 a day<br />",
        ["公会所有成员签到获得的公会资金增加20%，可叠加，最多增加100%"] = "More funds",
        ["<font size = '22' color = '#cacaca'> ·签到金币：公会所有成员签到获得的公会资金增加20%，可叠加，)xx"
                                                  R"xx(最多增加100%。<br />"] = "Sign-in: more funds<br />"})xx");
    // The language and the changed quota must be in place before the pages are run, since quotes
    // are filled and texts looked up then. With quota 7 the segment reads 7次 and so meets its key.
    load_language("xx");
    publish("ShouhuFeast", with(at("ShouhuFeast"), {{"quota", 7}}));
    run_module("code/config/cfg_auction");
    run_module("code/config/cfg_introduce");

    EXPECT_EQ(at("cfg_introduce.coinfeast.title"), "Gold");
    EXPECT_TRUE(shown("shouhu").starts_with("How\n7 a day\n ·怪物"));
    EXPECT_EQ(at("cfg_auction.items.201.desc"), "More funds");
    // The page quotes a text that cfg_auction itself shows as More funds. The key still matches,
    // because the quote is filled with the untranslated text.
    EXPECT_EQ(occurrences(shown("auction"), "Sign-in: more funds\n"), 1);
    // The language table has 周一, but here it is part of a longer segment and is not looked up by
    // itself.
    EXPECT_EQ(occurrences(shown("xuezhan"), "周一、周三"), 1);
    EXPECT_EQ(occurrences(info("wing"), "spacer"), 0);
    // This heading has 說 where the key has 说, so no entry matches and it stays as written.
    EXPECT_TRUE(shown("kaifuqd").starts_with("【玩法說明】"));
}

TEST_F(HelpPages, QuoteValuesInTheirUnitsAndLeaveABadQuoteAsWritten) {
    const Value tables = unserialize(
        "{t = 73800, ms = 15000, rate = 0.07, days = {6, 0}, feast = {hour = 19, min = 50, limittime = 1200},"
        " short = {h = 8, m = 5}, word = 'x', odd = {9}}");
    const auto filled = [&](std::string_view text) {
        std::string out;
        help::append_quoted(out, text, tables);
        return out;
    };
    // 73800 seconds are 20 hours and 30 minutes, which is 1230 minutes or 20.5 hours; 15000
    // milliseconds are 15 seconds. The rate of 0.07 gives 7, and the % after the quote is plain
    // text.
    EXPECT_EQ(filled("$(t:clock) $(t:minutes) $(t:hours) $(ms:seconds) $(rate:percent)%"), "20:30 1230 20.5 15 7%");
    // The end is the start plus limittime: 19:50 and 1200 seconds make 20:10. The start can be
    // read from hour and min or from h and m.
    EXPECT_EQ(filled("$(feast:start)-$(feast:end) $(feast:end_words) $(short:start)"), "19:50-20:10 20点10分 08:05");
    // Weekday 6 is Saturday and 0 is Sunday. Places count from 1, so days.2 is the 0.
    EXPECT_EQ(filled("$(days:weekdays) $(days.2:weekdays) $(days:count) $(word)"), "周六、周日 周日 2 x");
    // In turn: an unknown name, an unknown unit, a text where a number is needed, a 9 that is no
    // weekday, a table without a unit, and a quote left open.
    for (const std::string_view bad : {"$(none)", "$(t:weeks)", "$(word:clock)", "$(odd:weekdays)", "$(days)", "$(t"}) {
        EXPECT_EQ(filled(bad), bad);
    }
}

}  // namespace
}  // namespace sablecrest
