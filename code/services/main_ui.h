// The screen's own services: the HUD shell `mainui`, toasts and tips `UiTop`, the new-player `Guide` and `Music`.
#pragma once

#include <list>
#include <string>

#include "code/core/value.h"
#include "code/services/requests.h"
#include "code/services/service.h"
#include "engine/clip.h"
#include "engine/timers.h"

namespace sablecrest {

// What a main-menu button notes on its `btn` clip: clip.data<MainMenuButton>().
struct MainMenuButton {
    std::string abc;  // the name of its group
    std::string boxname;
};

class MainUi {
public:
    virtual ~MainUi() = default;

    // The shell owns the timers. `removetimer` may be called from the timer's own callback.
    engine::Timer& addtimer();
    void removetimer(const engine::Timer& timer);
    std::size_t timer_count() const { return timers_.size(); }

    // Opens the second-level menu of a main-menu button.
    virtual void onclick_mainmenu(engine::Clip& btn) = 0;
    // The click of a currency widget.
    virtual void click_money(engine::Clip& widget) = 0;
    // Shows or hides all of the HUD, for the photo mode.
    virtual void displayAll(bool shown) = 0;
    // Takes an actor's mark off the minimap.
    virtual void remove_tips(ValueView bid) = 0;
    // Leaves the world for the scene `name` of the record.
    virtual void replaceScene(ValueView scene) = 0;

    void sendCS(std::string_view rpc, ValueView param) const { SendCS(rpc, param); }

    // A shell may lack either.
    engine::ClipRef lefttopSwf;  // holds the guide's `hand`
    engine::ClipRef ui_rocker;   // the joystick, which holds its button `btn`

private:
    std::list<engine::Timer> timers_;
};

class Tips {
public:
    virtual ~Tips() = default;

    // tishi: a toast. Refusals and failures are of the kind "Danger".
    virtual void showTiShi(ValueView text, std::string_view kind = {}) = 0;
    // A box of rich text at a point in design pixels.
    virtual void showTips(std::string_view title, std::string_view body, double x, double y) = 0;
    // Starts the long-press tip of an item slot.
    virtual void itemtips_p(engine::Clip& slot) = 0;
    virtual void hideTips() = 0;
};

class NewPlayerGuide {
public:
    virtual ~NewPlayerGuide() = default;

    virtual void remove_last_show() = 0;
};

class Sound {
public:
    virtual ~Sound() = default;

    virtual void playEffect(std::string_view name) = 0;
};

inline constinit Service<MainUi> mainui{"mainui"};
inline constinit Service<Tips> UiTop{"UiTop"};
inline constinit Service<NewPlayerGuide> Guide{"Guide"};
inline constinit Service<Sound> Music{"Music"};

inline void play_click_sound() {
    Music->playEffect("dianjianniu");
}

}  // namespace sablecrest
