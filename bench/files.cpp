// Storing a file in the user folder, which looks through the folder for what killed runs left beside the file, as the
// folder fills.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/local_storage.h"

namespace {

void store_in_a_full_folder(benchmark::State& state) {
    namespace fs = std::filesystem;
    const std::string folder = fs::temp_directory_path() / ("store-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < state.range(0); ++i) std::ofstream(folder + "/icon-" + std::to_string(i) + ".png") << i;
    engine::LocalStorage storage;
    storage.keep_in(folder);
    const std::string content(100, 'x');
    for (auto _ : state) {
        if (!storage.write("a.png", content)) state.SkipWithError("not stored");
    }
    fs::remove_all(folder);
}
BENCHMARK(store_in_a_full_folder)->Arg(0)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
