// The daily dungeons: experience, gold and guarding the city (shouhu).
#include "code/config/activity/feast/families.h"
#include "code/config/activity/scene.h"
#include "code/config/builders.h"
#include "code/core/function.h"

namespace sablecrest {
namespace {

// What a run adds for a married player and for sworn brothers (jiebai).
constexpr Fields companion_gains = {{"happiness", 7}, {"jbexp", 100}, {"jbfeeling", 100}};

// The extra reward rate, from VIP 0 up.
constexpr double vip_rates[] = {0.1, 0.1, 0.1, 0.1, 0.2, 0.2, 0.2, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3};

// One chest a minute, with so many refining stones.
constexpr int chest_stones[] = {5, 5, 10, 10, 15, 15, 20, 20, 25, 25};

Value dungeon(Fields fields) {
    return with(record(fields), companion_gains);
}

Value timed_chests() {
    int time = 0;
    return list_of(chest_stones, [&](int stones) {
        return record({{"n", 1}, {"time", time += MINUTE}, {"items", list({count_map({{42, stones}})})}});
    });
}

}  // namespace

Value experience_dungeon() {
    return dungeon({
        {"quota", 2},
        {"opens", list({day_seconds(12), day_seconds(19, 30)})},
        {"offs", list({day_seconds(12, 30), day_seconds(20)})},
        {"extrarate", 0.2},                // inside those windows
        {"exprate", list({1, 1.1, 1.2})},  // by party size
        {"lvexp", function([](Arguments level) { return level[0].number() * 900; })},
        {"limittime", 5 * MINUTE},
        {"items", list({"exp", "energy"})},
        {"energy", list({2, 5})},
        {"energyt", 90},
        {"sweepenergy", 15},
        {"sweepmonsterexp", 20000},
        {"missionid", 7001},
    });
}

Value gold_dungeon() {
    return dungeon({
        {"quota", 1},
        {"coinlv", function([](Arguments level) { return 150000 + level[0].number() * 5000; })},
        {"coinrate", list({1, 1.2, 1.5})},
        {"viprate", list_of(vip_rates)},
        {"sweepmonstercoin", 80000},
        {"coinbattleid", 5114},
        {"missionid", 7000},
    });
}

Value city_guard() {
    return dungeon({
        {"quota", 1},
        {"boxitems", timed_chests()},
        {"boxposs", markers({{"b", 6, 11}, {"c", 6, 11}, {"a", 6, 11}})},
        {"boxlimitime", 30},
        {"boxdesc", __("至尊宝箱出现")},
        {"mondesc", __("怪物三路来袭")},
        {"opentime", 5},
        {"shouhurate", list({1, 1.1, 1.2})},
        {"viprate", list_of(vip_rates)},
        {"missionid", 88888},
    });
}

}  // namespace sablecrest
