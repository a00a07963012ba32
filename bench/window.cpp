// The window's frames, painted off screen: a city full of carts whose names are short, and the same carts with long
// names, each of which runs past both edges of the screen.
#include <cstdint>
#include <functional>

#include <benchmark/benchmark.h>

#include "code/core/format.h"
#include "desktop/painter.h"
#include "shell/looks/placeholders.h"
#include "shell/scenario/playback.h"

namespace sablecrest {
namespace {

// As scripts/long-texts writes them: the carts stand in a block of 50 by 40 in the middle of the city.
Scenario carts(std::int64_t count, const std::function<std::string(std::int64_t)>& name, int width = 1136,
               int height = 640) {
    std::string steps;
    for (std::int64_t i = 0; i < count; ++i) {
        steps += format("{cart = %d, x = %d, y = %d, name = '%s'},", i + 102, i % 50 - 25, i / 50 % 40 - 20, name(i));
    }
    return read_scenario(format("{screen = {width = %d, height = %d}, steps = {%s}}", width, height, steps), SIZE_MAX);
}

std::string repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

// A frame of the window: an update of no time and the painting of its draw list.
void paint_frames(benchmark::State& state, const Scenario& scenario) {
    Font font;
    const Placeholders placeholders;
    Painter painter(font, placeholders);
    OfflineClient client(
        scenario, {.transcript = {[](const std::string&) {}}, .measure_text = std::bind_front(&Font::measure, &font)});
    Playback playback(client);
    playback.simulate();
    Canvas canvas(scenario.width, scenario.height);
    const auto frame = [&] {
        playback.frame(0);
        painter.paint(client.renderer.draw_list, canvas);
    };
    for (int i = 0; i < 2; ++i) frame();
    const std::size_t renderings = font.renderings(), glyph_renderings = font.glyphs().renderings();
    for (auto _ : state) frame();
    state.counters["texts"] = static_cast<double>(client.renderer.draw_list.texts().size());
    state.counters["cached MB"] = static_cast<double>(font.rendered_bytes()) / 1e6;
    state.counters["glyphs MB"] = static_cast<double>(font.glyphs().bytes()) / 1e6;
    // Rendered again at each frame, of the texts and of the glyphs.
    state.counters["renderings"] = static_cast<double>(font.renderings() - renderings) / state.iterations();
    state.counters["glyph renderings"] =
        static_cast<double>(font.glyphs().renderings() - glyph_renderings) / state.iterations();
}

// 220 carts named with 3.2 KB each, and with the first unit of those names.
void paint_long_names(benchmark::State& state) {
    const bool long_names = state.range(1) != 0;
    paint_frames(
        state, carts(state.range(0), [&](std::int64_t i) { return repeated(format("%d&", i), long_names ? 651 : 1); }));
}
BENCHMARK(paint_long_names)->ArgsProduct({{220}, {0, 1}})->Unit(benchmark::kMillisecond);

// 5,000 carts whose names of 2.7 KB fill a scenario of 16 MiB, and their first words: 45,000 values, more than a
// scenario's file may hold, which a benchmark may build.
void paint_many_names(benchmark::State& state) {
    const bool long_names = state.range(1) != 0;
    constexpr std::int64_t share = ((std::int64_t{16} << 20) - 100 * 5000) / 5000;
    paint_frames(state, carts(state.range(0),
                              [&](std::int64_t i) { return repeated(format("n%d ", i), long_names ? share / 7 : 1); }));
}
BENCHMARK(paint_many_names)->ArgsProduct({{5000}, {0, 1}})->Unit(benchmark::kMillisecond);

// 40 carts on the largest screen, each named with a hundred Chinese characters of its own, repeated to 3.3 KB, and with
// their first characters: more glyphs than the glyphs' cache holds at 65 pixels.
void paint_chinese_names(benchmark::State& state) {
    const bool long_names = state.range(1) != 0;
    const auto characters = [](std::int64_t from, std::int64_t count) {
        std::string text;
        for (std::int64_t c = 0x4E00 + from; c < 0x4E00 + from + count; ++c) {
            text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        }
        return text;
    };
    paint_frames(state, carts(
                            state.range(0),
                            [&](std::int64_t i) {
                                return long_names ? repeated(characters(i * 100, 100), 11) : characters(i * 100, 1);
                            },
                            4096, 4096));
}
BENCHMARK(paint_chinese_names)->ArgsProduct({{40}, {0, 1}})->Unit(benchmark::kMillisecond);

// Carts on a phone's or a tablet's screen, each named with 200 Chinese characters of its own, and with the first of
// them: name `i` holds U+4E00 + (200 i + k) mod 20902 for k from 0 to 199. The names are drawn larger the larger the
// screen, and a frame shows some 60 characters of each, of 20,902 in all: 300 names show some 15,000. The last two
// screens are larger than a tablet's, and leave the glyphs less room than such a frame takes.
void paint_tablet_names(benchmark::State& state) {
    constexpr int screens[][2] = {{1136, 640},  {1334, 750},  {1920, 1080}, {2048, 1536},
                                  {2560, 1440}, {2560, 1600}, {3840, 2160}, {4096, 4096}};
    const bool long_names = state.range(1) != 0;
    const auto [width, height] = screens[state.range(2)];
    const auto name = [&](std::int64_t i) {
        std::string text;
        for (std::int64_t k = 0; k < (long_names ? 200 : 1); ++k) {
            const std::int64_t c = 0x4E00 + (200 * i + k) % 20902;
            text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        }
        return text;
    };
    state.SetLabel(format("%dx%d", width, height));
    paint_frames(state, carts(state.range(0), name, width, height));
}
BENCHMARK(paint_tablet_names)
    ->ArgsProduct({{100, 300}, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Unit(benchmark::kMillisecond);

// The carts with short names that a scenario may hold, where they stand by default, and the last with a name that
// fills the rest of the scenario's 16 MiB, or a short one: the pixels of the short names leave no room for its words.
void paint_long_after_short(benchmark::State& state) {
    const bool long_name = state.range(1) != 0;
    std::string steps;
    for (std::int64_t i = 0; i < state.range(0); ++i) steps += format("{cart = %d, name = 'n%d'},", i + 102, i);
    const std::size_t room = (std::size_t{16} << 20) - steps.size() - 100;
    steps += format("{cart = %d, name = '%s'}", state.range(0) + 102, long_name ? repeated("ab", room / 2) : "ab");
    paint_frames(state, read_scenario(concat("{steps = {", steps, "}}"), SIZE_MAX));
}
BENCHMARK(paint_long_after_short)->ArgsProduct({{9990}, {0, 1}})->Unit(benchmark::kMillisecond);

// 1,000 carts, where they stand by default, named with a digit under 8,000 acute accents, which is drawn whole, and
// under 8,192, which holds more than 16 KiB and is composed.
void paint_accented_names(benchmark::State& state) {
    std::string steps;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        steps += format("{cart = %d, name = '%d%s'},", i + 102, i % 10, repeated("\xCC\x81", state.range(1)));
    }
    paint_frames(state, read_scenario(concat("{steps = {", steps, "}}"), SIZE_MAX));
}
BENCHMARK(paint_accented_names)->ArgsProduct({{1000}, {8000, 8192}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sablecrest
