// Playing a scenario in which a crowd enters the city one push at a time: the cost should grow with the crowd alone.
#include "shell/scenario/playback.h"

#include <cstdint>

#include <benchmark/benchmark.h>

#include "code/core/format.h"

namespace sablecrest {
namespace {

Scenario crowd_entering(std::int64_t peers) {
    std::string steps;
    for (std::int64_t i = 0; i < peers; ++i) {
        steps += format("{push = 'OnEnterGame', fields = {Data = {psid = %d, ats = 'city', x = %d, y = %d}}},", i + 2,
                        i % 100 - 50, i / 100 % 100 - 50);
    }
    // Some 16 values a peer: the larger crowds hold more than a scenario file may.
    return read_scenario(concat("{steps = {", steps, "{look = true}}}"), SIZE_MAX);
}

void play_crowd_entering(benchmark::State& state) {
    const Scenario scenario = crowd_entering(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto client =
            std::make_unique<OfflineClient>(scenario, OfflineOptions{.transcript = {[](const std::string&) {}}});
        state.ResumeTiming();
        Playback(*client).simulate();
        client.reset();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(play_crowd_entering)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace sablecrest
