// The ice-and-fire battleground: its rules, its tutorial battle and its introduction, all keys of the constants.
#include "code/config/activity/scene.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// The weight is published in `divineprob`, the effect and text in `divines`. Both lists are made
// from the same array, so an entry's position is what ties them together.
struct Divination {
    int weight;
    Fields effect;
    Literal desc;
};

// The text panel of a tutorial step, and the points between which it slides.
struct Panel {
    Literal kind;
    // Two points, each as x and y: `right` moves from 2000 to 700 at a height of 152, `top` from
    // -300 to 100 at a fixed 368.
    int path[4];
};
constexpr Panel right = {"rmc", {2000, 152, 700, 152}};
constexpr Panel top = {"tmc", {368, -300, 368, 100}};

struct Step {
    // A reference, so it must name a panel that outlives the table, as the two constants above do.
    const Panel& panel;
    Fields cues;
    Literal desc;
};

struct Page {
    Literal desc;
    bool stop = false;
};

// clang-format off
constexpr Divination divinations[] = {
    // weight effect                      desc
    { 1, {{"buff", 1200}},                "全体15秒无敌！"},
    { 2, {{"buff", 1201}},                "全体攻击力暴增！"},
    { 3, {{"buff", 1202}},                "全体防御力暴增！"},
    { 4, {{"buff", 1204}},                "全体防御力暴跌！"},
    { 5, {{"buff", 1206}},                "全体攻击力暴跌！"},
    { 6, {{"mons", true}},                "召唤出一波地狱使者！"},
    { 7, {{"boss", true}},                "召唤出破坏神！"},
    { 8, {{"die", true}, {"time", 30}},   "全体暴毙！"},
    { 9, {{"win", true}},                 "水晶直接毁灭！"},
    {10, {{"goalhp", true}, {"v", 0.3}},  "水晶血量暴跌"},
};

// A step with `loopstart` is followed directly by one with `loopend`, three times over. Keep each
// pair together when adding or moving steps.
constexpr Step tutorial_steps[] = {
    {right, {},
     "战斗开始！目标是摧毁<font color=\"#20ff00\">敌方水晶塔</font>。同时占领冰、火两个据点，即可召唤破坏神。"},
    {top,   {{"loopstart", true}},
     "跟随箭头前往<font color=\"#20ff00\">火之据点</font>"},
    {right, {{"loopend", true}, {"moveCam", "r18"}},
     "队友已占领冰之据点。BOSS争夺进度达到<font color=\"#20ff00\">100%</font>即可召唤破坏神。"},
    {top,   {{"kind1", "lmc"}},
     "守住据点，等待<font color=\"#20ff00\">BOSS争夺进度</font>涨满"},
    {top,   {{"moveCam", "r20"}},
     "<font color=\"#20ff00\">破坏神</font>已被召唤！"},
    {right, {{"popMap", 6}},
     "击杀野怪，可以召唤<font color=\"#20ff00\">地狱使者</font>助战。"},
    {top,   {{"loopstart", true}},
     "跟随箭头前往<font color=\"#20ff00\">野怪点</font>"},
    {top,   {{"loopend", true}},
     "消灭<font color=\"#20ff00\">所有野怪</font>"},
    {right, {{"moveCam", "r19"}},
     "破坏神和地狱使者已经出动，跟随箭头进攻<font color=\"#20ff00\">敌方水晶塔</font>吧！"},
    {top,   {{"loopstart", true}},
     "前往<font color=\"#20ff00\">敌方水晶塔</font>"},
    {top,   {{"loopend", true}},
     "攻击<font color=\"#20ff00\">敌方水晶塔</font>"},
};

// The two pages with `stop` each end a run with a call to act: five pages lead to taking the
// stronghold, three to killing wild monsters. The 6 points of energy named in the seventh page
// repeat `divinen` in the rules, so the two have to change together.
constexpr Page introduction[] = {
    {"冰、火两队各有一座<font color=\"#20ff00\">水晶</font>，先摧毁对方水晶的一方获胜。"},
    {"你属于<font color=\"#20ff00\">火队</font>。敌方水晶塔的攻击很强，不要贸然靠近。"},
    {"战场上有冰、火两个<font color=\"#20ff00\">据点</font>，据点上人数更多的一方会推进BOSS争夺进度。"},
    {"进度达到100%时，将召唤<font color=\"#20ff00\">破坏神</font>进攻敌方水晶塔。"},
    {"现在就去占领<font color=\"#20ff00\">火之据点</font>吧！", true},
    {"战场各处分布着<font color=\"#20ff00\">野怪点</font>。"},
    {"每击杀一只野怪，可召唤一名地狱使者并获得1点<font color=\"#20ff00\">占卜能量</font>，6点能量可占卜一次。"},
    {"现在就去击杀<font color=\"#20ff00\">野怪</font>吧！", true},
};
// clang-format on

Value tower(int id, Literal marker, int hpmax) {
    // Used by the real battle and the tutorial, so `attrbasicrate` is common to both, while the
    // hit points differ: 35000 for the two real towers, 20000 for the tutorial's.
    return record({{"id", id}, {"marker", marker}, {"hpmax", hpmax}, {"attrbasicrate", 0.15}});
}

