#include "desktop/font.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

namespace sablecrest {
namespace {

using engine::Rect;
using engine::TextDraw;

constexpr engine::Colour black = 0xFF000000, white = 0xFFFFFFFF;

std::string repeated(std::string_view unit, std::size_t times) {
    std::string text;
    text.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

Canvas painted(Font& font, int width, const TextDraw& text) {
    Canvas canvas(width, 60);
    canvas.clear(black);
    font.draw(canvas, text);
    return canvas;
}

// The pixels of `part` that differ from those of `whole` at `shift` to the right of them, by more than `by` in a
// colour.
int differing(const Canvas& part, const Canvas& whole, int shift = 0, int by = 0) {
    const auto apart = [by](engine::Colour one, engine::Colour other) {
        for (int bits = 0; bits < 24; bits += 8) {
            if (std::abs(static_cast<int>(one >> bits & 0xFF) - static_cast<int>(other >> bits & 0xFF)) > by)
                return true;
        }
        return false;
    };
    int count = 0;
    for (int y = 0; y < part.height(); ++y) {
        for (int x = 0; x < part.width(); ++x) count += apart(part.pixel(x, y), whole.pixel(x + shift, y));
    }
    return count;
}

// The library's blitter, through which a text rendered whole goes onto the canvas, blends a pixel that a letter covers
// in part darker at some places of the canvas than at others, by up to an eighth of full light; glyphs are blended
// alike everywhere. A pixel's shift makes far larger differences.
constexpr int blitters_rounding = 32;

int inked(const Canvas& canvas) {
    Canvas blank(canvas.width(), canvas.height());
    blank.clear(black);
    return differing(canvas, blank);
}

// A frame on a black canvas, 320 pixels high unless said otherwise, of what `texts` draws with the font.
template <class Texts>
Canvas frame_of(Font& font, int width, Texts texts, int height = 320) {
    Canvas canvas(width, height);
    canvas.clear(black);
    font.start_frame(canvas);
    texts(canvas);
    return canvas;
}

// The shift of `part` against `whole` from `offset` at which the two agree best, by the light of each column.
int best_shift(const Canvas& part, const Canvas& whole, int offset) {
    constexpr int most = 8;
    // The columns that `whole` has at every shift.
    const int first = std::max(0, most - offset), last = std::min(part.width(), whole.width() - offset - most);
    // The light of each column from `from`, as far as `count` columns.
    const auto light = [](const Canvas& canvas, int from, int count) {
        std::vector<int> sums(std::max(count, 0));
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < count; ++x) sums[x] += canvas.pixel(from + x, y) & 0xFF;
        }
        return sums;
    };
    const std::vector<int> of_part = light(part, first, last - first),
                           of_whole = light(whole, first + offset - most, last - first + 2 * most);
    int best = 0, least = std::numeric_limits<int>::max();
    for (int shift = -most; shift <= most; ++shift) {
        int apart = 0;
        for (int x = 0; x < last - first; ++x) apart += std::abs(of_part[x] - of_whole[x + most + shift]);
        if (apart < least) std::tie(best, least) = std::pair(shift, apart);
    }
    return best;
}

// Fills the room for pixels that this frame leaves with texts ever smaller, so that a text drawn next in the frame
// finds none and is composed of glyphs.
void crowd(Font& font) {
    Canvas canvas(4000, 320);
    for (const double size : {256.0, 32.0, 4.0}) {
        for (std::size_t renderings = SIZE_MAX, i = 0; renderings != font.renderings(); ++i) {
            renderings = font.renderings();
            font.draw(canvas,
                      {"WWWWWWWWWW" + std::to_string(i), Rect::sized(0, 0, 10 * size, 1.2 * size), size, white});
        }
    }
}

long peak_kilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A Chinese character is as wide as the size, so where each of a million stands is known to the pixel. The canvas
// shows a part of the text, composed of glyphs, which must paint what a text of a few of its characters, rendered
// whole, paints where they stand.
TEST(FontTest, AMillionCharactersPaintWhatAFewOfThemPaintWhereTheyStand) {
    constexpr std::string_view cycle = "一键扫荡";  // four characters of three bytes
    constexpr std::size_t count = 1'000'000, canvas_width = 160;
    const std::string million = repeated(cycle, count / 4), few = repeated(cycle, 6);
    struct Case {
        const char* where;
        double size;
        bool bold, underline;
        std::size_t first_shown;  // the character of the million that starts at the left edge of the few
        double left_of_few;
    };
    const Case cases[] = {
        {"at the start", 20, false, false, 0, 10},
        {"in the middle", 20, false, false, 400'000, -160},
        {"at the end", 20, false, false, count - 24, -130},
        {"bold, in the middle", 18, true, false, 600'000, -150},
        {"underlined, in the middle", 24, false, true, 500'000, -200},
        {"across two blocks", 20, false, false, Font::block_bytes / 12 * 4 - 8, -100},
    };
    for (const Case& c : cases) {
        Font font;
        const double size = c.size, left_of_million = c.left_of_few - c.first_shown * size;
        const auto draw = [&](const std::string& text, double left) {
            return painted(
                font, canvas_width,
                {text, Rect::sized(left, 20, text.size() / 3 * size, size * 1.2), size, white, c.bold, c.underline});
        };
        const Canvas of_million = draw(million, left_of_million), of_few = draw(few, c.left_of_few);
        EXPECT_GT(inked(of_few), 500) << c.where;
        EXPECT_EQ(differing(of_million, of_few, 0, blitters_rounding), 0) << c.where;
        EXPECT_GT(differing(of_million, of_few, 1, blitters_rounding), 200) << c.where;
        EXPECT_LT(font.rendered_bytes(), million.size() + (std::size_t{1} << 20)) << c.where;
    }
}

// Letters stand at fractions of a pixel, which the library renders them at and a composed text rounds.
TEST(FontTest, APieceOfALongTextStandsWithinAPixelOfWhereTheWholeWouldStand) {
    std::mt19937 random(7);
    const std::string letters = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ.,;-", chinese = "镖局一键扫荡";
    std::string text;
    while (text.size() < 15'000) {
        const std::size_t pick = random() % (letters.size() + 2);
        text += pick < letters.size() ? letters.substr(pick, 1) : chinese.substr(3 * (pick - letters.size()), 3);
    }
    for (const bool bold : {false, true}) {
        Font font;
        const double size = bold ? 18 : 20, width = font.measure(text, {.size = size, .bold = bold});
        const TextDraw whole{text, Rect::sized(10, 20, width, 24), size, white, bold};
        const Canvas of_whole = painted(font, static_cast<int>(width) + 20, whole);
        for (const double shown_from : {2000.0, width / 2, width - 300}) {
            TextDraw cut = whole;
            cut.target.x1 -= shown_from;
            cut.target.x2 -= shown_from;
            const Canvas of_piece = painted(font, 300, cut);
            const int best = best_shift(of_piece, of_whole, static_cast<int>(shown_from));
            EXPECT_GT(inked(of_piece), 1000);
            EXPECT_LE(std::abs(best), 1) << "bold " << bold << ", from " << shown_from;
        }
    }
}

// The library starts the image of a text where its ink starts, where that is left of the first pen (a combining mark
// hangs so, and the tail of a `j`), and centres it by its whole width. A composed text stands where it does, its rims
// with it, whether it is long, far past an edge or without room for its pixels: on the same pixels where the letters
// stand on whole pixels, and with the same columns lit where some stand at fractions of a pixel, which the library
// renders them at. A grey canvas shows the rims too.
TEST(FontTest, AComposedTextStandsWhereTheWholeStands) {
    struct Case {
        const char* what;
        std::string text;
        double size;
        bool whole_pixels;
        bool bold = false, underline = false;
    };
    const std::string acute = "\xCC\x81";
    const Case cases[] = {
        {"a mark first", acute + "镖局一键扫荡", 20, true},
        {"a j first", "jiang", 20, false},
        {"Chinese", "镖局一键扫荡", 20, true},
        {"a letter that starts right of its pen", "Minerva", 20, false},
        {"a space first", " Minerva", 20, false},
        {"marks alone", acute + acute, 20, true},
        {"bold, a mark first", acute + "镖局", 18, true, true},
        {"underlined, a j first", "jade", 24, false, false, true},
        {"large, a j first", "jade", 96, false},
    };
    constexpr engine::Colour grey = 0xFF808080;
    Canvas blank(400, 160);
    blank.clear(grey);
    Font font, crowded;
    crowded.start_frame(blank);
    crowd(crowded);
    for (const Case& c : cases) {
        const Rect box = Rect::sized(100, 20, font.measure(c.text, {.size = c.size, .bold = c.bold}), 1.2 * c.size);
        const auto draw = [&](Font& with, std::string_view words, const Rect& target) {
            Canvas canvas(blank.width(), blank.height());
            canvas.clear(grey);
            with.draw(canvas, {words, target, c.size, white, c.bold, c.underline});
            return canvas;
        };
        const Canvas whole = draw(font, c.text, box);
        const std::size_t renderings = crowded.renderings();
        const std::pair<const char*, Canvas> composed[] = {
            {"long", draw(font, c.text + std::string(1, '\0') + std::string(17'000, 'a'), box)},
            {"far past an edge", draw(font, c.text, {box.x1 - 10'000, box.y1, box.x2 + 10'000, box.y2})},
            {"without room", draw(crowded, c.text, box)},
        };
        EXPECT_EQ(crowded.renderings(), renderings) << c.what;
        EXPECT_GT(differing(whole, blank), 20) << c.what;
        for (const auto& [how, canvas] : composed) {
            EXPECT_EQ(best_shift(canvas, whole, 0), 0) << c.what << ", " << how;
            if (c.whole_pixels) {
                EXPECT_EQ(differing(canvas, whole, 0, blitters_rounding), 0) << c.what << ", " << how;
            }
        }
    }
}

// Each block of a long text is shaped alone, so a combining mark that starts one hangs left of its first pen, as the
// library hangs it at the start of a text; the letters after it stand where they stand without it.
TEST(FontTest, AMarkThatStartsABlockOfALongTextMovesNothingAfterIt) {
    // The first block, whole pixels wide: four letters of 10 pixels, and Chinese characters of 20.
    const std::string first = "xxxx" + repeated("一", (Font::block_bytes - 4) / 3), then = repeated("一", 8);
    ASSERT_EQ(first.size(), Font::block_bytes);
    Font font;
    const auto draw = [&](const std::string& text) {
        const double width = font.measure(text, {.size = 20});
        return painted(font, 300, {text, Rect::sized(100 - (width - 160), 20, width, 24), 20, white});
    };
    const Canvas plain = draw(first + then), marked = draw(first + "\xCC\x81" + then);
    EXPECT_GT(differing(marked, plain), 10);
    EXPECT_EQ(best_shift(marked, plain, 0), 0);
}

// Bytes that are no text show each as a character of its own, and a run of them is cut to the canvas as text is.
TEST(FontTest, ARunOfBytesThatAreNoTextIsCutToTheCanvas) {
    Font font;
    const std::string bytes(60'000, '\x80');
    const double width = font.measure(bytes, {.size = 20});
    EXPECT_GT(width, 60'000 * 5);
    const Canvas canvas = painted(font, 160, {bytes, Rect::sized(-width / 2, 20, width, 24), 20, white});
    EXPECT_GT(inked(canvas), 500);
    EXPECT_LT(font.rendered_bytes(), std::size_t{4} << 20);
}

// A glyph painted again where it stands changes next to nothing, and the library draws a letter under thousands of the
// same accents much as under a few: a composed text paints and keeps each glyph that stands at a pen once, where it
// painted thousands at every frame. Each text below holds more than 16 KiB, and is composed; the few marks, read as
// far as a zero byte, are as many as the shaper treats alike (it composes one with the letter, and sorts at most 32).
TEST(FontTest, MarksRepeatedOnALetterArePaintedOnce) {
    const std::string acute = "\xCC\x81", dot_below = "\xCC\xA3",
                      rest = std::string(1, '\0') + std::string(17'000, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"a" + repeated(acute, 9'000), "a" + repeated(acute, 2) + rest},
        {"a" + repeated(acute + dot_below, 4'500), "a" + repeated(acute + dot_below, 20) + rest},
    };
    for (const auto& [many, few] : cases) {
        Font font;
        const Canvas of_many = painted(font, 100, {many, Rect::sized(40, 20, 12, 24), 20, white});
        EXPECT_LT(font.rendered_bytes(), many.size() + 1024);
        EXPECT_GT(inked(of_many), 50);
        EXPECT_EQ(differing(of_many, painted(font, 100, {few, Rect::sized(40, 20, 12, 24), 20, white})), 0);
    }
}

// Each text is drawn in a frame of its own, so that what the frame before drew may be dropped.
TEST(FontTest, TheCacheStaysWithinItsBytes) {
    Font font;
    Canvas canvas(4000, 320);
    const auto draw = [&](const TextDraw& text) {
        font.start_frame(canvas);
        font.draw(canvas, text);
        EXPECT_LE(font.rendered_bytes(), Font::most_rendered_bytes) << text.text.substr(0, 20);
    };
    // Some 2,500 by 300 pixels each, drawn whole.
    for (int i = 0; i < 60; ++i) draw({"WWWWWWWWWW" + std::to_string(i), Rect::sized(0, 0, 2500, 300), 256, white});
    EXPECT_GT(font.rendered_count(), 10u);
    const std::string long_text(100'000, 'a');
    for (int i = 0; i < 20; ++i) draw({long_text + std::to_string(i), Rect::sized(-1e6, 0, 2e7, 300), 200, white});
    for (int i = 0; i < 3000; ++i) draw({std::to_string(i), Rect::sized(0, 0, 40, 20), 14, white});
    // What was dropped is drawn again as it was.
    const TextDraw first{"WWWWWWWWWW0", Rect::sized(0, 0, 2500, 300), 256, 0xFFFF8000};
    Canvas again(4000, 320), fresh(4000, 320);
    const std::size_t renderings = font.renderings();
    font.draw(again, first);
    EXPECT_EQ(font.renderings(), renderings + 1);
    Font().draw(fresh, first);
    EXPECT_EQ(differing(again, fresh), 0);
}

// Forty texts of 3 MB each: what the cache has no room for is composed of glyphs, and nothing that the frame before
// drew is dropped, so the next frame renders nothing again and paints the same.
TEST(FontTest, AFrameThatShowsMoreThanTheCacheHoldsRendersNothingAgain) {
    Font font;
    const auto frame = [&] {
        return frame_of(font, 4000, [&](Canvas& canvas) {
            for (int i = 0; i < 40; ++i) {
                font.draw(canvas, {"WWWWWWWWWW" + std::to_string(i), Rect::sized(0, 0, 2500, 300), 256, white});
            }
            EXPECT_LE(font.rendered_bytes(), Font::most_rendered_bytes);
        });
    };
    const Canvas first = frame();
    const std::size_t renderings = font.renderings();
    EXPECT_LT(renderings, 40u);
    const Canvas second = frame();
    EXPECT_EQ(font.renderings(), renderings);
    EXPECT_EQ(differing(first, second), 0);
    // The last, composed, stands where the library renders it.
    const TextDraw last{"WWWWWWWWWW39", Rect::sized(0, 0, 2500, 300), 256, white};
    Canvas composed(4000, 320), whole(4000, 320);
    composed.clear(black);
    whole.clear(black);
    font.draw(composed, last);
    EXPECT_EQ(font.renderings(), renderings);
    Font().draw(whole, last);
    EXPECT_GT(inked(composed), 100'000);
    EXPECT_LE(std::abs(best_shift(composed, whole, 0)), 1);
}

// Twelve texts of sixteen Chinese characters of their own, each repeated past the canvas's edges, at the largest size:
// more glyphs than the glyphs' cache holds on the largest screen, and fewer than it holds on a smaller one. What the
// frame before painted is kept, so the next frame renders again only those that found no room, where dropping the one
// used longest ago to make room rendered every glyph again at every frame; and a larger screen, which leaves the
// cache less room, takes it at once, though the frame before painted every glyph.
TEST(FontTest, AFrameThatShowsMoreGlyphsThanTheCacheHoldsRendersOnlyThoseThatFindNoRoom) {
    Font font;
    std::vector<std::string> texts;
    for (char32_t first = 0x4E00; texts.size() < 12; first += 16) {
        std::string cycle;
        for (char32_t c = first; c < first + 16; ++c) {
            cycle += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                      static_cast<char>(0x80 | (c & 0x3F))};
        }
        texts.push_back(repeated(cycle, 8));
    }
    for (const int height : {800, 4096}) {
        const auto frame = [&] {
            return frame_of(
                font, 4096,
                [&](Canvas& canvas) {
                    for (const std::string& text : texts) {
                        font.draw(canvas, {text, Rect::sized(-6000, 10, 32768, 300), 256, white});
                    }
                    EXPECT_LE(font.glyphs().bytes(), font.glyphs().bound()) << height;
                },
                height);
        };
        const std::size_t before = font.glyphs().renderings();
        const Canvas first = frame();
        const std::size_t renderings = font.glyphs().renderings(), cached = font.glyphs().count();
        const Canvas second = frame();
        if (font.glyphs().bound() > Glyphs::least_bytes) {
            EXPECT_EQ(renderings - before, cached) << height;
            EXPECT_EQ(font.glyphs().renderings(), renderings) << height;
        } else {
            EXPECT_GT(renderings, cached + 20) << height;
            EXPECT_EQ(font.glyphs().renderings() - renderings, 12 * 16 - cached) << height;
        }
        EXPECT_EQ(differing(first, second), 0) << height;
    }
}

// A long text whose words find no room beside the pixels of a frame's texts takes the room of those drawn longest ago,
// which are composed from then on, where it was measured again at every frame; then nothing is rendered again.
TEST(FontTest, ALongTextTakesTheRoomOfPixelsRatherThanBeMeasuredAtEveryFrame) {
    Font font;
    // Measured only as far as its zero byte, and longer than the room that the pixels leave.
    const std::string long_text = "镖局" + std::string(1, '\0') + std::string(20 << 20, 'a');
    const auto frame = [&] {
        return frame_of(font, 4000, [&](Canvas& canvas) {
            for (int i = 0; i < 20; ++i) {
                font.draw(canvas, {"WWWWWWWWWW" + std::to_string(i), Rect::sized(0, 0, 2500, 300), 256, white});
            }
            font.draw(canvas, {long_text, Rect::sized(1000, 0, 40, 30), 20, white});
            EXPECT_LE(font.rendered_bytes(), Font::most_rendered_bytes);
            EXPECT_EQ(font.rendered_count(), 21u);
        });
    };
    frame();
    const Canvas second = frame();
    const std::size_t renderings = font.renderings(), glyph_renderings = font.glyphs().renderings();
    EXPECT_EQ(differing(frame(), second), 0);
    EXPECT_EQ(font.renderings(), renderings);
    EXPECT_EQ(font.glyphs().renderings(), glyph_renderings);
}

// The library holds some 50 bytes for each character that it measures at once, and its pen runs over past 33 million
// pixels: a text of five million characters is 100 million pixels wide.
TEST(FontTest, MeasuresALongTextABlockAtATime) {
    Font font;
    const std::string text = repeated("镖", 5'000'000);
    [[maybe_unused]] const long before = peak_kilobytes();
    EXPECT_EQ(font.measure(text, {.size = 20}), 20 * 5'000'000.0);
    // What the thickened last letter overhangs its advance by counts once.
    const double overhang = font.measure("镖", {.size = 20, .bold = true}) - 20;
    EXPECT_GT(overhang, 0);
    EXPECT_EQ(font.measure(text, {.size = 20, .bold = true}), 20 * 5'000'000.0 + overhang);
#ifndef __SANITIZE_ADDRESS__  // whose quarantine keeps what is freed
    EXPECT_LT(peak_kilobytes() - before, 64 * 1024);
#endif
}

// The library loads a glyph again whenever a size, a style or a rim is chosen, and for each fraction of a pixel that it
// is drawn at: from a file, that is a seek and a read each time.
TEST(FontTest, ReadsItsFileOnceAndKeepsItInMemory) {
    const auto files_open = [] {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            files.push_back(std::filesystem::read_symlink(entry, error).string());
        }
        return files;
    };
    Font font;
    Canvas canvas(400, 60);
    font.draw(canvas, {"镖局", Rect::sized(0, 0, 100, 24), 20, white});
    EXPECT_EQ(std::ranges::count_if(files_open(), [](const std::string& file) { return file.ends_with(".ttc"); }), 0);
    EXPECT_GT(inked(canvas), 100);
}

}  // namespace
}  // namespace sablecrest
