/*
 * Feeds a scenario's steps to a client one by one and runs the frames between them. `play_next` is
 * the shared core: it plays one step and gives its wait, which `simulate` cuts into frames at once
 * and `frame` counts down in a window's own time. Errors from a step are raised again with its
 * place in the scenario.
 */
#include "shell/scenario/playback.h"

#include <algorithm>

#include "code/core/format.h"
#include "code/core/serialize.h"
#include "shell/scenario/steps.h"

namespace sablecrest {

Playback::Playback(OfflineClient& client) : client_(client) {
    for (const auto& [part, steps] : {std::pair{"steps", client.scenario.steps}, {"idle", client.scenario.idle}}) {
        int number = 0;
        for (const Value& step : steps.items()) {
            const Value button = step["click"];
            ++number;
            if (button && !client.hud().has_button(button.text())) {
                refuse(part, number, concat("unknown button ", short_json(button)));
            }
        }
    }
}

double Playback::play_next() {
    if (played_ == (idling_ ? client_.scenario.idle : client_.scenario.steps).length()) {
        idling_ = true;
        played_ = 0;
    }
    const Value step = (idling_ ? client_.scenario.idle : client_.scenario.steps)[played_ + 1];
    // Reached when `idle` is empty: nothing is played, and each later frame asks again.
    if (!step) return 0;
    ++played_;
    try {
        play_step(client_, step);
    } catch (const Error& error) {
        refuse(idling_ ? "idle" : "steps", played_, error.message());
    }
    return step["wait"].number_or();
}

void Playback::refuse(std::string_view part, int step, std::string_view what) const {
    const std::string& file = client_.scenario.file;
    fail(concat(file, file.empty() ? "" : ": ", part, ".", step, ": ", what));
}

void Playback::simulate() {
    client_.update(0);
    bool behind = false;  // by a frame of no length
    while (played_ < client_.scenario.steps.length()) {
        if (behind && sees_the_last_frame(client_.scenario.steps[played_ + 1])) {
            client_.update(0);
            behind = false;
        }
        double left = play_next();
        if (left == 0) {
            behind = true;
            if (!client_.has_news()) continue;
        }
        // Runs at least once, so that a step without a wait gets its frame of no length when there
        // is news. A wait of 50 makes frames of 20, 20 and 10.
        do {
            const double frame = std::min(left, longest_simulated_frame);
            client_.update(frame);
            left -= frame;
        } while (left > 0);
        behind = false;
    }
    if (behind) client_.update(0);
    client_.draw();
}

void Playback::frame(double milliseconds) {
    wait_ -= milliseconds;
    // At most one step is played a frame, and time past the due moment is not carried over: with 5
    // left, a frame of 16 still starts the next wait in full.
    if (wait_ <= 0) wait_ = play_next();
    client_.update(milliseconds);
    client_.draw();
}

}  // namespace sablecrest
