// A picture as the UI knows it: its file, its size and how it is coloured. Only a painter reads the pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Image {
    // The size of a file that is missing or is no PNG.
    static constexpr double placeholder_size = 32;

    std::string path;
    double width = placeholder_size;
    double height = placeholder_size;
    bool grey = false;
    std::optional<std::uint32_t> tint;  // 0xRRGGBB, multiplied into the channels
};

// From the package: "res/icon/a.png".
Image load_image(std::string path);
// From local storage.
Image load_stored_image(std::string_view name);

}  // namespace engine
