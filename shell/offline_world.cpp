/*
 * Runs the world around the own player: it places the player and the camera, turns presses into
 * walks, and keeps the open dialogs. The dialogs form a stack whose last entry is the top one,
 * which confirming and closing act on. `popDialog` gives each box buttons that call back into this
 * world, so the world must outlive its boxes, which it owns.
 */
#include "shell/offline_world.h"

#include <algorithm>
#include <numbers>

#include "code/common/world_helpers.h"
#include "code/services/player_state.h"
#include "code/world/camerabase.h"
#include "shell/offline_player.h"
#include "shell/ui/sweep_dialog.h"

namespace sablecrest {
namespace {

constexpr unsigned ground_flag = 1, chest_flag = 2;
constexpr FollowCamera::Orbit view{.r = 340, .phi = -std::numbers::pi / 2, .theta = 0.95};
constexpr double field_of_view = 0.43;  // narrow, so that bodies near the edges stand upright
constexpr double look_height = 18;      // keeps the player below the rows of buttons
constexpr double chest_reach = 12;

}  // namespace

OfflineWorld::OfflineWorld(const std::string& kind, const Transcript& transcript)
    : World(kind), transcript_(transcript) {
    iiname = kind;
    ispeace = true;
}

void OfflineWorld::enter() {
    auto own = std::make_unique<OfflinePlayer>();
    own->psid = own->bid = Sdata["psid"].integer_or();
    // Written back, so that a record without an id agrees with the 0 that the player got.
    Sdata.set("psid", own->psid);
    own->init(Sdata, engine::make_matrix());
    me = &add_ant(std::move(own));

    auto camera = std::make_shared<engine::Camera>();
    camera->set_orbit(view.r, view.phi, view.theta);
    camera->set_fov(field_of_view);
    CameraBase->setCamera(std::move(camera));
    CameraBase->set_look(look_height);
}

void OfflineWorld::press_at(engine::Vec2 screen_point) {
    auto& own = static_cast<Ant&>(*me.get());
    // Cleared first, so that a press on the ground also drops the chest targeted before.
    chestID.reset();
    if (const auto chest = pickFunc(screen_point, chest_flag, true)) {
        chestID = info(*chest->node).chestid;
        const engine::Vec3 place = chest->node->transform->translation();
        // Stops short of the chest, on the player's side: from (50, 0) to a chest at (10, 0) the
        // walk ends at (22, 0).
        own.findWay(place + engine::normalised(own.pos - place) * chest_reach);
    } else if (const auto ground = pickFunc(screen_point, ground_flag)) {
        own.findWay(ground->point);
    }
}

void OfflineWorld::popDialog(std::string_view name, ValueView data, ValueView /*options*/, bool /*flag*/) {
    transcript_.note({{"event", "dialog"}, {"name", name}, {"data", data}});
    const DialogButtons buttons{.confirm = [this] { confirm_dialog(); }, .close = [this] { removeDialog(); }};
    std::unique_ptr<DialogBox> opened =
        name == sweep_dialog_name ? make_sweep_dialog(buttons) : make_plain_dialog(name, data, buttons);
    // The old box of this name goes only once the new one is made, so it stays if making that
    // fails.
    std::erase_if(dialogs_, [&](const auto& dialog) { return dialog->name == opened->name; });
    dialogs_.push_back(std::move(opened));
}

// The world keeps ownership: the pointer lasts until the dialog is closed or opened anew.
Dialog* OfflineWorld::getDialog(std::string_view name) {
    const auto found = std::ranges::find(dialogs_, name, &DialogBox::name);
    return found == dialogs_.end() ? nullptr : found->get();
}

void OfflineWorld::removeDialog() {
    if (!dialogs_.empty()) dialogs_.pop_back();
}

void OfflineWorld::confirm_dialog() {
    if (dialogs_.empty()) return;
    // The action is taken out before its box is destroyed, and run after, so that a dialog which
    // it opens is not the one removed.
    const Value action = dialogs_.back()->action;
    removeDialog();
    if (action) action();
}

void OfflineWorld::refresh_dialogs() {
    for (const auto& dialog : dialogs_) dialog->refresh();
}

}  // namespace sablecrest
