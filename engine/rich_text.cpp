/*
 * Turns marked-up or plain text into a flat list of spans, and back into bare words or escaped
 * mark-up. A Reader eats its view of the text from the front: the small helpers shorten the view
 * they are given, and a copy of it looks ahead where the mark-up may prove unfit. Tags change the
 * fonts, counters and link that the Reader holds, and each new span copies that state. The views
 * point into the caller's text, while the finished spans own their strings.
 */
#include "engine/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

using namespace std::string_view_literals;

// A search that finds nothing gives this value, which `take` reads as "all that is left".
constexpr auto npos = std::string_view::npos;
constexpr int largest_size = 4096;
constexpr std::size_t longest_link = 2048;  // every span inside a link holds a copy of its address

struct Entity {
    std::string_view code;
    char character;
};

// The order counts where two codes share a character: `escape_html` uses the first, so an
// apostrophe becomes "&#39;" and not "&apos;". Every character that it escapes needs an entry
// here, as it uses the search result unchecked.
constexpr Entity entities[] = {{"&amp;", '&'},  {"&lt;", '<'},  {"&gt;", '>'},    {"&quot;", '"'},
                               {"&#39;", '\''}, {"&#35;", '#'}, {"&apos;", '\''}, {"&nbsp;", ' '}};

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// `word` is in lower case.
bool is_word(std::string_view text, std::string_view word) {
    // Setting the bit 0x20 turns an upper-case letter into its lower-case one, and no character
    // but a letter becomes a letter by it. The lengths must agree too.
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char c, char letter) { return (c | 0x20) == letter; });
}

std::string_view take(std::string_view& rest, std::size_t count) {
    // `substr` cuts the count to what is there, so a count past the end, npos included, empties
    // the view without an error.
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(taken.size());
    return taken;
}

