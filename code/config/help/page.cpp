/*
 * Builds the mark-up of one help line: an opening font tag with size and colour, the content, then
 * the ending. The page's form decides the bullet, the sizes and the highlight, but a line's own
 * ending goes before the form's. Verbatim and spacer lines skip all of this and come back as
 * written. Quotes pass through untouched, because load_cfg_introduce fills them in the finished
 * segment.
 */
#include "code/config/help/page.h"

#include <algorithm>

namespace sablecrest::help {
namespace {

using Kind = Line::Kind;
using Ending = Line::Ending;

// If a form sets both greens, green_20 wins.
std::string_view highlight_tag(unsigned form) {
    if (form & green_20) return "<font color = '#20ff00'>";
    if (form & green_23) return "<font color = '#23ff00'>";
    return "<font color='#21ff00'>";
}

std::string_view bullet(unsigned form) {
    if (form & dot_only) return "·";
    return form & blank_only ? " " : " ·";
}

std::string_view size_of(const Line& line, unsigned form) {
    if (line.kind == Kind::head) return form & small_heads ? "22" : "26";
    return form & small_lines ? "18" : "22";
}

std::string_view ending_of(const Line& line, unsigned form) {
    switch (line.ending) {
        case Ending::run_on: return "</font>";
        case Ending::closed: return "</font><br />";
        case Ending::open: return "<br />";
        // Leaves the switch, so that the page's form decides below.
        case Ending::as_the_page: break;
    }
    return form & closed_lines ? "</font><br />" : "<br />";
}

// Turns the braces into font tags.
void append_words(std::string& out, std::string_view text, unsigned form) {
    for (;;) {
        // npos is the largest value, so the minimum is the nearer brace, and npos only when
        // neither is left.
        const std::size_t brace = std::min(text.find('{'), text.find('}'));
        if (brace == std::string_view::npos) break;
        const bool opens = text[brace] == '{';
        out += text.substr(0, brace);
        text.remove_prefix(brace + 1);
        if (opens && text.starts_with('#')) {
            // The colour runs up to the first blank, which is dropped: {#46abfd words} gives the
            // colour #46abfd and leaves "words}" for the next rounds. A colour must therefore be
            // followed by a blank.
            const std::size_t blank = text.find(' ');
            out.append("<font color='").append(text.substr(0, blank)).append("'>");
            text.remove_prefix(blank + 1);
        } else {
            out += opens ? highlight_tag(form) : "</font>";
        }
    }
    out += text;
}

void append_content(std::string& out, const Line& line, unsigned form) {
    if (line.kind == Kind::head || line.kind == Kind::subhead) {
        out.append(line.kind == Kind::head ? "【" : " 【").append(line.text).append("】");
        return;
    }
    if (line.kind != Kind::unbulleted) out += bullet(form);
    // For marked_to_the_end this tag stays open, as only marked gets the closing one below.
    if (line.kind == Kind::marked || line.kind == Kind::marked_to_the_end) out += highlight_tag(form);
    append_words(out, line.text, form);
    if (line.kind == Kind::marked) out += "</font>";
}

}  // namespace

std::string segment_of(const Line& line, unsigned form) {
    if (line.kind == Kind::verbatim || line.kind == Kind::spacer) return std::string(line.text);
    constexpr std::size_t room_for_tags = 128;
    std::string segment;
    segment.reserve(line.text.size() + room_for_tags);
    segment.append("<font size = '").append(size_of(line, form)).append("' color = '").append(line.colour).append("'>");
    append_content(segment, line, form);
    segment += ending_of(line, form);
    return segment;
}

}  // namespace sablecrest::help
