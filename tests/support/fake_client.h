// A fresh client in a line: all configuration, fake services, a city, and a clock that moves only with the frames.
#pragma once

#include "code/core/clock.h"
#include "code/core/serialize.h"
#include "code/core/table_ext.h"
#include "code/services/client.h"
#include "tests/support/fakes.h"

namespace sablecrest {

class FakeClient : public Client {
public:
    explicit FakeClient(ClientOptions options = {}) : Client(std::move(options)) {
        svillage = "VS";
        set_time({.year = 2024, .month = 5, .day = 6, .hour = 10});  // a Monday
    }

    void set_time(const DateRecord& date) { platform.clock.set((time_of(date, unit::seconds) + __1970) * 1'000'000); }

    // Replaces the records of `Sdata` that a map literal names.
    static void set_state(std::string_view literal) { table::merge(Sdata, parse(literal)); }

    static Value parse(std::string_view literal) {
        const Value value = unserialize(literal);
        if (value.is_nothing()) fail(concat("bad literal ", literal));
        return value;
    }

    // Clicks with the mouse, in the middle of the clip.
    void click(const engine::Clip& clip) {
        const engine::Rect box = clip.screen_bounds();
        platform.input.click_at((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
    }

    FakeNetwork& network = static_cast<FakeNetwork&>(*(platform.network = std::make_unique<FakeNetwork>()));
    FakeUserState& user = provide<FakeUserState>(Udata);
    FakeGating& gating = provide<FakeGating>(JB);
    FakeCalendar& calendar = provide<FakeCalendar>(activity_calendar);
    FakeLogin& login = provide<FakeLogin>(LoginMgr);
    FakeServer& server = provide<FakeServer>(request_layer);
    FakeSound& sound = provide<FakeSound>(Music);
    FakeTips& tips = provide<FakeTips>(UiTop);
    FakeGuide& guide = provide<FakeGuide>(Guide);
    FakeMainUi& main_ui = provide<FakeMainUi>(mainui);
    FakeWorld& world = provide<FakeWorld>(currWorld);
};

}  // namespace sablecrest
