/*
 * Fills the HUD layer with a world's button groups and the player's plate, and lets a caller find
 * and press the buttons by path. enter makes the groups and then refreshes them, while lay_out
 * places them by the size of the stage. button_clip turns a path into a clip for both has_button
 * and click, and visible_buttons gives its entries the same form of path.
 */
#include "shell/ui/hud_shell.h"

#include <algorithm>

#include "code/common/server_tags.h"
#include "code/common/status_displays.h"
#include "code/core/format.h"
#include "code/hud/answers.h"
#include "code/hud/groups/cityrightbottom.h"
#include "code/hud/groups/cityrighttop.h"
#include "code/hud/groups/clubrightbottom.h"
#include "code/hud/reads.h"
#include "code/services/ui_movie.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

constexpr double notch_width = 56;  // kept free on both sides, as the phone may be held either way
constexpr double edge_gap = 8;
constexpr double least_scale = 0.5;
constexpr double clock_interval = 250;

bool is_shown(const engine::ClipRef& clip) {
    return clip && clip->visible();
}

}  // namespace

HudShell::HudShell() : layer_(SwfBase("hud_layer", UiLayer::hud)), plate_(layer_.attach("PlayerPlateMC", "plate", 0)) {
    // The timer redraws the plate between refreshes, so that its clock moves on while the player's
    // state stays the same.
    addtimer().start("clock", clock_interval, [this] { show_player(); });
}

void HudShell::enter(std::string_view world) {
    if (world == "city") {
        auto top = std::make_unique<CityRightTop>();
        // The plain pointer is taken before the move, which leaves top empty. It stays valid
        // because groups_ owns the group itself and only the owning pointer moves.
        top_ = top.get();
        add_group(std::move(top), "TopGroupMC");
        add_group(std::make_unique<CityRightBottom>(), "BottomGroupMC");
    } else {
        add_group(std::make_unique<ClubRightBottom>(), "BottomGroupMC");
    }
    refresh();
}

void HudShell::add_group(std::unique_ptr<CityButtonGroup> group, std::string_view template_name) {
    group->init(layer_.attach(template_name, group->__name, layer_.next_depth()));
    group->creat();
    groups_.push_back(std::move(group));
}

void HudShell::refresh() {
    for (const auto& group : groups_) group->refresh();
    // Null in a world without the top group.
    if (top_) top_->checkpopdaygift();
    show_player();
}

void HudShell::show_player() const {
    set_dianfenglv_head(plate_["badge"]);
    plate_.field("name").set_text(naming(Sdata["pinfo"]["name"].text_or()));
    plate_.field("clock").set_text(formatDate("%04d-%02d-%02d  %02d:%02d:%02d", now(), unit::seconds));
}

void HudShell::lay_out() {
    const engine::Stage& stage = engine::stage();
    const double margin = engine::platform().device.notched ? notch_width : 0;
    plate_.x = margin;
    plate_.y = stage.height();
    for (const auto& group : groups_) {
        engine::Clip& clip = *group->container;
        clip.x = stage.width() - margin;
        // The top group hangs from the upper edge of the screen and the others stand on the lower
        // one.
        clip.y = group.get() == top_ ? 0 : stage.height();
        // A group's origin is at its right end, so its row runs to negative x and reach is its
        // length. On a stage 1000 wide with a notch, clip.x is 944 and room is 880: a reach of
        // 1100 gives the scale 0.8, 2000 is held at 0.5, and 400 is not enlarged beyond 1.
        const double room = clip.x - margin - edge_gap, reach = -clip.bounds().x1;
        clip.scale_x = clip.scale_y = std::clamp(room / reach, least_scale, 1.0);
    }
}

engine::Clip* HudShell::button_clip(std::string_view path) const {
    for (const auto& group : groups_) {
        // The slash is part of the comparison, so a group whose name merely begins like another's
        // does not match. For "top/txhd" the name left over is "txhd".
        if (!path.starts_with(group->__name + '/')) continue;
        const std::string_view name = path.substr(group->__name.size() + 1);
        const engine::Clip& clip = *group->container;
        // The toggle sits in the container itself, the other buttons in its menuList.
        return name == "mgr" ? &clip["mgr"] : clip["menuList"].child(name);
    }
    return nullptr;
}

bool HudShell::click(std::string_view path) const {
    engine::Clip* const button = button_clip(path);
    if (!button || !button->visible()) return false;
    // The toggle takes the press itself; any other button has an inner btn that holds the handler.
    engine::Clip& target = button->name() == "mgr" ? *button : (*button)["btn"];
    if (const engine::Clip::Handler handler = target.click) handler(target);  // on a copy: a refresh replaces it
    // A visible button counts as pressed even if it has no handler.
    return true;
}

Value HudShell::visible_buttons() const {
    const Value buttons = Value::table();
    for (const auto& group : groups_) {
        for (const CityButtonGroup::Button* button : group->btns()) {
            if (!is_shown(button->clip)) continue;
            // The key is a path that click accepts.
            buttons.set(concat(group->__name, "/", button->name),
                        record({{"x", button->clip->x},
                                {"y", button->clip->y},
                                {"icon", button->icon},
                                {"text", button->clip->field("text_time").text()},
                                {"badge", is_shown(button->tishi)},
                                {"glow", is_shown(button->effect)}}));
        }
    }
    return buttons;
}

void HudShell::onclick_mainmenu(engine::Clip& btn) {
    const MainMenuButton& button = btn.data<MainMenuButton>();
    open_dialog("mainmenu", record({{"abc", button.abc}, {"boxname", button.boxname}}));
}

void HudShell::click_money(engine::Clip& widget) {
    // The widget's clip name doubles as the name of the dialog.
    open_dialog(widget.name());
}

void HudShell::replaceScene(ValueView scene) {
    open_dialog(scene["name"].text_or());
}

}  // namespace sablecrest
