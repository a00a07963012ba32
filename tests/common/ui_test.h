// The fixture of tests of the shared UI code: a client with an empty clip and a text field on its stage.
#pragma once

#include <string>
#include <vector>

#include "engine/text_field.h"
#include "tests/support/client_test.h"

namespace sablecrest {

// The start of a PNG file of that size: enough for the engine to read its size.
inline std::string png(char width, char height) {
    return std::string("\x89PNG") + std::string(15, '\0') + width + std::string(3, '\0') + height;
}

class UiTest : public ClientTest {
protected:
    std::vector<engine::ImageDraw> drawn_images() {
        renderer.draw_list.clear();
        stage.draw();
        return renderer.draw_list.images();
    }

    engine::Clip& clip = stage.root().create_empty("clip", 0);
    engine::TextField& field = stage.root().create_field("field", 1, {.width = 60, .height = 40});
};

}  // namespace sablecrest
