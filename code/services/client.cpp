/*
 * Fills the client's globals at construction, clears them at the end, and carries each frame's
 * time through its parts. The constructor loads the configuration and templates before it provides
 * the first services.
 */
#include "code/services/client.h"

#include "code/config/config.h"
#include "code/services/gating.h"
#include "code/services/player_state.h"
#include "code/services/preview_builders.h"
#include "code/services/pushes.h"
#include "code/services/render_settings.h"
#include "code/services/requests.h"
#include "code/services/res_mgr.h"
#include "code/services/shared_timer.h"
#include "code/services/ui_movie.h"

namespace sablecrest {

Client::Client(ClientOptions options) : platform(std::move(options.device)) {
    settings::game_master = options.game_master;
    load_configuration();
    define_templates(stage);
    Sdata = Value::table();
    provide<engine::Timer>(timer, platform.timers);
    provide<PushLayer>(pushes);
    provide<Resources>(ResMgr);
    provide<PreviewBuilders>(previews);
    provide<SettingsStore>(Localconfig);
    provide<DeviceTier>(DeviceType);
}

// Popping from the back ends the newest service first, so one that ends can still reach those
// provided before it.
Client::~Client() {
    while (!services_.empty()) services_.pop_back();
    // The shared state is cleared only after the services, whose destructors may still read it.
    Sdata = nothing;
    svillage.clear();
    cbdgOpen = false;
    settings::game_master = false;
    LSETTING = {};
}

// The stage takes the real time, while the renderer takes the game time that the platform makes of
// it.
double Client::advance(double milliseconds) {
    stage.advance(milliseconds);
    const double game_time = platform.advance(milliseconds);
    renderer.advance(game_time);
    return game_time;
}

}  // namespace sablecrest
