#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>
#include <malloc.h>

#include "code/core/format.h"
#include "code/core/serialize.h"
#include "code/world/ant.h"
#include "code/world/board.h"
#include "shell/scenario/playback.h"
#include "shell/scenario/steps.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace sablecrest {
namespace {

// Anything that a week's hours leave behind each adds at least one block of 16 bytes, 2,688 bytes over the 168 hours,
// so a week may add less than that: the count can differ by a block or so with the state of the heap that the
// program starts with (the length of the path by which it was started is enough). The sanitizer counts exactly, and
// so does the C library when it keeps no freed blocks aside per thread, as the test runner has it; run by hand
// without that, it may keep up to some 240 KB of them.
constexpr std::size_t less_than_an_hourly_leak = 1 << 10;

#ifdef __SANITIZE_ADDRESS__
std::size_t memory_allowance() {
    return less_than_an_hourly_leak;
}
std::size_t live_bytes() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
std::size_t memory_allowance() {
    const char* const tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && std::strstr(tunables, "glibc.malloc.tcache_count=0") ? less_than_an_hourly_leak : 256 << 10;
}
std::size_t live_bytes() {
    return mallinfo2().uordblks;
}
#endif

struct Census {
    std::size_t actors, clips, timers, bytes;
};

Census census(OfflineClient& client) {
    return {client.world().ants.all().size(), client.stage.root().descendant_count(), client.platform.timers.running(),
            live_bytes()};
}

void play(OfflineClient& client, const std::string& steps) {
    const Value parsed = unserialize(steps);
    ASSERT_TRUE(parsed.is_table()) << steps;
    for (const Value& step : parsed.items()) {
        play_step(client, step);
        for (int frame = 0; frame < 3; ++frame) client.update(20);
        client.draw();
    }
}

// A peer never seen before comes, rides, chats, fights and goes, while the player works the HUD. Then the hour runs
// out.
void live_an_hour(OfflineClient& client, int peer) {
    const GameTime end = serverNow(unit::seconds) / HOUR * HOUR + HOUR;
    play(client, string::format1(R"({
        {push = "OnEnterGame", fields = {Data = {psid = $1, ats = "city", x = 20, y = 10,
            pinfo = {name = "旅人$1", job = "frozen", vip = 3}, pchenghao = {[10201] = {iswear = true, endtime = -1}}}}},
        {push = "City_rideHorse", fields = {ID = $1, Ridehorse = 400001, Horseinfo = {star = 1, color = 1}}},
        {push = "IBB", fields = {ID = $1, K = "petjxmodel", V = {id = 100001, lv = 1}}},
        {push = "Aoi_update", fields = {ID = $1, X = -30, Y = 40}},
    })",
                                 list({peer})));
    // The peer leaves with its bubble up; the player's own is renewed every hour.
    auto* const visitor = dynamic_cast<Ant*>(client.world().ants.find(peer));
    ASSERT_NE(visitor, nullptr);
    visitor->board().set_showQipao(concat("你好，我是", peer));
    dynamic_cast<Ant&>(*client.world().me.get()).board().set_showQipao("欢迎");
    play(client, string::format1(R"({
        {bullet = 1, who = $1, life = 3000}, {number = 840, who = $1, flag = "baoji"},
        {chest = 900, x = 5, y = 5},
        {click = "top/mgr"}, {click = "top/mgr"}, {click = "bottom/mgr"},
        {click = "bottom/xiaomishu"}, {sweep = "ring"}, {confirm = false}, {click = "bottom/mgr"},
        {remove = 900},
        {push = "Aoi_leave", fields = {ID = $1}}, {push = "OnExitGame", fields = {ID = $1}},
    })",
                                 list({peer})));
    while (serverNow(unit::seconds) < end) client.update(std::min<GameTime>(end - serverNow(unit::seconds), 60) * 1000);
    client.draw();
}

TEST(Endurance, AWeekInTheCityLeavesNoMoreBehindThanItsFirstDay) {
    OfflineClient client(load_scenario({}), {.transcript = {[](const std::string&) {}}});
    client.platform.console.write = [](std::string_view) {};
    Playback(client).simulate();

    int peer = 1000;
    const auto live_days = [&](int days) {
        for (int hour = 0; hour < 24 * days; ++hour) live_an_hour(client, ++peer);
        return census(client);
    };
    const Census first = live_days(1);
    const Census last = live_days(7);  // to the same hour of the same weekday, when the HUD shows the same
    EXPECT_LE(last.actors, first.actors);
    EXPECT_LE(last.clips, first.clips);
    EXPECT_LE(last.timers, first.timers);
    EXPECT_LE(last.bytes, first.bytes + memory_allowance());
}

}  // namespace
}  // namespace sablecrest
