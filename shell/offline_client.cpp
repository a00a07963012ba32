/*
 * Builds a client that runs from a scenario instead of servers, and drives it a frame at a time.
 * The constructor sets the clock, the storage and the player's tables, provides the shell's
 * services, then lets the world and the HUD enter and sizes the screen. From then on `update`
 * takes in replies before it advances time, and `draw` renders the state that it left.
 */
#include "shell/offline_client.h"

#include "code/core/table_ext.h"
#include "code/hud/biz.h"
#include "code/services/player_state.h"
#include "code/world/camerabase.h"
#include "code/world/world_modules.h"
#include "shell/looks/models.h"
#include "shell/offline_player.h"
#include "shell/services/idle_services.h"
#include "shell/services/offline_user.h"
#include "shell/services/scenario_gating.h"
#include "shell/ui/shell_templates.h"
#include "shell/ui/toasts.h"

namespace sablecrest {

OfflineClient::OfflineClient(Scenario played, OfflineOptions options)
    : OfflineSetting{std::move(played), std::move(options.transcript)},
      Client({.device = {.language = options.language, .notched = scenario.notched}}) {
    const auto inside = [&](const char* name) { return options.folder.empty() ? "" : options.folder + '/' + name; };
    platform.clock.set((scenario.now + __1970) * 1'000'000);
    platform.storage.keep_in(inside("downloads"));
    stage.measure_text = std::move(options.measure_text);
    define_shell_templates(stage);
    // The world writes to `Sdata` on entering, so the client gets a deep copy and the scenario
    // keeps its own.
    Sdata = clone(scenario.Sdata, deepest_literal);
    cbdgOpen = scenario.cbdgOpen;

    provide<PlaceholderModels>(ResMgr);
    provide<OfflineUser>(Udata, scenario.Udata, inside("flags"));
    provide<ScenarioGating>(JB, scenario);
    provide<ScenarioCalendar>(activity_calendar, scenario);
    provide<OfflineLogin>(LoginMgr, scenario.channel);
    server_ = &provide<ScenarioServer>(request_layer, scenario.replies, transcript);
    provide<Toasts>(UiTop, transcript);
    provide<NoGuide>(Guide);
    provide<Silence>(Music);
    provide<Business>(BIZ).tinySEC.gettiaozhancfg();
    load_world_modules(*this, [] { return std::make_unique<OfflinePlayer>(); });
    hud_ = &provide<HudShell>(mainui);
    world_ = &provide<OfflineWorld>(currWorld, scenario.world, transcript);

    // The world enters only now, as its player is built from `Sdata` and with the services
    // provided above.
    world_->enter();
    hud_->enter(scenario.world);
    platform.input.on_scene_press = [this](double x, double y) { world_->press_at({x, y}); };
    resize(scenario.width, scenario.height);
}

void OfflineClient::update(double milliseconds) {
    renderer.draw_list.clear();
    // Replies come before time moves, so that the HUD and the open dialogs show them in this same
    // frame.
    if (server_->answer()) {
        hud_->refresh();
        world_->refresh_dialogs();
    }
    // The camera comes after the world, so that it follows the player to where this update has
    // brought it.
    game_time_ = advance(milliseconds);
    world_->update(game_time_);
    CameraBase->update(game_time_);
}

bool OfflineClient::has_news() const {
    return server_->is_waiting() || platform.timers.any_due();
}

void OfflineClient::draw() {
    world_->onRender(game_time_);
    hud_->lay_out();  // a group's own timers may have changed its rows
    stage.draw();
}

void OfflineClient::resize(double width, double height) {
    renderer.width = width;
    renderer.height = height;
    boardLayer->bar_scale = windowScaleP();
    hud_->lay_out();
    centre_shell_layers();
}

}  // namespace sablecrest
