#include "code/config/guild/cfg_clubfuben.h"

#include "code/config/builders.h"
#include "code/config/progress/cfg_chapter.h"

namespace sablecrest {
namespace {

constexpr int dungeon_count = 7;
constexpr int missions_each = 5;

// Chests of materials, by item id. Every mission drops one of each of these ...
constexpr Fields common_drops = {{1012, 1}, {1013, 1}, {1014, 1}, {1016, 1}, {1018, 1}};

// ... and then each layer from its mission on. A layer's count replaces the one below it.
struct DropLayers {
    Fields from_first;
    Fields from_fourth;
    Fields from_fifth;
};

// clang-format off
constexpr DropLayers drop_layers[dungeon_count] = {
    // from mission 1                              from mission 4                     mission 5
    {{},                                           {},                                {}},
    {{},                                           {{1015, 1}},                       {{1017, 1}}},
    {{{1010, 1}},                                  {{1015, 1}},                       {{1017, 1}}},
    {{{1010, 1}, {1011, 1}},                       {{1014, 2}, {1015, 1}, {1017, 1}}, {}},
    {{{1010, 1}, {1011, 1}, {1014, 2}},            {{1015, 2}, {1017, 1}},            {}},
    {{{1010, 1}, {1011, 1}, {1014, 2}},            {{1015, 2}, {1016, 2}, {1017, 2}}, {}},
    {{{1010, 1}, {1011, 1}, {1014, 2}, {1017, 2}}, {{1015, 2}, {1016, 2}},            {}},
};
// clang-format on

// Missions 1 to 4 add the chests of two equipment slots, the last mission adds gem chests.
constexpr int slot_chests[][2] = {{1053, 1054}, {1055, 1056}, {1051, 1052}, {1057, 1058}};
constexpr int gem_chest = 776;

Value mission_drops(int dungeon, int mission) {
    const DropLayers& layers = drop_layers[dungeon - 1];
    Value drops = with(record(common_drops), layers.from_first);
    if (mission >= 4) assign(drops, layers.from_fourth);
    if (mission == missions_each) {
        assign(drops, layers.from_fifth);
        drops.set(gem_chest, dungeon + 1);
    } else {
        for (const int chest : slot_chests[mission - 1]) drops.set(chest, 1);
    }
    return drops;
}

// A dungeon is named after the story chapter that unlocks it.
Value dungeon_record(int dungeon) {
    const int chapter = dungeon + 3;
    const auto mission_record = [&](int mission) {
        return record(
            {{"missionid", 10000 + 10 * (dungeon + 2) + mission}, {"itemdrop", mission_drops(dungeon, mission)}});
    };
    return record({
        {"name", __(chapter_place(chapter))},
        {"icon", "face_boss"},
        {"misslimit", boss_stage(chapter)},
        {"tishi", __(concat("通关主线战役", chapter_ordinal(chapter), "才可进入"))},
        {"misses", ladder(1, missions_each, mission_record)},
    });
}

}  // namespace

void load_cfg_clubfuben() {
    cfg_clubfuben.publish(record({
        {"hydlimit", 30000},  // hyd: guild activity, with which dungeons are opened
        {"quota", 1},
        {"hyds", ladder(1, dungeon_count, [](int dungeon) { return 18000 + 2000 * (dungeon - 1); })},
        {"resetlimit", 3 * DAY},
        {"mission", ladder(1, dungeon_count, dungeon_record)},
        {"ghrate", list({0, 10, 20, 30, 40, 50, 60, 70, 80, 100})},
        {"hyrate", list({10, 20, 30, 40, 50, 60, 70, 80, 100})},
        {"addattr", list({"attbasic", "attelement"})},
    }));
}

Value guild_dungeon_refusal(int dungeon, int furthest_stage) {
    const Value entry = cfg_clubfuben["mission"][dungeon];
    return when(furthest_stage < entry["misslimit"].number(), entry["tishi"]);
}

GroupBonus guild_dungeon_bonus(int members, int friends) {
    return {cfg_clubfuben["ghrate"][members].number_or(0), cfg_clubfuben["hyrate"][friends].number_or(0)};
}

}  // namespace sablecrest
