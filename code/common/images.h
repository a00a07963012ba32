// Putting images into clips and text fields: icons, downloaded pictures, and numbers in digit images.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "code/core/value.h"
#include "engine/text_field.h"

namespace sablecrest {

// The small movie that stands for the diamond currency.
inline constexpr std::string_view diamond_movie = "d.swf";

// `align` names the edges that lie on the clip's origin, by the letters l, r, t and b; without any, the middle does.
struct ImageOptions {
    std::string_view align;
    std::optional<double> scale;
    std::optional<double> square_size;
};
// Replaces what the clip holds by a file of "res/icon/", and gives the new child "img" that shows it. An empty file
// name changes nothing; neither it nor the diamond movie gives a child.
engine::Clip* UI_LoadImg(engine::Clip& clip, std::string_view file, const ImageOptions& options = {});

struct UrlImageOptions {
    std::string align;
    std::optional<double> width;
    std::optional<double> height;
};
// The same from an "http://" address, which is downloaded once and kept under its last segment.
void UI_LoadUrlImg(engine::Clip& clip, const std::string& address, const UrlImageOptions& options = {});

void img2gray(engine::Image& image, bool grey);
void setBgImg(engine::Clip& clip, std::string_view name = "dialogbg", bool no_scale = false);
// Flag 0 is the default one. Without an id, or with one that no nation has, the field is emptied.
void setFlagIcon(engine::TextField& field, ValueView flag_id);

struct NumberOptions {
    engine::Align align = engine::Align::left;
    bool grey = false;
    std::optional<std::uint32_t> tint;
};
// Draws the characters of a number as children of a new child "numbers". "d" stands for the diamond.
void UI_Number(ValueView number, engine::Clip& clip, std::string_view font, const NumberOptions& options = {});

namespace UI {

// One icon, at the size that the field had when it first showed one.
void htmlImg(engine::TextField& field, std::string_view icon);
// A list of icons, each at its own size.
void htmlImgs(engine::TextField& field, ValueView icons);
void htmlNumber(engine::TextField& field, ValueView digits, std::string_view font);
std::string formatNum2Img(ValueView number, std::string_view prefix = {});

}  // namespace UI
}  // namespace sablecrest
