/*
 * Shows a text by way of a layout that is made when first needed and then kept. Setters that
 * affect it drop it, and `layout` builds it again from the content, the format and the stage's
 * text measurer. Painting and the search for a clicked link both go through the same placed pieces
 * and boxes, so a link answers where it is drawn.
 */
#include "engine/text_field.h"

#include <algorithm>

#include "engine/stage.h"

namespace engine {
namespace {

void complete_size(Span& image) {
    // Returning here spares loading the file when both sides are given. Otherwise each missing
    // side comes from the file by itself, without regard to proportion: 50 by 0 with a file of 100
    // by 80 gives 50 by 80.
    if (image.width > 0 && image.height > 0) return;
    const Image file = load_image(image.content);
    if (image.width == 0) image.width = file.width;
    if (image.height == 0) image.height = file.height;
}

}  // namespace

// A text that is lent is copied into the room of the last, one that is given over is kept.
template <class Text>
void TextField::replace_content(Text&& content, bool is_html) {
    // Setting the same text again keeps the layout, unless a colour was set since: that colour
    // covers the mark-up's own until content is set anew, so the text must then be laid out again.
    if (content == content_ && is_html == is_html_ && !recolored_) return;
    // Has to come before the assignment, as it compares the old content with the new.
    if (content_.empty() != std::string_view(content).empty()) looks_changed();
    content_ = std::forward<Text>(content);
    is_html_ = is_html;
    recolored_ = false;
    layout_.reset();
}

void TextField::set_content(std::string_view content, bool is_html) {
    replace_content(content, is_html);
}

void TextField::set_content(std::string&& content, bool is_html) {
    replace_content(std::move(content), is_html);
}

void TextField::set_textColor(std::uint32_t color) {
    // Only the lower 24 bits count: 0xFF112233 becomes 0x112233.
    format_.style.color = color & 0xFFFFFF;
    recolored_ = true;
    layout_.reset();
}

void TextField::set_autoSize(Align anchor) {
    // `layout` does not read `auto_size_`, so only a new anchor makes the old layout stale.
    if (anchor != format_.align) layout_.reset();
    format_.align = anchor;
    auto_size_ = true;
}

void TextField::set_width(double width) {
    format_.width = width;
    layout_.reset();
}

std::vector<Span> TextField::spans() const {
    return is_html_ ? read_rich_text(content_, format_.style) : read_plain_text(content_, format_.style);
}

const TextLayout& TextField::layout() const {
    if (layout_) return *layout_;
    std::vector<Span> all = spans();
    for (Span& span : all) {
        if (recolored_) span.style.color = format_.style.color;
        // Sizes must be complete before `lay_out` places the pieces.
        if (span.kind == Span::Kind::image) complete_size(span);
    }
    const TextMeasurer& measure = owner().measure_text;
    return layout_.emplace(format_.word_wrap ? lay_out(all, measure, format_.align, format_.width)
                                             : lay_out(all, measure, format_.align));
}

Rect TextField::bounds() const {
    if (!auto_size_) return Rect::sized(0, 0, format_.width, format_.height);
    // The box shrinks or grows to the text, and the anchor decides where the difference from the
    // set width goes.
    return Rect::sized(aligned_offset(format_.align, format_.width - textWidth()), 0, textWidth(), textHeight());
}

Rect TextField::box_of(const PlacedSpan& piece) const {
    // A piece's x counts from the line that the text is aligned to, so that line's offset is
    // added.
    return Rect::sized(aligned_offset(format_.align, format_.width) + piece.x, piece.y, piece.width, piece.height);
}

// A piece that lies wholly off the screen is left out, so that a text of many lines adds only those that show.
void TextField::paint(DrawList& list, const Placement& placement) const {
    const double screen_width = owner().width() * owner().scale(), screen_height = owner().height() * owner().scale();
    for (const PlacedSpan& piece : layout().pieces) {
        const Rect target = placement.of(box_of(piece));
        // A mirrored placement can swap a box's edges, hence the smaller and larger of each pair.
        const bool off_screen = std::max(target.x1, target.x2) < 0 || std::min(target.x1, target.x2) > screen_width ||
                                std::max(target.y1, target.y2) < 0 || std::min(target.y1, target.y2) > screen_height;
        if (off_screen) continue;
        const TextStyle& style = piece.style;
        if (piece.kind == Span::Kind::image) {
            list.add(ImageDraw{.path = piece.content, .target = target});
        } else {
            list.add(TextDraw{piece.content, target, style.size * placement.scale.y, opaque(style.color), style.bold,
                              style.underline});
        }
    }
}

const PlacedSpan* TextField::link_at(Vec2 point) const {
    // Without a handler no link takes a click. The piece returned belongs to the kept layout and
    // is gone once that is dropped.
    if (!hrefEvent) return nullptr;
    for (const PlacedSpan& piece : layout().pieces) {
        if (piece.link.starts_with("asfunction:") && box_of(piece).contains(point)) return &piece;
    }
    return nullptr;
}

bool TextField::takes_press(Vec2 point) const {
    return link_at(point) || Clip::takes_press(point);
}

void TextField::clicked(Vec2 point) {
    const PlacedSpan* piece = link_at(point);
    if (!piece) return Clip::clicked(point);
    const std::size_t comma = piece->link.find(',');
    const auto handler = hrefEvent;  // it may replace itself
    // Everything after the first comma is the argument: "asfunction:show,12,3" passes "12,3", and
    // a link without a comma passes none. It is a copy, so the handler may change the text and
    // drop the layout that holds the link.
    handler(comma == std::string::npos ? std::nullopt : std::optional(piece->link.substr(comma + 1)));
}

}  // namespace engine
