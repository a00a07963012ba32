// A full refresh of the top group while every activity runs. The budget is 0.2 ms.
#include "tests/support/hud.h"

#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "code/hud/groups/cityrighttop.h"

namespace sablecrest {
namespace {

void refresh_top_group(benchmark::State& state) {
    FakeClient client;
    client.provide<OpenGating>(JB).functions.set("getT_dacan", 600);
    client.provide<FullCalendar>(activity_calendar);
    // Set before the state, whose text below takes its times from `day0time` and `serverNow` as it
    // is formatted.
    client.set_time({.year = 2024, .month = 5, .day = 6, .hour = 20, .min = 31});
    client.login.channel = 2151;
    client.user.tycoon_turns = 1;
    client.user.holiday = client.user.anniversary = true;
    // The four `%d` are filled in order: `regtime` and `on0` get `day0time()`, `mryl_activate` and
    // `time` get the present second.
    client.set_state(format(R"({pinfo = {level = 70, vip = 8, regtime = %d}, pp = {}, pwjdc = {}, pshenshi = {},
        pmubiao = {tid = 99}, penergy = {mrlqopent = 1, mryl_activate = %d}, pzshg = {isopen = true, on0 = %d},
        relic = {time = %d, firstOpen = true}, riches = {bbyl = {}, fxlp = {}, point21 = {}, qingrenjie = {}}})",
                            day0time(), serverNow(unit::seconds), day0time(), serverNow(unit::seconds)));
    CityRightTop group;
    mount(group);
    // A first refresh ahead of the count, so that what is made only once is neither timed nor
    // counted, and the number of buttons can be read.
    group.refresh();
    state.counters["buttons"] = static_cast<double>(group.btns().size());
    const CountAllocations counting(state);
    for (auto _ : state) {
        group.refresh();
        // Cleared so that no iteration starts with reminders left by the one before; the clearing
        // is timed along with the refresh.
        client.user.reminders.clear();
    }
}
BENCHMARK(refresh_top_group)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sablecrest
