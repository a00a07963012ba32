// The whole start, measured from outside: a new process that loads all configuration, prints one value and ends.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/files.h"

namespace {

// `time` reports the peak memory; a child of this program would be charged with this program's own.
void start_process(benchmark::State& state, const char* language) {
    const std::string command = "exec /usr/bin/time -f %M '" + engine::program_folder() + "/client-headless' --lang " +
                                language + " --dump DAY 2>&1 >/dev/null";
    double peak_kilobytes = 0;
    for (auto _ : state) {
        FILE* output = popen(command.c_str(), "r");
        const bool measured = output && std::fscanf(output, "%lf", &peak_kilobytes) == 1;
        if (!output || pclose(output) != 0 || !measured) {
            state.SkipWithError("the client did not start cleanly");
            break;
        }
    }
    state.counters["peak_MB"] = peak_kilobytes / 1024;
}
BENCHMARK_CAPTURE(start_process, zh, "zh")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(start_process, tw, "tw")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
