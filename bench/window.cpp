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
Scenario carts(std::int64_t count, const std::function<std::string(std::int64_t)>& name) {
    std::string steps;
    for (std::int64_t i = 0; i < count; ++i) {
        steps += format("{cart = %d, x = %d, y = %d, name = '%s'},", i + 102, i % 50 - 25, i / 50 % 40 - 20, name(i));
    }
    return read_scenario(concat("{steps = {", steps, "}}"), SIZE_MAX);
}

std::string repeated(const std::string& unit, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += unit;
    return text;
}

// A frame of the window at 1136 by 640: an update of no time and the painting of its draw list.
void paint_frames(benchmark::State& state, const Scenario& scenario) {
    Font font;
    const Placeholders placeholders;
    Painter painter(font, placeholders);
    OfflineClient client(
        scenario, {.transcript = {[](const std::string&) {}}, .measure_text = std::bind_front(&Font::measure, &font)});
    Playback playback(client);
    playback.simulate();
    Canvas canvas(1136, 640);
    const auto frame = [&] {
        playback.frame(0);
        painter.paint(client.renderer.draw_list, canvas);
    };
    for (int i = 0; i < 2; ++i) frame();
    for (auto _ : state) frame();
    state.counters["texts"] = static_cast<double>(client.renderer.draw_list.texts().size());
    state.counters["cached MB"] = static_cast<double>(font.rendered_bytes()) / 1e6;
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

}  // namespace
}  // namespace sablecrest
