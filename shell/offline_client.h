// The whole client without servers: a `Client` with the shell's services, set up from a scenario.
#pragma once

#include "code/services/client.h"
#include "shell/offline_world.h"
#include "shell/scenario/scenario.h"
#include "shell/services/scenario_server.h"
#include "shell/ui/hud_shell.h"

namespace sablecrest {

struct OfflineOptions {
    std::string language;
    Transcript transcript;
    engine::TextMeasurer measure_text = engine::estimate_text_width;
    std::string folder;  // for what outlasts a restart; without one nothing is written
};

// Held apart from the Client, so that it outlives the services that read it.
struct OfflineSetting {
    const Scenario scenario;
    const Transcript transcript;
};

class OfflineClient : public OfflineSetting, public Client {
public:
    // The player stands in the scenario's world at the scenario's time; no step has been played.
    explicit OfflineClient(Scenario played, OfflineOptions options = {});

    // A frame is an `update`, and then a `draw` if anybody is to see it.
    void update(double milliseconds);
    void draw();
    // Whether a frame of no length would bring anything: a reply, or a timer that has fallen due.
    bool has_news() const;
    // In screen pixels.
    void resize(double width, double height);

    OfflineWorld& world() const { return *world_; }
    HudShell& hud() const { return *hud_; }

private:
    ScenarioServer* server_;
    HudShell* hud_;
    OfflineWorld* world_;
    double game_time_ = 0;  // of the last update
};

}  // namespace sablecrest
