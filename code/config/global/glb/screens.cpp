// CCC: camera placements, and the settings of the HUD, the screens and a few activities.
#include "code/config/global/glb/families.h"

namespace sablecrest::glb {
namespace {

// clang-format off
// Points are in the frame of the model that is shown.
struct Shot { int id; double looks_at[3]; double stands_at[3]; };

// Each id becomes a key of MISSION_CAMERA, so it may stand only once in this table. Both points
// keep x at 0, so the camera looks along y with no sideways angle; for id 19 it stands at y -160
// and looks up at a point 35 high.
constexpr Shot mission_shots[] = {
    // id looks at      stands at
    {19, {0,  0, 35}, {0, -160,  0}},
    {40, {0, 20,  0}, {0,  -55, 68.75}},
    {55, {0, 20,  0}, {0,  -55, 68.75}},
    {77, {0,  0, 50}, {0, -170, 30}},
    {72, {0,  0, 35}, {0, -110, 35}},
    {74, {0,  0, 20}, {0,  -70, 30}},
    {41, {0,  0, 25}, {0, -100, 35}},
};

// Both points of a row share one x, which shifts the view sideways without turning it. Id 47 moves
// both by -30 and puts the camera 90 back and 20 up from its target. Ids are separate from those
// of the mission table: 72 is in both, with different placements.
constexpr Shot pet_tower_shots[] = {
    // id  looks at         stands at
    {112, {  0,  -15,  3}, {  0,  -75, 15}},
    { 47, {-30,  -20, 10}, {-30, -110, 30}},
    { 12, {-40,  -15, 10}, {-40, -135, 30}},
    { 72, {-40,  -15, 10}, {-40, -135, 30}},
    { 11, {-25,  -35,  5}, {-25, -105, 15}},
    { 24, {-55,  -15,  0}, {-55, -200, 40}},
    { 15, {-40,  -20, 10}, {-40, -125, 30}},
    { 40, {-60,  -20, 10}, {-60, -195, 30}},
    { 74, {-35,  -50, 30}, {-35, -125, 50}},
    { 46, {-55, -100, 30}, {-55, -175, 50}},
    { 75, {-50, -100, 30}, {-50, -155, 50}},
    { 73, {-55, -100, 30}, {-55, -175, 50}},
    { 71, {-55, -100, 30}, {-55, -175, 50}},
    { 28, {-25,  -35, 15}, {-25, -105, 35}},
    { 18, {-35,  -35, 15}, {-35, -105, 35}},
    { 43, {-35,  -35, 15}, {-35, -105, 35}},
    { 50, {-25,  -15,  0}, {-25,  -85, 20}},
};

// Overrides the group state in which a top button is laid out: false is collapsed, -1 either.
constexpr Fields button_states = {
    {"jcjl", false}, {"sdcj", false}, {"xffhl", false}, {"zshg", false}, {"zczy", -1}, {"zsj", -1},
};

// The keys jump from abc9 to abc13, so a reader that counts upwards finds no entry for abc10,
// abc11 or abc12.
constexpr Fields city_numbers = {
    {"abc1", 35}, {"abc2", 45}, {"abc3", 45}, {"abc4", 40}, {"abc5", 35},
    {"abc6", 40}, {"abc7", 25}, {"abc8", 15}, {"abc9", 10}, {"abc13", 45},
};

constexpr Cells features_left_out_on_apple = {
    "altarofwar", "auction", "bsqh", "bszj", "chenghao", "chengjiu", "chgjob", "cjkc", "clubpower", "cwmht", "dacan",
    "darklink", "darksuit", "dfw", "djl", "equiptalent", "feixingshop", "flylearn", "flywing", "flywingjx", "flyyg",
    "fumo", "fumoqh", "fxl", "gfcs", "gh", "gongxun", "guojiabaozang", "holy", "holycl", "holyjj", "horse",
    "horseshop", "huanyu", "hunjie", "hyzj", "hyzq", "hyzz", "jbkf", "jbsc", "jcfbfm", "jcfbpet", "jchd", "jfkl",
    "jiebai", "jiebaifuben", "jiehun", "jierishop", "jijin", "jinglianfazhen", "juling", "jyfb", "lchl", "lightbar",
    "lyhl", "mldtph", "mryl", "mybz", "newfeast", "nybz", "nyfs", "pet", "petjx", "petsawaken", "ph", "pwuhun",
    "qianghuajinjie", "qrl", "qrmb", "richang", "shangjin", "shenshi", "shopyongheng", "shouc", "sl", "smsd", "taluo",
    "trans", "tszl", "wabao2", "wingzy", "xyb", "xylp", "xyyy", "yjsd", "ylzc", "yssl", "yuanzheng", "zhekou",
    "zhushou", "zqph", "zyzh", "zzqh",
};

struct MonsterFile { Literal file; Cells activities; };

// An activity belongs in one row only: file_by_activity writes the rows in order, so a second
// mention would replace the file set by the first.
constexpr MonsterFile monster_files[] = {
    {"adven1", {"jcfb", "jiebaifuben", "relic", "shilian", "shouhu", "zzfb"}},
    {"adven2", {"clubfuben", "coin", "exp", "flywingtask", "grhy", "hymy", "hysy", "icefire", "kaipian"}},
    {"jssl",   {"fuben"}},
    {"jygq",   {"jingying"}},
};

// Only the listed keys exist. A value such as 45 has no entry of its own, so the reader has to
// settle on a neighbouring row, 40 with 30 or 50 with 60. The coefficients never fall as the keys
// rise.
constexpr Fields coefficient_by_threshold = {
    {1, 30}, {40, 30}, {50, 60}, {60, 70}, {70, 80}, {80, 120}, {85, 180}, {87, 240}, {90, 360}, {92, 600}, {95, 1000},
    {98, 2000}, {100, 6000},
};

constexpr int timed_kills[] = {7100, 6125, 6130, 6135, 6140, 5101, 5102, 5103, 5104, 5105, 5106};
// clang-format on

Value placement(const Shot& shot) {
    // Only the order tells the two points apart: the target comes first, the camera second. Id 19
    // becomes {{0, 0, 35}, {0, -160, 0}}.
    return list({list_of(shot.looks_at), list_of(shot.stands_at)});
}

// Turns monster_files round, from the activities of a file to the file of an activity, so that
// "coin" and "icefire" both lead to "adven2".
Value file_by_activity() {
    const Value files = Value::table();
    for (const auto& [file, activities] : monster_files) {
        for (const ValueView activity : activities) files.set(activity, file);
    }
    return files;
}

// The marker names are built from the number, so 4 gives "e4". The two buff ids are the ends of
// the run that add_treasure_palace publishes as `cbdgbuff`.
Value guild_battle_buffs() {
    return record({
        {"buff0", 9},
        {"buff9", 9},
        {"buffid0", 8100},
        {"buffid9", 8112},
        {"bufft", 30},
        {"buffmarkers", ladder(1, 9, [](int number) { return concat("e", number); })},
    });
}

Value kill_time_parameters() {
    // One record serves all eleven ids, so a change here reaches every one of them. An id that
    // needs other numbers needs a record of its own.
    const Value parameters = record({{"killtime", 60}, {"timerate", 1}, {"zsbase", 2}, {"zsmax", 10}});
    const Value by_id = Value::table();
    for (const int id : timed_kills) by_id.set(id, parameters);
    return by_id;
}

}  // namespace

void add_screens(ValueView constants) {
    constants.set("MISSION_CAMERA", keyed_by(mission_shots, &Shot::id, placement));
    constants.set("CWMHT_CAMERA", keyed_by(pet_tower_shots, &Shot::id, placement));
    constants.set("city_icon_hide", set_of({"fyjc", "ganen", "longchaofd", "mjj", "xiarikh"}));
    constants.set("city_icon_state", record(button_states));
    constants.set("citypo", record(city_numbers));
    // Differs from `citypo` only for abc1, which is 40 here and 35 there; abc6 is 40 in both.
    constants.set("firstcitypo", record({{"abc1", 40}, {"abc6", 40}}));
    constants.set("loadingbg", record({{"num", 9}, {"w", 1386}, {"h", 852}, {"appleno", 5}}));
    constants.set("apple_no_fun", set_of(features_left_out_on_apple));
    constants.set("monster_fcaty2file", file_by_activity());
    constants.set("clubten", guild_battle_buffs());
    constants.set("coefficient", record(coefficient_by_threshold));
    // Not the inverse of `coefficient`: this one is keyed by the ids in timed_kills and holds
    // records, while `coefficient` maps numbers to numbers.
    constants.set("id2coefficient", kill_time_parameters());
}

}  // namespace sablecrest::glb
