// What tests, benchmarks and fuzzers of the HUD share: mounted groups, and a day on which everything is going on.
#pragma once

#include "code/hud/groups/citybuttongroup.h"
#include "code/services/ui_movie.h"
#include "tests/support/fake_client.h"

namespace sablecrest {

// Gives a group its clip and its buttons, as the HUD shell does.
inline void mount(CityButtonGroup& group) {
    engine::Clip& layer = SwfBase("hud", UiLayer::hud);
    group.init(layer.attach(group.__name == "top" ? "TopGroupMC" : "BottomGroupMC", group.__name, layer.next_depth()));
    group.creat();
}

struct OpenGating : FakeGating {
    OpenGating() { all_open = true; }
    bool canjoin(std::string_view) const override { return true; }
};

// Every activity runs, with one record that has the settings of them all.
struct FullCalendar : ActivityCalendar {
    Value running(std::string_view) const override { return activity; }

    Value activity = FakeClient::parse(R"({lvlt = 10, endtime = 800000000, ons = {800000000}, on = 1, ccf = {
        list = {{}, {}}, count = 5, times = 3, questions = {{}, {}}, viptimes = {2, 3}, kinds = {"coin", "energy"},
        n2n = 4, free = 1, opens = {0}, offs = {86400}, chongzhi = {[0] = 1}, android = {isopen = true, clientversion = 0}}})");
};

}  // namespace sablecrest
