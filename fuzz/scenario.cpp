// Whatever a scenario holds, the reader refuses it, or the client plays it to its end and then its idle steps, stopping
// only for what docs/scenarios.md says stops a run: a button that the HUD lacks, an actor that is not there or has no
// head for a floating number, or the own player's id given to another.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "fuzz/quiet_client.h"
#include "shell/scenario/playback.h"

namespace sablecrest {
namespace {

// A wait is simulated a frame every 20 ms, so a longer one would only repeat frames, at a cost that the reader allows.
constexpr double longest_play = 60'000;
constexpr int idle_frames = 50;

double time_to_play(const Scenario& scenario) {
    double total = 0;
    for (const Value& step : scenario.steps.items()) total += step["wait"].number_or();
    return total;
}

// "steps.2: there is no actor 9", with no file to begin it.
bool stops_a_run(std::string_view refusal) {
    const std::string_view reason = refusal.substr(std::min(refusal.find(": "), refusal.size() - 2) + 2);
    for (const std::string_view stop : {"unknown button ", "there is no actor ", "the actor ", "the id "}) {
        if (reason.starts_with(stop)) return true;
    }
    return false;
}

void play(Scenario scenario) {
    QuietClient client(std::move(scenario));
    try {
        Playback playback(client);
        playback.simulate();
        for (int frame = 0; frame < idle_frames; ++frame) playback.frame(frame % 3 * 20);
    } catch (const Error& error) {
        if (stops_a_run(error.what())) return;
        std::fprintf(stderr, "%s\n", error.what());
        std::abort();
    }
}

}  // namespace
}  // namespace sablecrest

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sablecrest;
    std::optional<Scenario> scenario;
    try {
        scenario = read_scenario({reinterpret_cast<const char*>(data), size});
    } catch (const Error&) {
        return 0;
    }
    if (time_to_play(*scenario) <= longest_play) play(std::move(*scenario));
    return 0;
}
