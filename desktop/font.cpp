#include "desktop/font.h"

#include <algorithm>
#include <cmath>

#include "engine/error.h"

namespace sablecrest {
namespace {

constexpr const char* font_file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int measuring_size = 64;
constexpr int largest_size = 256;
constexpr int smallest_bold_size = 18;  // thickened strokes would fill a smaller Chinese character
constexpr double least_light = 0.55;
constexpr std::size_t most_rendered = 2000;

int style_of(double size, bool bold, bool underline) {
    return (bold && size >= smallest_bold_size ? TTF_STYLE_BOLD : 0) | (underline ? TTF_STYLE_UNDERLINE : 0);
}

// A pure red or blue would drown in the dark rim.
engine::Colour legible(engine::Colour colour) {
    const double light = (0.3 * (colour >> 16 & 0xFF) + 0.59 * (colour >> 8 & 0xFF) + 0.11 * (colour & 0xFF)) / 255;
    return light >= least_light ? colour : mix(colour, colour | 0xFFFFFF, (least_light - light) / (1 - light));
}

}  // namespace

Font::Font() {
    if (TTF_Init() == 0) face_ = TTF_OpenFont(font_file, measuring_size);
    if (!face_) engine::fail(std::string("cannot open ") + font_file + ": install fonts-wqy-microhei");
    TTF_SetFontHinting(face_, TTF_HINTING_LIGHT_SUBPIXEL);
}

Font::~Font() {
    TTF_CloseFont(face_);
    TTF_Quit();
}

void Font::choose(int size, int style, int rim) {
    TTF_SetFontSize(face_, size);
    TTF_SetFontStyle(face_, style);
    TTF_SetFontOutline(face_, rim);
}

double Font::measure(std::string_view words, const engine::TextStyle& style) {
    choose(measuring_size, style_of(style.size, style.bold, false), 0);
    int width = 0;
    TTF_SizeUTF8(face_, std::string(words).c_str(), &width, nullptr);
    return width * style.size / measuring_size;
}

Surface Font::render(const std::string& words, int size, int style) {
    const int rim = 1 + size / 30;
    choose(size, style, 0);
    const Surface letters(TTF_RenderUTF8_Blended(face_, words.c_str(), {255, 255, 255, 255}));
    choose(size, style, rim);
    Surface whole(TTF_RenderUTF8_Blended(face_, words.c_str(), {0, 0, 0, 170}));
    if (!letters || !whole) return nullptr;
    SDL_Rect place{rim, rim, 0, 0};
    SDL_BlitSurface(letters.get(), nullptr, whole.get(), &place);
    return whole;
}

void Font::draw(Canvas& canvas, const engine::TextDraw& text) {
    const engine::Rect& box = text.target;
    const bool in_view = box.x2 > 0 && box.y2 > 0 && box.x1 < canvas.width() && box.y1 < canvas.height();
    if (!in_view || !(text.size >= 1 && text.size <= largest_size)) return;

    if (rendered_.size() > most_rendered) rendered_.clear();
    const int size = static_cast<int>(std::lround(text.size));
    const int style = style_of(size, text.bold, text.underline);
    const auto [entry, is_new] = rendered_.try_emplace({size, style, std::string(text.text)});
    if (is_new) entry->second = render(std::string(text.text), size, style);
    SDL_Surface* const image = entry->second.get();
    if (!image) return;

    const engine::Colour colour = legible(text.colour);
    SDL_SetSurfaceColorMod(image, colour >> 16, colour >> 8, colour);
    SDL_SetSurfaceAlphaMod(image, colour >> 24);
    SDL_Rect place{static_cast<int>(std::lround((box.x1 + box.x2 - image->w) / 2)),
                   static_cast<int>(std::lround((box.y1 + box.y2 - image->h) / 2)), 0, 0};
    SDL_BlitSurface(image, nullptr, &canvas.surface(), &place);
}

}  // namespace sablecrest
