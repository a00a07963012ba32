// Playing a scenario's steps on a client, in simulated or in real time.
#pragma once

#include "shell/offline_client.h"

namespace sablecrest {

class Playback {
public:
    static constexpr double longest_simulated_frame = 20;

    // Fails if a step names a button that the world's HUD does not have. Refusals begin with the scenario's file.
    explicit Playback(OfflineClient& client);

    // Plays all of `steps` at once. Only waits take time, and a step that takes none runs no frame of its own: the
    // frame of no length after it, in which its replies arrive, waits for a later step that sees the last frame, or
    // runs at once if a reply or a timer is due. So a run of pushes costs one frame, not one each. The last frame is
    // left in the draw list.
    void simulate();
    // Plays and draws one frame of a window, with the next step if it is due. `idle` follows `steps`, for ever.
    void frame(double milliseconds);

private:
    // Gives the milliseconds to wait.
    double play_next();
    [[noreturn]] void refuse(std::string_view part, int step, std::string_view what) const;

    OfflineClient& client_;
    bool idling_ = false;
    int played_ = 0;
    double wait_ = 0;
};

}  // namespace sablecrest
