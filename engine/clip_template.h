// What a clip is made from: its frames and its named children. Frames are drawn as plain coloured shapes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/text_layout.h"

namespace engine {

struct ClipFrame {
    std::string label;
    std::vector<FillDraw> shapes;  // from back to front
    std::string caption;           // a few characters in the middle of the first shape
    TextStyle caption_style{.size = 14, .bold = true};
};

struct TextFormat {
    double width = 100;
    double height = 24;
    TextStyle style;
    Align align = Align::left;
    bool word_wrap = false;
};

struct ClipTemplate {
    std::string name;  // in the library, or of the instance when it is a child
    double x = 0;
    double y = 0;
    bool visible = true;
    bool plays = false;   // loops through its frames until it is stopped
    int first_frame = 1;  // the number of its first frame: 0 where frames stand for grades that start at 0
    std::vector<ClipFrame> frames;
    std::optional<TextFormat> text;      // makes it a text field
    std::vector<ClipTemplate> children;  // from back to front, below every depth that code uses
};

}  // namespace engine
