// The two open scenes: the field map (yewai) with its monsters and bosses, and the guild territory.
#include <algorithm>

#include "code/config/activity/feast/families.h"
#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Monster {
    int id;
    MarkerRuns pos;
};

// The reward of the ranks after the row before, up to and including `rank`.
struct RankAward {
    int rank;
    Amounts items;
};
// An ordinary upper bound, so the last band needs no case of its own; it ends at rank 100000.
constexpr int all_the_rest = 100000;

constexpr int festival_prize = 341282;

// Club and person share the bands and the item and differ only in number, so one row holds both
// and `festival_ranking` reads one of them.
struct FestivalAward {
    int rank;
    int club;
    int person;
};

// clang-format off
constexpr Monster monsters[] = {
    {7001, {{"m",  1,  6}}},
    {7002, {{"m", 12, 16}}},
    {7003, {{"e", 30, 31}, {"e", 35, 36}, {"e", 41, 42}}},
    {7004, {{"m", 35, 40}}},
    {7005, {{"m", 53, 58}}},
    {7006, {{"m", 62, 63}, {"m", 65, 66}, {"m", 68, 69}}},
    {7007, {{"m", 72, 77}}},
    {7008, {{"m", 78, 82}}},
    {7009, {{"e", 19, 20}, {"e", 27, 29}}},
    {7010, {{"m", 47, 52}}},
};

// The ring quest names these by position.
constexpr MarkerRuns gatherables[] = {
    {{"r", 16, 20}},                        // copper ore
    {{"r",  1,  5}},                        // gold ore
    {{"r",  6, 10}},                        // crystal
    {{"r", 21, 23}, {"r", 23}, {"r", 25}},  // linglong flower: r23 twice and no r24
    {{"r", 26, 30}},                        // night-glow grass
    {{"r", 36, 40}},                        // frost iris
};

// The rows must rise, since a band begins after the row before: rank 15 falls under 20, for 2 to
// the club and 3 to the person.
constexpr FestivalAward festival_awards[] = {
    // rank        club  person
    {1,            3,    4},
    {2,            3,    4},
    {3,            3,    4},
    {10,           2,    4},
    {20,           2,    3},
    {30,           1,    3},
    {all_the_rest, 1,    2},
};

constexpr RankAward weekly_club_awards[] = {
    {1,            {{320005, 60}, {341017, 6}}},
    {2,            {{320005, 55}, {341017, 5}}},
    {3,            {{320005, 50}, {341017, 5}}},
    {10,           {{320005, 45}, {341017, 4}}},
    {20,           {{320005, 40}, {341017, 3}}},
    {30,           {{320005, 35}, {341017, 3}}},
    {all_the_rest, {{320005, 30}, {341017, 2}}},
};

// The bands differ from the club's after rank 10. The rows 50 and 100 give the same, so ranks 31
// to 100 earn alike.
constexpr RankAward weekly_person_awards[] = {
    {1,            {{320005, 100}, {400201, 2}, {40210, 5}}},
    {2,            {{320005,  90}, {400201, 2}, {40210, 4}}},
    {3,            {{320005,  80}, {400201, 2}, {40210, 3}}},
    {10,           {{320005,  70}, {400201, 2}, {40210, 2}}},
    {30,           {{320005,  60}, {400201, 2}, {40210, 1}}},
    {50,           {{320005,  50}, {400201, 2}}},
    {100,          {{320005,  50}, {400201, 2}}},
    {all_the_rest, {{320005,  40}, {400201, 2}}},
};
// clang-format on

Value rank_award(const RankAward& band) {
    return record({{"rank", band.rank}, {"items", count_map(band.items)}});
}

// `count` chooses the column: with `&FestivalAward::club`, the row of 10 becomes a temporary
// `RankAward` of rank 10 and two of the prize, so the `rank_award` of the weekly boss builds these
// records too.
Value festival_ranking(int FestivalAward::*count) {
    return list_of(festival_awards, [&](const FestivalAward& band) {
        return rank_award({band.rank, {{festival_prize, band.*count}}});
    });
}

Value weekday_flags(std::initializer_list<int> days) {
    // Flags under the keys 0 to 6, as the number of times a day is listed: {3, 6} gives 1 at 3 and
    // 6 and 0 elsewhere. A day listed twice would give 2.
    return ladder(0, 6, [&](int day) { return std::count(days.begin(), days.end(), day); });
}

