// The fixture of a button group's tests.
#pragma once

#include "code/config/names.h"
#include "engine/text_field.h"
#include "tests/support/client_test.h"
#include "tests/support/hud.h"

namespace sablecrest {

template <class Group>
class GroupTest : public ClientTest {
protected:
    template <class... Arguments>
    explicit GroupTest(Arguments... arguments) : group(arguments...) {
        mount(group);
    }

    engine::Clip& clip(std::string_view name) const { return (*group.container)["menuList"][name]; }
    std::string text(std::string_view name) const { return clip(name).field("text_time").text(); }
    std::uint32_t colour(std::string_view name) const { return clip(name).field("text_time").textColor(); }
    bool glows(std::string_view name) const { return clip(name)["effect"].visible(); }

    // The icon of a button that passed the last refresh, or "".
    std::string icon(std::string_view name) const {
        for (const CityButtonGroup::Button* button : group.btns()) {
            if (button->name == name) return button->icon;
        }
        return "";
    }

    // The visible buttons, as "name x,y" when asked for their places.
    std::string shown(bool places = false) const {
        std::string all;
        for (const CityButtonGroup::Button* button : group.btns()) {
            if (!button->clip->visible()) continue;
            all += (all.empty() ? "" : " ") + button->name;
            if (places) all += concat(" ", button->clip->x, ",", button->clip->y);
        }
        return all;
    }

    // The frame of its badge, or "" when that is dark.
    std::string_view badge(std::string_view name) const {
        return clip(name)["tishi"].visible() ? clip(name)["tishi"].frame_label() : "";
    }

    // Clicks it, and gives the name of the dialog that this opened.
    std::string press(std::string_view name) {
        world.dialogs.clear();
        clip(name)["btn"].click(clip(name)["btn"]);
        return world.dialogs.empty() ? "" : world.dialogs.back().name;
    }

    void wait_seconds(int seconds) {
        for (; seconds > 0; --seconds) advance(1000);
    }

    Group group;
};

}  // namespace sablecrest
