// The families of clip templates, and the small vocabulary in which they are written. All sizes are design pixels.
#pragma once

#include <string>
#include <vector>

#include "engine/clip_template.h"

namespace sablecrest::templates {

using engine::Align;
using engine::ClipFrame;
using engine::ClipTemplate;
using engine::Colour;
using engine::FillDraw;
using engine::Rect;
using Templates = std::vector<ClipTemplate>;

Templates head_boards();
Templates button_groups();
Templates widgets();

constexpr Colour panel = 0xD0202838;
constexpr Colour gold = 0xFFC8922A;
constexpr Colour red = 0xFFD83A30;
constexpr Colour green = 0xFF2EA043;
constexpr Colour blue = 0xFF2F6FC0;

std::string translated(std::string_view caption);

// A rounded box round the origin.
FillDraw plate(double width, double height, Colour colour, double corner_radius = 6);
FillDraw disc(double diameter, Colour colour);

// A frame of one shape with a few characters on it.
ClipFrame sign(const FillDraw& shape, std::string caption = "", std::string label = "");

// Frames from 1, with the number after the prefix on the shape.
std::vector<ClipFrame> numbered(const FillDraw& shape, int count, const std::string& prefix = "");

ClipTemplate holder(std::string name, double x = 0, double y = 0, Templates children = {});
ClipTemplate art(std::string name, double x, double y, std::vector<ClipFrame> frames, Templates children = {});
ClipTemplate field(std::string name, const Rect& box, double size = 16, Align align = Align::left);
// A field of centred text whose top edge has its middle at (0, y).
ClipTemplate line(std::string name, double y, double size = 16, double width = 240);

ClipTemplate hidden(ClipTemplate part);
ClipTemplate playing(ClipTemplate part);
ClipTemplate wrapping(ClipTemplate field);

}  // namespace sablecrest::templates