bool skip(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

void skip_blanks(std::string_view& rest) {
    take(rest, rest.find_first_not_of(" \t"));
}

std::string_view take_word(std::string_view& rest) {
    return take(rest, std::find_if_not(rest.begin(), rest.end(), is_letter) - rest.begin());
}

char take_character(std::string_view& rest) {
    // The view must not be empty. An "&" that starts no known entity stands for itself, and what
    // an entity yields is not read again: "&amp;lt;" gives the four characters "&lt;".
    if (rest.front() == '&') {
        for (const Entity& entity : entities) {
            if (skip(rest, entity.code)) return entity.character;
        }
    }
    return take(rest, 1).front();
}

std::string unescaped(std::string_view text) {
    std::string plain;
    while (!text.empty()) plain += take_character(text);
    return plain;
}

// Of more than six digits the last six count.
std::optional<std::uint32_t> color_of(std::string_view value) {
    skip(value, "#");
    if (value.size() > 6) value.remove_prefix(value.size() - 6);
    std::uint32_t color = 0;
    const char* end = value.data() + value.size();
    // The whole value must be hexadecimal: "12G" and an empty value give none. Short forms are not
    // widened, so "#FFF" is 0x000FFF.
    const auto read = std::from_chars(value.data(), end, color, 16);
    return read.ec == std::errc() && read.ptr == end ? std::optional(color) : std::nullopt;
}

// 0 for anything but a size above 0.
double size_of(std::string_view value) {
    int size = 0;
    // Reading stops at the first character that is no digit, so "24px" gives 24. A number too
    // large for an int leaves the 0 in place, while 9999 is cut to 4096.
    std::from_chars(value.data(), value.data() + value.size(), size);
    return std::clamp(size, 0, largest_size);
}

// The values are views into the mark-up, still escaped. A repeated attribute keeps its last value,
// and unknown names are dropped.
struct Attributes {
    std::string_view color, size, href, src, width, height;

    void set(std::string_view name, std::string_view value) {
        if (is_word(name, "color")) color = value;
        if (is_word(name, "size")) size = value;
        if (is_word(name, "href")) href = value;
        if (is_word(name, "src")) src = value;
        if (is_word(name, "width")) width = value;
        if (is_word(name, "height")) height = value;
    }
};

std::string_view take_value(std::string_view& rest) {
    // Without quotes a value runs to a blank or ">", so a slash belongs to it: `src=a/>` gives
    // "a/".
    if (!rest.starts_with('"') && !rest.starts_with('\'')) return take(rest, rest.find_first_of(" \t>"));
    const char quote = take(rest, 1).front();
    // A quote that is never closed takes all the rest; the `take` after it then has nothing to
    // remove.
    const std::string_view value = take(rest, rest.find(quote));
    take(rest, 1);
    return value;
}

// Takes the rest of a tag. One that lacks its ">" ends after its last attribute.
Attributes take_attributes(std::string_view& rest) {
    Attributes attributes;
    for (;;) {
        // `rest` moves only past a complete attribute or the tag's end, so whatever fails to parse
        // stays in the text. In `<font size="9"Hello` the word Hello is read ahead, has no "=",
        // and is shown.
        std::string_view ahead = rest;
        skip_blanks(ahead);
        const std::string_view name = take_word(ahead);
        skip_blanks(ahead);
        if (skip(ahead, ">") || skip(ahead, "/>")) {
            rest = ahead;
            return attributes;
        }
        if (name.empty() || !skip(ahead, "=")) return attributes;
        skip_blanks(ahead);
        attributes.set(name, take_value(ahead));
        rest = ahead;
    }
}

// Holds the state of one pass over a text. `fonts_` starts with the base style and never gets
// empty, so its back can be read at any time. While `in_words_` is set, the last span is a text
// that can still grow. `read` moves the spans out, so a Reader serves once.
class Reader {
public:
    Reader(std::string_view html, const TextStyle& base, std::size_t most) : rest_(html), fonts_{base}, most_(most) {}

    // Until a span past the most is begun, so that the last is whole.
    std::vector<Span> read() {
        while (!rest_.empty() && spans_.size() <= most_) {
            if (skip(rest_, "\n")) {
                break_line();
            } else if (!read_tag()) {
                add(take_character(rest_));
            }
        }
        if (spans_.size() > most_) spans_.resize(most_);
        return std::move(spans_);
    }

private:
    bool read_tag() {
        // Until a name is found only the copy moves. For "1 < 2" this returns false with `rest_`
        // untouched, and the "<" is then read as a character.
        std::string_view ahead = rest_;
        if (!skip(ahead, "<")) return false;
        const bool closing = skip(ahead, "/");
        // Taking just four letters makes `<fontcolor="#FF0000">` a font tag with a color
        // attribute; `take_word` would have read the name "fontcolor".
        const bool font = is_word(ahead.substr(0, 4), "font");  // the blank after it may be missing
        const std::string_view name = font ? take(ahead, 4) : take_word(ahead);
        if (name.empty()) return false;
        rest_ = ahead;
        const Attributes attributes = take_attributes(rest_);
        closing ? close(name) : open(name, attributes);
        // The next character has to begin a span of its own, as the style or link may have
        // changed.
        in_words_ = false;
        // An opening tag that lost its name stands directly after an end tag.
        if (closing && rest_.starts_with("color=\"#")) open_font(take_attributes(rest_));
        return true;
    }

    void open(std::string_view name, const Attributes& attributes) {
        if (is_word(name, "font")) open_font(attributes);
        if (is_word(name, "br")) break_line();
        if (is_word(name, "img")) add_image(attributes);
        // Counting lets the tags nest: in `<b><b>x</b>y</b>` the y is still bold.
        if (is_word(name, "b")) ++bold_;
        if (is_word(name, "u")) ++underline_;
        // Links do not nest: a new one replaces the last, and any end tag clears it. The words of
        // a link with too long an address are kept, but without an address.
        if (is_word(name, "a")) link_ = attributes.href.size() <= longest_link ? unescaped(attributes.href) : "";
    }

    void close(std::string_view name) {
        if (is_word(name, "font") && fonts_.size() > 1) {
            // The size of the font closed last waits here for the next line break, which uses it
            // up. With a base size of 20, `<font size="8"></font><br>` gives a break of size 8.
            closed_size_ = fonts_.back().size;
            fonts_.pop_back();
        }
        if (is_word(name, "b") && bold_ > 0) --bold_;
        if (is_word(name, "u") && underline_ > 0) --underline_;
        if (is_word(name, "a")) link_.clear();
    }

    void open_font(const Attributes& attributes) {
        // Starts from the enclosing font, so an attribute that is missing or unreadable is
        // inherited. A font is pushed even if nothing changes, since its end tag will pop one.
        TextStyle font = fonts_.back();
        font.color = color_of(attributes.color).value_or(font.color);
        if (const double size = size_of(attributes.size); size > 0) font.size = size;
        fonts_.push_back(font);
    }

    TextStyle style() const {
        TextStyle style = fonts_.back();
        // The base style may be bold or underlined by itself, and no end tag takes that away.
        style.bold |= bold_ > 0;
        style.underline |= underline_ > 0;
        return style;
    }

    void add(char character) {
        if (!in_words_) spans_.push_back({.style = style(), .link = link_});
        in_words_ = true;
        spans_.back().content += character;
    }

    void add_image(const Attributes& attributes) {
        std::string_view source = attributes.src;
        // An image from anywhere else leaves no span.
        if (!skip(source, "img://")) return;
        spans_.push_back({.kind = Span::Kind::image,
                          .content = unescaped(source),
                          .style = style(),
                          .link = link_,
                          .width = size_of(attributes.width),
                          .height = size_of(attributes.height)});
    }

    // A line that holds only an empty font element is as high as that font: help pages space their sections so.
    void break_line() {
        TextStyle line = style();
        line.size = closed_size_.value_or(line.size);
        // The break is a span of its own, so `in_words_` must be cleared below, or the next
        // character would be added to it.
        spans_.push_back({.kind = Span::Kind::line_break, .style = line});
        closed_size_.reset();
        in_words_ = false;
    }

    std::string_view rest_;
    std::vector<Span> spans_;
    std::vector<TextStyle> fonts_;
    std::optional<double> closed_size_;
    std::string link_;
    int bold_ = 0;
    int underline_ = 0;
    bool in_words_ = false;
    std::size_t most_;
};

}  // namespace

