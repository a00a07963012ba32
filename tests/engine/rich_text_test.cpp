#include "engine/rich_text.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "engine/text_layout.h"

namespace engine {
namespace {

// The spans in short: "[colour/size/BU@link words]", "(image wxh)" and "|" for a break, without the defaults.
std::string outline(std::string_view html) {
    std::string all;
    for (const Span& span : read_rich_text(html)) {
        if (span.kind == Span::Kind::line_break) {
            all += '|';
        } else if (span.kind == Span::Kind::image) {
            all += '(' + span.content + ' ' + std::to_string(int(span.width)) + 'x' + std::to_string(int(span.height)) +
                   ')';
        } else {
            // Six hex digits and the terminator fit in eight bytes. White and size 20 add no mark,
            // so a span in the default style prints as its bare words.
            char color[8];
            std::snprintf(color, sizeof color, "%06x", span.style.color);
            std::string marks = span.style.color == 0xFFFFFF ? "" : color;
            if (span.style.size != 20) marks += '/' + std::to_string(int(span.style.size));
            if (span.style.bold) marks += 'B';
            if (span.style.underline) marks += 'U';
            if (!span.link.empty()) marks += '@' + span.link;
            all += marks.empty() ? span.content : '[' + marks + ' ' + span.content + ']';
        }
    }
    return all;
}

TEST(RichText, ReadsSoundAndDamagedMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"<font size = '22' color = '#cacaca'>a<font color='#21FF00'>b</font>c</font>d",
         "[cacaca/22 a][21ff00/22 b][cacaca/22 c]d"},
        {"<font  color=\"#20ff00\">a\n<font color=\"#f2a62a\">b</font>\nc", "[20ff00 a]|[f2a62a b]|[20ff00 c]"},
        {"a</font></font><br /><br />b", "a||b"},
        {"<fontcolor=\"#f2a62a\">a", "[f2a62a a]"},
        {"<font color=\"#20ff00\"生命+5</font>b", "[20ff00 生命+5]b"},
        {"<font color=\"#20ff00\"HP +5</font>b", "[20ff00 HP +5]b"},
        {"<font color=\"#20ff00\">a</font>color=\"#f2a62a\">b", "[20ff00 a][f2a62a b]"},
        {"a<font", "a"},
        {"<font color='#dffa800'>a<font color='red' size='-3'>b", "[ffa800 a][ffa800 b]"},
        {"64->16 1<2 a&b &lt;", "64->16 1<2 a&b <"},
        {"<B><U><a href = 'asfunction:hrefevent,1'>a</a></U>b</B><i>c</i>", "[BU@asfunction:hrefevent,1 a][B b]c"},
        {"<img src=\"img://res/icon/a.png\" width=\"44\" height='40'/><img src='/etc/passwd'>",
         "(res/icon/a.png 44x40)"},
    };
    for (const auto& [html, expected] : cases) EXPECT_EQ(outline(html), expected) << html;
}

TEST(RichText, NestsWithoutLimit) {
    std::string html;
    // The one closing tag undoes one of the thousand, so b still stands inside 999 tags of size
    // 22.
    for (int i = 0; i < 1000; ++i) html += "<font size='22'>";
    EXPECT_EQ(outline(html + "a</font>b"), "[/22 a][/22 b]");
}

// However many lines, tags or characters a text holds, what it costs is bounded; past the most spans it is cut.
TEST(RichText, ATextGivesAtMostItsMostSpansAndLines) {
    std::string lines, tags;
    // Each pass adds two spans to either text: words and a break, or bold words and an image. The
    // cut thus falls after most_spans / 2 passes, and with three characters to a line, break
    // included, 3 * most_spans / 2 characters remain.
    for (std::size_t i = 0; i < most_spans; ++i) lines += "ab\n", tags += "<b>c</b><img src='img://d'>";
    EXPECT_EQ(read_plain_text(lines).size(), most_spans);
    EXPECT_TRUE(words_of(read_plain_text(lines)) == lines.substr(0, 3 * most_spans / 2));
    EXPECT_EQ(read_plain_text(lines, {}, SIZE_MAX).size(), 2 * most_spans);
    const std::vector<Span> spans = read_rich_text(tags);
    ASSERT_EQ(spans.size(), most_spans);
    EXPECT_EQ(spans.back().kind, Span::Kind::image);
    // The limit counts spans, not characters, so one long run stays whole.
    EXPECT_EQ(read_rich_text(std::string(3 * most_spans, 'x')).front().content.size(), 3 * most_spans);

    // One letter fills the width of 10, so the run asks for three times as many lines as there may
    // be pieces.
    const TextLayout wrapped =
        lay_out(read_plain_text(std::string(3 * most_spans, 'x')), estimate_text_width, Align::left, 10);
    EXPECT_EQ(wrapped.pieces.size(), most_spans);
    EXPECT_EQ(wrapped.height, most_spans * 24);
}

TEST(RichText, EscapedTextShowsAsTyped) {
    const std::string name = "color=\"#ff0000\"><img src='img://a'>&amp;#05#";
    // The closing tag in front matters: right after one, a bare color="..."> is read as a damaged
    // tag, and an unescaped name would lose its start.
    EXPECT_EQ(outline("</font>" + escape_html(name)), name);
    EXPECT_EQ(escape_html(name).find("#05#"), std::string::npos);
    // The text between is escaped, the given prefix and suffix are not.
    EXPECT_EQ(escape_html("a&b", "<b>", "</b>"), "<b>a&amp;b</b>");
}

TEST(TextLayout, WrapsAlignsAndGivesEmptyLinesTheirHeight) {
    const auto lay = [](std::string_view html, Align align, double width) {
        return lay_out(read_rich_text(html), estimate_text_width, align, width);
    };
    // Two characters take 40 of the 50, and a third would need 60, so it starts the second line.
    // That line is 40 wide as well and is centred on 0, hence x = -20.
    const TextLayout wrapped = lay("一二三ab", Align::center, 50);
    ASSERT_EQ(wrapped.pieces.size(), 2u);
    EXPECT_EQ(wrapped.pieces[1].content, "三ab");
    EXPECT_EQ(wrapped.pieces[1].x, -20);
    EXPECT_EQ(wrapped.pieces[1].y, 24);
    EXPECT_EQ(wrapped.width, 40);

    // A character wider than the line still gets a line of its own, so the wrapping always moves
    // on.
    EXPECT_EQ(lay("一二", Align::left, 1).height, 48);
    EXPECT_EQ(lay("a\n", Align::left, 100).height, 48);
    // The empty line takes its height from the font tag on it: 24 + 6 + 24 = 54, a line being 1.2
    // times its size.
    EXPECT_EQ(lay("a<br /><font size='5'></font><br />b", Align::left, 100).height, 54);
    EXPECT_EQ(lay("", Align::left, 100).height, 0);
}

// A window's measurer shapes the words with the font, which costs as much as they are long.
TEST(TextLayout, MeasuresWordsThatFitOnce) {
    std::vector<std::string> measured;
    const TextMeasurer measure = [&](std::string_view words, const TextStyle& style) {
        measured.emplace_back(words);
        return estimate_text_width(words, style);
    };
    const TextLayout layout = lay_out(read_rich_text("abc<b>de</b>\nf"), measure, Align::left);
    // Without a width to wrap at, each run is measured once and whole. The widest line is abc and
    // de together, 30 + 20.
    EXPECT_EQ(measured, (std::vector<std::string>{"abc", "de", "f"}));
    EXPECT_EQ(layout.width, 50);
}

}  // namespace
}  // namespace engine
