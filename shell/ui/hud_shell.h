// `mainui`, the HUD shell: it owns the world's button groups and their timers, and shows the player's plate.
#pragma once

#include <memory>
#include <vector>

#include "code/hud/groups/citybuttongroup.h"
#include "code/services/main_ui.h"

namespace sablecrest {

class CityRightTop;

class HudShell : public MainUi {
public:
    HudShell();

    // Makes the groups of "city" or "clubarea".
    void enter(std::string_view world);
    // The player's state has changed.
    void refresh();
    // Puts everything in its corner of the screen, clear of a notch. A group with too long a row shrinks to fit.
    void lay_out();

    // A button is named by its group: "top/txhd". The toggle is "top/mgr".
    bool has_button(std::string_view path) const { return button_clip(path) != nullptr; }
    // False, and nothing happens, when the button is not shown.
    bool click(std::string_view path) const;
    // To {x, y, icon, text, badge, glow}, for all but the toggles.
    Value visible_buttons() const;

    // With no panels to open, these three show a plain box.
    void onclick_mainmenu(engine::Clip& btn) override;
    void click_money(engine::Clip& widget) override;
    void replaceScene(ValueView scene) override;

    void displayAll(bool shown) override { layer_.set_visible(shown); }
    void remove_tips(ValueView /*bid*/) override {}

private:
    void add_group(std::unique_ptr<CityButtonGroup> group, std::string_view template_name);
    engine::Clip* button_clip(std::string_view path) const;
    void show_player() const;

    engine::Clip& layer_;
    engine::Clip& plate_;
    std::vector<std::unique_ptr<CityButtonGroup>> groups_;
    CityRightTop* top_ = nullptr;
};

}  // namespace sablecrest
