// The whole start, measured from outside: a new process that loads all configuration, prints one value and ends.
#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/files.h"

namespace {

bool run_silently(const std::string& program, const char* language) {
    const char* const arguments[] = {program.c_str(), "--lang", language, "--dump", "DAY", nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    int status = posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char* const*>(arguments), nullptr);
    posix_spawn_file_actions_destroy(&actions);
    return status == 0 && waitpid(child, &status, 0) == child && status == 0;
}

// Asked of `time`, since a child of this program would be charged with this program's own memory.
double peak_megabytes(const std::string& program, const char* language) {
    const std::string command =
        "/usr/bin/time -f %M '" + program + "' --lang " + language + " --dump DAY 2>&1 >/dev/null";
    double kibibytes = 0;
    if (FILE* output = popen(command.c_str(), "r")) {
        if (std::fscanf(output, "%lf", &kibibytes) != 1) kibibytes = 0;
        pclose(output);
    }
    return kibibytes * 1024 / 1e6;
}

void start_process(benchmark::State& state, const char* language) {
    const std::string program = engine::program_folder() + "/client-headless";
    for (auto _ : state) {
        if (run_silently(program, language)) continue;
        state.SkipWithError("the client did not start cleanly");
        break;
    }
    state.counters["peak_MB"] = peak_megabytes(program, language);
}
BENCHMARK_CAPTURE(start_process, zh, "zh")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(start_process, tw, "tw")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
