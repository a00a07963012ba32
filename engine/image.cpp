/*
 * Takes a picture's size from the head of its PNG file, decoding no pixels; both loaders, package
 * and local storage, share one parser.
 */
#include "engine/image.h"

#include "engine/platform.h"

namespace engine {
namespace {

std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Unsigned, as a negative char would set the higher bits; 00 00 01 2C gives 300.
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

Image describe(std::string path, const std::optional<std::string>& content) {
    // The signature and the first chunk's length and type take 16 bytes, before width and height.
    constexpr std::size_t width_at = 16, height_at = 20, header_size = 24;
    Image image{.path = std::move(path)};
    if (content && content->size() >= header_size && content->starts_with("\x89PNG")) {
        image.width = big_endian(content->substr(width_at, 4));
        image.height = big_endian(content->substr(height_at, 4));
    }
    return image;
}

}  // namespace

Image load_image(std::string path) {
    const Files& files = platform().files;
    const auto content = files.exists(path) ? files.read(path) : std::nullopt;
    return describe(std::move(path), content);
}

Image load_stored_image(std::string_view name) {
    const LocalStorage& storage = platform().storage;
    return describe(storage.location(name), storage.read(name));
}

}  // namespace engine
