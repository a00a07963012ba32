// What a stage's boss says in its speech bubble, by stage id.
#include "code/config/builders.h"
#include "code/config/progress/cfg_chapter.h"

namespace sablecrest {
namespace {

constexpr int last_listed_chapter = 10;
constexpr int voiced_milliseconds = 3000;

struct Line {
    int stage;
    int hp;  // percent of the boss's health
    Literal talk;
    ValueView music = {};
};

// clang-format off
constexpr Line boss_lines[] = {
    // stage  hp  talk                                  music
    {   101, 100, "熔岩汹汹，浩浩荡荡，化骨为烟！",     "mov23"},
    {   102, 100, "圣光终会熄灭，唯有黑暗不朽！",       "mov24"},
    {   105, 100, "恐惧吧，在我无敌的烈刃之下！",       "mov25"},
    {   109, 100, "竟敢侵入我的领地，你这是自寻死路！"},
    {   109,  50, "黑暗必将笼罩整个世界！"},
    { 10101, 100, "有人类！给我杀！"},
    { 10202, 100, "好久没品尝鲜血的滋味了！"},
    { 10301, 100, "首领大人已经料到你们会来！给我杀！"},
    { 10303, 100, "连套装都没穿齐的家伙，也敢来送死？"},
    { 10401, 100, "让灼热的岩浆把你烧成灰烬吧！"},
    { 10501, 100, "见识一下本大爷的厉害！"},
    { 10601, 100, "圣光终会熄灭，唯有黑暗不朽！"},
    { 10701, 100, "有人类！给我杀！"},
    { 10802, 100, "好久没品尝鲜血的滋味了！"},
    { 10901, 100, "连套装都没穿齐的家伙，也敢来送死？"},
};
// clang-format on

}  // namespace

void load_cfg_bubble() {
    const Value bubbles = record();
    // Every position of these chapters has a list, even where a chest stands.
    for (int chapter = 1; chapter <= last_listed_chapter; ++chapter) {
        for (int id = stage_id(chapter, 1); id <= boss_stage(chapter); ++id) bubbles.set(id, list());
    }
    for (const Line& line : boss_lines) {
        if (!bubbles.has(line.stage)) bubbles.set(line.stage, list());
        bubbles[line.stage].push(record({{"hp", line.hp},
                                         {"talk", __(line.talk)},
                                         {"music", line.music},
                                         {"time", when(line.music.is_text(), voiced_milliseconds)}}));
    }
    publish("cfg_bubble", bubbles);
}

}  // namespace sablecrest
