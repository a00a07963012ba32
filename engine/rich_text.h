// The reader of the mark-up in display texts: font, b, u, a, img and br tags, line feeds and character entities.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB
    double size = 20;
    bool bold = false;
    bool underline = false;

    bool operator==(const TextStyle&) const = default;
};

struct Span {
    enum class Kind { text, image, line_break };

    Kind kind = Kind::text;
    std::string content;  // the words, or an image's path without "img://"
    TextStyle style;      // of a line break: what gives an empty line its height
    std::string link;     // the address of the enclosing link, if any
    double width = 0;     // of an image; 0 for its own
    double height = 0;
};

// A text gives at most so many spans, and what lies past them is not shown: a screen shows a few dozen lines, and
// each span costs some hundreds of bytes, here and as the layout places it.
inline constexpr std::size_t most_spans = 20'000;

// Never refuses a text. Tags left open run to the end, end tags with nothing open and unknown tags are ignored, and
// the damaged font tags that the item descriptions hold (their texts are translation keys) are read as they were meant.
std::vector<Span> read_rich_text(std::string_view html, const TextStyle& base = {}, std::size_t most = most_spans);

// The spans of a text without mark-up: only its line feeds count.
std::vector<Span> read_plain_text(std::string_view text, const TextStyle& style = {}, std::size_t most = most_spans);

// What a reader sees of the spans, with a line feed for each break.
std::string words_of(const std::vector<Span>& spans);

// Mark-up that shows `text` as typed, in a line or an attribute: it can open no tag and holds no emoticon code. It
// stands between `before` and `after`, mark-up themselves, in one piece of the size it needs: a name may run to
// megabytes, and escapes into five or six bytes a character.
std::string escape_html(std::string_view text, std::string_view before = {}, std::string_view after = {});

}  // namespace engine