Value clock_time(int hour, int minute) {
    return record({{"h", hour}, {"m", minute}});
}

// Both bosses stand at the same place.
Value field_boss(Fields fields) {
    const Value boss = record(
        {{"bosstype", "yewai"}, {"icon", "icon_maoxian_boss_01"}, {"marker", "marker_1"}, {"pos", list({"b5"})}});
    // The caller's fields go over the shared ones, so a boss can replace the icon or the place by
    // naming it.
    return with(boss, fields);
}

Value festival_boss() {
    // `display` names the prize with a count of 0; the amounts stand in the other three fields.
    const Value award = record({
        {"club", festival_ranking(&FestivalAward::club)},
        {"person", festival_ranking(&FestivalAward::person)},
        {"ko", count_map({{festival_prize, 5}})},  // the last hit
        {"display", count_map({{festival_prize, 0}})},
    });
    return field_boss({
        {"feast", "huodongboss"},
        {"hp", 50000000},
        {"coefficient", 40},
        {"peace", true},
        {"scale", 0.3},
        {"refreshdate", weekday_flags({0, 1, 2, 3, 4, 5, 6})},
        {"refreshtime", list({clock_time(15, 0), clock_time(22, 0)})},
        {"mailtitle", __("端午节BOSS")},
        {"maildesc", __("您参与端午节BOSS击杀，个人排行为%s，附件为您获得到的奖励")},
        {"killbossmailtitle", __("最后一击")},
        {"killbossmaildesc", __("您参与了端午节BOSS %s 的战斗，拿到最后一击奖励")},
        {"award", award},
    });
}

Value weekly_boss() {
    const Value award = record({
        {"club", list_of(weekly_club_awards, rank_award)},
        {"person", list_of(weekly_person_awards, rank_award)},
        {"ko", count_map({{320005, 100}, {400201, 2}, {40210, 5}, {"coin", 150000}})},
        {"display", count_map({{320005, 0}, {341017, 0}, {40210, 0}})},
    });
    // Comes on days 3 and 6 at 19:30. Unlike the festival boss it sets no `hp`, `coefficient` or
    // mail texts here.
    return field_boss({
        {"peace", false},
        {"scale", 0.5},
        {"refreshdate", weekday_flags({3, 6})},
        {"refreshtime", list({clock_time(19, 30)})},
        {"award", award},
    });
}

Value field_monsters() {
    const Value entries = keyed_by(monsters, &Monster::id, [](const Monster& monster) {
        return record({{"pos", markers(monster.pos)}});
    });
    // The bosses join the same map as the ordinary monsters, under ids outside 7001 to 7010; an id
    // in that range would take the place of a monster's entry.
    assign(entries, {{7011, festival_boss()}, {7100, weekly_boss()}});
    return entries;
}

// What both scenes share. `fields` is laid over it last, so a scene may override a default such as
// `reborntime` by naming it.
Value open_scene(Fields fields) {
    const Value scene = record({
        {"bornt1points", markers({{"a", 1, 5}})},
        {"chuansong", list()},  // teleport points
        {"reborntime", 20},
        {"rebornprice", 10},
        {"helpcharge", 50},
    });
    return with(scene, fields);
}

}  // namespace

Value field_map() {
    // `objects` keeps the order of `gatherables`, so a new kind belongs at the end of that table,
    // lest the ring quest's positions shift.
    const Value scene = open_scene({
        {"clsname", "YW"},
        {"sname", "yewai"},
        {"mcfg", record({{"s_id", "yewai_1"}})},
        {"bornt2points", markers({{"a", 6, 10}})},
        {"getresourcetime", 3},
        {"monsterssummoncd", 10},
        {"bosshptime", 60},
        {"objects", list_of(gatherables, markers)},
        // Provisional: the live `monster` map has further entries after boss 7100.
        {"monster", field_monsters()},
    });
    // A list of one scene, where `guild_territory` returns its record bare.
    return list({scene});
}

Value guild_territory() {
    const Value bonfire = record({
        {"mesh", list({"model_30067.msh", "model_30072.msh"})},  // unlit, lit
        {"at", list({"b9", "b18", "b36", "b27"})},
    });
    return open_scene({
        {"sname", "clubarea"},
        {"mcfg", record({{"s_id", "hd_gonghuilingdi"}})},
        {"mapid", "zd19"},
        {"fire", bonfire},
    });
}

}  // namespace sablecrest
