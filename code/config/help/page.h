// How a help page is written: as its heads and lines, with the font tags left to the page's form.
//
// Inside a line:
//     {words}                    highlighted in the page's green
//     {#46abfd words}            highlighted in that colour
//     $(ExpFeast.quota)          the value at that path of the configuration; quotes.h lists the units
//     $(settings.rights_holder)  one of the operator's publication details
//
// A line with its tags, and its quotes filled, is a translation key. The operator's details are left as quoted in the
// key and filled into its translation, since they stand as the operator gives them in every language. So two spellings
// of a tag that look alike are still two forms, and a tag that a page leaves open, or closes twice, stays so. Likewise
// the pages and lines that are written in Traditional characters, as the live ones are, stay so: converted, they would
// be other keys.
#pragma once

#include <span>

#include "code/core/value.h"

namespace sablecrest::help {

// A page's form is a set of these. The usual page has " ·" before each body line, leaves the line's tag open, and
// highlights with <font color='#21ff00'>.
enum Form : unsigned {
    usual = 0,
    slide = 1 << 0,  // handed on to the viewer
    closed_lines = 1 << 1,
    green_20 = 1 << 2,  // <font color = '#20ff00'>
    green_23 = 1 << 3,  // <font color = '#23ff00'>
    dot_only = 1 << 4,
    blank_only = 1 << 5,
    small_heads = 1 << 6,
    small_lines = 1 << 7,
};

inline constexpr Literal head_gold = "#d2b27d";
inline constexpr Literal body_grey = "#cacaca";
inline constexpr Literal highlight_green = "#21ff00";

struct Line {
    enum class Kind { body, unbulleted, subhead, marked, marked_to_the_end, head, verbatim, spacer };
    enum class Ending { as_the_page, closed, open, run_on };

    template <std::size_t N>
    constexpr Line(const char (&words)[N]) : text(words) {}
    constexpr Line(Literal words, Kind of_kind = Kind::body, Ending ends = Ending::as_the_page,
                   Literal in_colour = body_grey)
        : text(words), colour(in_colour), kind(of_kind), ending(ends) {}

    Literal text;
    Literal colour = body_grey;
    Kind kind = Kind::body;
    Ending ending = Ending::as_the_page;
};

// The label is put between 【 and 】: a head in its own size and colour, a subhead in those of the body.
constexpr Line head(Literal label, Literal colour = head_gold) {
    return {label, Line::Kind::head, Line::Ending::closed, colour};
}

constexpr Line subhead(Literal label) {
    return {label, Line::Kind::subhead};
}

// A body line that brings its own lead-in, or has none.
constexpr Line unbulleted(Literal text) {
    return {text, Line::Kind::unbulleted};
}

// A body line highlighted whole, and the same with the highlight never closed.
constexpr Line marked(Literal text) {
    return {text, Line::Kind::marked};
}

constexpr Line marked_to_the_end(Literal text) {
    return {text, Line::Kind::marked_to_the_end};
}

// A segment that brings its own line tag and break.
constexpr Line verbatim(Literal markup) {
    return {markup, Line::Kind::verbatim};
}

constexpr Line closed(Line line) {
    line.ending = Line::Ending::closed;
    return line;
}

constexpr Line left_open(Line line) {
    line.ending = Line::Ending::open;
    return line;
}

// Closed and without a break, so that the next segment continues the display line.
constexpr Line run_on(Line line) {
    line.ending = Line::Ending::run_on;
    return line;
}

inline constexpr Line how_to_play = head("玩法说明");
inline constexpr Line blank_line = unbulleted(" ");
// A narrow gap between sections, and the only segment that is not translated.
inline constexpr Line spacer{"<font size = '6' color = '#cacaca'></font><br />", Line::Kind::spacer};

using Lines = std::initializer_list<Line>;

struct HelpPage {
    Literal tag;
    Literal title;
    unsigned form;
    Lines lines;
};

using Pages = std::span<const HelpPage>;

// The line's mark-up on a page of that form: its key in the language table.
std::string segment_of(const Line& line, unsigned form);

}  // namespace sablecrest::help
