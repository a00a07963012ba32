// Measuring text and breaking spans into lines.
#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/rich_text.h"

namespace engine {

// The width of some words on one line, in the unit of the style's size.
using TextMeasurer = std::function<double(std::string_view words, const TextStyle& style)>;

// The measurer of a device without fonts: an ASCII character is half as wide as the size, any other as wide.
double estimate_text_width(std::string_view words, const TextStyle& style);

inline double line_height(const TextStyle& style) {
    return style.size * 6 / 5;
}

enum class Align { left, center, right };

// Where in `width` the point lies that lines are aligned to.
inline double aligned_offset(Align align, double width) {
    return align == Align::left ? 0 : align == Align::center ? width / 2 : width;
}

// Words or an image that lie on one line. `x` is counted from the left edge, the middle or the right edge of the text,
// as it is aligned; `width` and `height` of the span are the room that it takes.
struct PlacedSpan : Span {
    double x = 0;
    double y = 0;
};

struct TextLayout {
    std::vector<PlacedSpan> pieces;
    double width = 0;
    double height = 0;
};

// Images must have their sizes. Lines wider than `wrap_at` are broken between any two characters, as Chinese is, and
// words that would break into more lines than `most_spans` are cut there.
TextLayout lay_out(const std::vector<Span>& spans, const TextMeasurer& measure, Align align,
                   double wrap_at = std::numeric_limits<double>::infinity());

}  // namespace engine
