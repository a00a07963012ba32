// A text field: a clip that shows plain or marked-up text in a box whose top left corner is its origin.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clip.h"
#include "engine/text_layout.h"

namespace engine {

class TextField : public Clip {
public:
    void set_text(std::string_view text) { set_content(text, false); }
    void set_htmlText(std::string_view html) { set_content(html, true); }
    void set_htmlText(const char* html) { set_content(std::string_view(html), true); }
    // Keeps the text itself, which may run to megabytes, rather than a copy.
    void set_htmlText(std::string&& html) { set_content(std::move(html), true); }
    // The words that it shows, without mark-up.
    std::string text() const { return words_of(spans()); }
    // The text as it was set.
    const std::string& htmlText() const { return content_; }

    // Colours all of the present text, and the parts of later texts that name no colour. 0xRRGGBB; alpha is ignored.
    void set_textColor(std::uint32_t color);
    std::uint32_t textColor() const { return format_.style.color; }

    // From here on the box is as large as its text, and keeps its left edge, its middle or its right edge.
    void set_autoSize(Align anchor);
    std::optional<Align> autoSize() const { return auto_size_ ? std::optional(format_.align) : std::nullopt; }

    double textWidth() const { return layout().width; }
    double textHeight() const { return layout().height; }

    Rect bounds() const override;
    // These resize the box and leave the letters as they are.
    void set_width(double width) override;
    void set_height(double height) override { format_.height = height; }

    // Called for a click on a link "asfunction:NAME,PARAM" with its PARAM, or nothing when it has none.
    std::function<void(std::optional<std::string> param)> hrefEvent;

private:
    friend class Clip;

    TextField(Stage& stage, std::string name, const TextFormat& format)
        : Clip(stage, std::move(name)), format_(format) {}

    void paint(DrawList& list, const Placement& placement) const override;
    bool has_looks() const override { return !content_.empty(); }
    bool takes_press(Vec2 point) const override;
    void clicked(Vec2 point) override;

    template <class Text>
    void replace_content(Text&& content, bool is_html);
    void set_content(std::string_view content, bool is_html);
    void set_content(std::string&& content, bool is_html);
    std::vector<Span> spans() const;
    const TextLayout& layout() const;
    Rect box_of(const PlacedSpan& piece) const;
    const PlacedSpan* link_at(Vec2 point) const;

    mutable std::optional<TextLayout> layout_;  // made when it is first needed
    TextFormat format_;
    bool is_html_ = false;
    bool recolored_ = false;
    bool auto_size_ = false;
    std::string content_;
};

}  // namespace engine
