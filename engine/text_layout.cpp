/*
 * Places spans one after another at a pen that moves right, and starts a new line where they would
 * pass the wrap width. Text may be split over several pieces, while images stay whole. Until a
 * line ends, the x of its pieces is counted from its left edge; then they are shifted to suit the
 * alignment and given their y.
 */
#include "engine/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool continues_character(char byte) {
    return (byte & 0xC0) == 0x80;
}

// `start` must lie before the end of the words, as the search begins one byte after it.
std::size_t character_end(std::string_view words, std::size_t start) {
    return std::find_if_not(words.begin() + start + 1, words.end(), continues_character) - words.begin();
}

class Typesetter {
public:
    Typesetter(const TextMeasurer& measure, Align align, double wrap_at)
        : measure_(measure), align_(align), wrap_at_(wrap_at) {}

    TextLayout set(const std::vector<Span>& spans) {
        for (const Span& span : spans) {
            switch (span.kind) {
                case Span::Kind::text: add_words(span); break;
                case Span::Kind::image: add_image(span); break;
                case Span::Kind::line_break: end_line(line_height(span.style)); break;
            }
        }
        // The last line has no break after it. Where the text ends in a break, this adds an empty
        // line: at size 10, a word and a break are 12 + 12 = 24 high.
        if (!spans.empty()) end_line(line_height(spans.back().style));
        return std::move(layout_);
    }

private:
    // A measurer's cost grows with the words, so words that fit are measured once.
    void add_words(const Span& span) {
        std::string_view rest = span.content;
        if (const double width = measure_(rest, span.style); pen_ + width <= wrap_at_) {
            return place_words(span, rest, width);
        }
        // Past the most spans the rest of the words is cut, as the reader cuts a text of more spans.
        for (bool first = true; !rest.empty() && layout_.pieces.size() < most_spans; first = false) {
            // The line is not empty here: the pass before either placed words or found no room
            // beside earlier pieces.
            if (!first) end_line(0);
            const std::size_t length = fitting_length(rest, span.style);
            const std::string_view words = rest.substr(0, length);
            if (length > 0) place_words(span, words, measure_(words, span.style));
            rest.remove_prefix(length);
        }
    }

    // An empty line takes one character, however narrow it is.
    std::size_t fitting_length(std::string_view words, const TextStyle& style) const {
        std::size_t length = 0;
        for (double pen = pen_; length < words.size();) {
            const std::size_t end = character_end(words, length);
            pen += measure_(words.substr(length, end - length), style);
            // With wrap_at_ at 12 and characters 5 wide, an empty line takes two, as a third would
            // reach 15. A length of 0 sends the words to a new line.
            if (pen > wrap_at_ && (length > 0 || !line_is_empty())) break;
            length = end;
        }
        return length;
    }

    void place_words(const Span& span, std::string_view words, double width) {
        place({.content = std::string(words),
               .style = span.style,
               .link = span.link,
               .width = width,
               .height = line_height(span.style)});
    }

    void add_image(const Span& image) {
        // An image wider than wrap_at_ still goes on an empty line, and sticks out.
        if (pen_ + image.width > wrap_at_ && !line_is_empty()) end_line(0);
        place(image);
    }

    void place(Span span) {
        layout_.pieces.push_back({std::move(span), pen_});
        pen_ += layout_.pieces.back().width;
    }

    bool line_is_empty() const { return line_start_ == layout_.pieces.size(); }

    // The pieces of a line stand on its bottom edge.
    void end_line(double height_if_empty) {
        const auto first = layout_.pieces.begin() + line_start_, last = layout_.pieces.end();
        double height = line_is_empty() ? height_if_empty : 0;
        for (auto piece = first; piece != last; ++piece) height = std::max(height, piece->height);
        layout_.height += height;
        layout_.width = std::max(layout_.width, pen_);
        for (auto piece = first; piece != last; ++piece) {
            piece->x -= aligned_offset(align_, pen_);
            piece->y = layout_.height - piece->height;
        }
        line_start_ = layout_.pieces.size();
        pen_ = 0;
    }

    const TextMeasurer& measure_;
    Align align_;
    double wrap_at_;
    TextLayout layout_;
    std::size_t line_start_ = 0;
    double pen_ = 0;
};

}  // namespace

double estimate_text_width(std::string_view words, const TextStyle& style) {
    // At size 10, one ASCII and one Chinese character make 3 halves, so 15.
    double halves = 0;
    for (const char byte : words) {
        if (!continues_character(byte)) halves += static_cast<unsigned char>(byte) < 0x80 ? 1 : 2;
    }
    return halves * style.size / 2;
}

TextLayout lay_out(const std::vector<Span>& spans, const TextMeasurer& measure, Align align, double wrap_at) {
    return Typesetter(measure, align, wrap_at).set(spans);
}

}  // namespace engine