std::vector<Span> read_rich_text(std::string_view html, const TextStyle& base, std::size_t most) {
    return Reader(html, base, most).read();
}

std::vector<Span> read_plain_text(std::string_view text, const TextStyle& style, std::size_t most) {
    std::vector<Span> spans;
    while (!text.empty() && spans.size() < most) {
        const std::size_t end = text.find('\n');
        // With no line feed left, `end` is npos and the whole rest becomes the last span. An empty
        // line adds only its break: "a\n\nb" gives a text, two breaks and a text.
        if (end > 0) spans.push_back({.content = std::string(take(text, end)), .style = style});
        if (end != npos) spans.push_back({.kind = Span::Kind::line_break, .style = style});
        take(text, 1);
    }
    // One turn can add both a text and a break, and so pass the limit by one.
    if (spans.size() > most) spans.resize(most);
    return spans;
}

std::string words_of(const std::vector<Span>& spans) {
    std::string words;
    for (const Span& span : spans) {
        // Images add nothing.
        if (span.kind == Span::Kind::text) words += span.content;
        if (span.kind == Span::Kind::line_break) words += '\n';
    }
    return words;
}

std::string escape_html(std::string_view text, std::string_view before, std::string_view after) {
    // The character comes by reference because the view returned for an ordinary one points at it;
    // a view of a by-value parameter would dangle.
    const auto escaped = [](const char& c) {
        return "&<>\"'#"sv.find(c) == npos ? std::string_view(&c, 1)
                                           : std::ranges::find(entities, c, &Entity::character)->code;
    };
    // A first pass adds up the exact length, so that the string is allocated once: "a<b" needs 1 +
    // 4 + 1 = 6.
    std::size_t size = before.size() + after.size();
    for (const char& c : text) size += escaped(c).size();
    std::string html;
    html.reserve(size);
    html += before;
    for (const char& c : text) html += escaped(c);
    html += after;
    return html;
}

}  // namespace engine