// The real battle and the tutorial differ only in the id they pass, so a change of marker or
// `hprate` here reaches both.
Value destroyer(int id) {
    return record({{"id", id}, {"marker", "r20"}, {"hprate", 4}});
}

Value wild_monsters() {
    const Value monsters = list();
    // The range includes both ends, so r7 to r16 gives ten monsters, one at each marker and all
    // with the same id.
    for (const Value& marker : markers({{"r", 7, 16}}).items())
        monsters.push(record({{"id", 55554}, {"marker", marker}}));
    return monsters;
}

Value divination_record(const Divination& divination) {
    // The effect's own keys lie beside `castid` and `desc` in one record, so an effect should not
    // use either name.
    return with(record(divination.effect), {{"castid", 1405}, {"desc", __(divination.desc)}});
}

// Times are seconds, but for the two potion cooldowns. Lists of two are by side.
Value rules() {
    // Days 2, 4 and 6 are the Tuesday, Thursday and Saturday that `tishi` tells the player, so
    // both change together. The close at hour 24 is the midnight that ends the same day. Lists by
    // side must agree in their order: the first side starts at r22 to r26 with its tower at r21,
    // the second at r1 to r5 with its tower at r6.
    return record({
        {"days", list({2, 4, 6})},
        {"opens", list({day_seconds(18)})},
        {"offs", list({day_seconds(24)})},
        {"tishi", __("冰火战场在周二、周四、周六开放。")},
        {"quota", 10},
        {"matcht", 60},
        {"joint", 10},
        {"connt", 30},
        {"stopprogresst", 40},

        {"playermarkers", list({markers({{"r", 22, 26}}), markers({{"r", 1, 5}})})},
        {"goals", list({tower(55550, "r21", 35000), tower(55551, "r6", 35000)})},
        {"boss", destroyer(55552)},
        {"smallboss", record({{"id", 55553}, {"marker", "r19"}, {"hpmax", 1000}})},
        {"smallbossms", list({markers({{"g", 52, 56}}), list({"g1", "g2", "g6", "g4", "g7"})})},
        {"mons", wild_monsters()},
        // Provisional: the markers between "g1" and "g56".
        {"buffmarkers", markers({{"g", 1, 19}, {"g", 38, 56}})},

        {"addmontime", 120},
        {"addsbtime", 120},
        {"bufft", 30},
        {"buff0", 5},
        {"buff9", 10},
        {"rebirthtime", 20},
        {"potioncd", 60000},
        {"mppotioncd", 20000},
        {"addhprate", 0.05},
        {"addmprate", 0.05},
        {"monhpmax", 1000},
        {"monattrbasicrate", 0.001},
        {"powerrate0", 0.01},
        {"powerrate9", 1000},

        {"itemid", 320000},
        {"winn", 4000},
        {"losen", 2000},
        {"itemn9", 8000},
        {"winaward", record()},
        {"loseaward", record()},

        {"divinen", 6},  // the energy that buys a divination
        {"divineside", 0.5},
        {"divineprob", list_of(divinations, [](const Divination& divination) { return divination.weight; })},
        {"divines", list_of(divinations, divination_record)},
    });
}

// The list of steps, with the scene beside it under names.
Value tutorial() {
    // Sounds are numbered by the order of the steps: the eleven steps get yindao600 to yindao610.
    // A step inserted in the middle shifts the sound of every later one.
    int voice = 600;
    const Value battle = list_of(tutorial_steps, [&](const Step& step) {
        const Value shown = record({
            {"kind", step.panel.kind},
            {"desc", __(step.desc)},
            {"sound", concat("yindao", voice++)},
            {"t", 800},
            {"pos", list_of(step.panel.path)},
        });
        // Cues are added to the step's own record, beside `kind`, `desc` and the rest. The cue
        // `kind1` is a key of its own and leaves `kind` in place.
        return with(shown, step.cues);
    });
    battle.set("boss", destroyer(55562));
    battle.set("smallboss", record({{"id", 55563}, {"marker", "r19"}, {"hprate", 0.5}}));
    // A single tower, at the marker that the first side's tower has in the real battle.
    battle.set("goals", list({tower(55560, "r21", 20000)}));
    // The item is the same one that `itemid` names in the rules.
    battle.set("got", count_map({{320000, 500}}));
    return battle;
}

Value page_record(const Page& page) {
    return record({{"desc", __(page.desc)}, {"stop", when(page.stop, true)}});
}

}  // namespace

void load_cfg_icefire() {
    // The keys are added to the shared constants and no global is published here, so CCC must
    // already be a table when this loader runs.
    const Value constants = CCC;
    constants.set("icefire", rules());
    // Provisional: the wording of `desc` in `icefire_learn` and `if_learn`.
    constants.set("icefire_learn", tutorial());
    constants.set("if_learn", list_of(introduction, page_record));
}

}  // namespace sablecrest
