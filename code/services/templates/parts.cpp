/*
 * Builds clip templates as plain values, with no stage involved. Shapes from plate and disc go
 * through sign into frames, and frames and children go through art into a template; holder is art
 * without frames, and line is a field with a worked-out box. hidden, playing and wrapping take a
 * template by value, change one flag and return it, so they can be put round the other calls.
 */
#include "code/services/templates/parts.h"

#include "code/core/translate.h"

namespace sablecrest::templates {

std::string translated(std::string_view caption) {
    return std::string(__(caption).text());
}

FillDraw plate(double width, double height, Colour colour, double corner_radius) {
    return {Rect::sized(-width / 2, -height / 2, width, height), colour, corner_radius};
}

FillDraw disc(double diameter, Colour colour) {
    return plate(diameter, diameter, colour, diameter / 2);
}

ClipFrame sign(const FillDraw& shape, std::string caption, std::string label) {
    return {.label = std::move(label), .shapes = {shape}, .caption = std::move(caption)};
}

std::vector<ClipFrame> numbered(const FillDraw& shape, int count, const std::string& prefix) {
    std::vector<ClipFrame> frames;
    for (int number = 1; number <= count; ++number) frames.push_back(sign(shape, prefix + std::to_string(number)));
    return frames;
}

ClipTemplate holder(std::string name, double x, double y, Templates children) {
    return art(std::move(name), x, y, {}, std::move(children));
}

ClipTemplate art(std::string name, double x, double y, std::vector<ClipFrame> frames, Templates children) {
    return {.name = std::move(name), .x = x, .y = y, .frames = std::move(frames), .children = std::move(children)};
}

// The box's top left corner becomes the clip's position, and its size the text's width and height.
ClipTemplate field(std::string name, const Rect& box, double size, Align align) {
    const engine::TextFormat format{
        .width = box.width(), .height = box.height(), .style = {.size = size}, .align = align};
    return {.name = std::move(name), .x = box.x1, .y = box.y1, .text = format};
}

ClipTemplate line(std::string name, double y, double size, double width) {
    const double height = engine::line_height({.size = size});
    return field(std::move(name), Rect::sized(-width / 2, y, width, height), size, Align::center);
}

ClipTemplate hidden(ClipTemplate part) {
    part.visible = false;
    return part;
}

ClipTemplate playing(ClipTemplate part) {
    part.plays = true;
    return part;
}

// The part must have a text, as those from field and line do; art and holder set none.
ClipTemplate wrapping(ClipTemplate field) {
    field.text->word_wrap = true;
    return field;
}

}  // namespace sablecrest::templates
