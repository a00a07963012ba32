// The chapters of the main story, with their chests (baoxiang) and their elite (jingying) stages.
#include "code/config/progress/cfg_chapter.h"

#include <vector>

#include "code/config/builders.h"
#include "code/config/equip/equipment.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// A path of 15 has chests at 4, 8 and 12, and the 9 of chapter 1 has them at 4 and 8. Neither
// length is a multiple of four, so the last position stays a stage, as the boss needs.
constexpr int chest_gap = 4;  // a chest stands at every fourth position

struct Chest {
    int stones;
    int coin;
    int premium;  // diamonds in a chapter's last chest, `liquan` in the others
};

// mubiao: goal. A chapter that grades its goals grades them as its stages, but for its own.
struct Goals {
    bool graded = false;
    // Stage ids with the grade that replaces the one from `colours`. Chapter 1 gives 101 a 2 and
    // 107 a 1, where `colours` has 1 and 2.
    Fields own = {};
};

struct Chapter {
    Literal ordinal;
    Literal place;
    // One entry for each chest on the path, in path order: two for chapter 1, three for the
    // others. `chests` takes its count from here and not from the path, so the two must agree.
    std::initializer_list<Chest> chests;
    Goals goals = {};
};

// clang-format off
constexpr Chapter chapters[chapter_count] = {
    // ordinal   place       chests: stones, coin, premium                    goals
    {"第一章",   "苦难熔炉", {{ 0,  5000,  15}, { 0, 19000,  20}},                   {true, {{101, 2}, {107, 1}}}},
    {"第二章",   "死亡之源", {{ 5,  5000,  20}, {15, 19000,  40}, {25, 15000,  35}}, {true}},
    {"第三章",   "冰冻苔原", {{ 5,  5000,  30}, {10, 19000,  45}, {15, 15000,  40}}, {true}},
    {"第四章",   "恶魔城堡", {{10, 19000,  30}, {20, 15000,  50}, {30, 20000,  45}}},
    {"第五章",   "古代通道", {{10, 19000,  45}, {20, 15000,  60}, {30, 20000,  50}}},
    {"第六章",   "冰河路径", {{15, 15000,  50}, {25, 20000,  70}, {35, 25000,  55}}},
    {"第七章",   "火焰之河", {{15, 15000,  60}, {25, 20000,  75}, {35, 25000,  60}}},
    {"第八章",   "远古之路", {{20, 20000,  65}, {30, 25000,  80}, {40, 30000,  65}}},
    {"第九章",   "遗忘之塔", {{20, 20000,  75}, {30, 25000,  90}, {40, 30000,  70}}},
    {"第十章",   "炼狱魔窟", {{25, 25000,  80}, {35, 35000,  95}, {45, 45000,  75}}},
    {"第十一章", "光阴裂隙", {{25, 30000,  85}, {35, 40000, 100}, {45, 50000,  80}}, {true}},
    {"第十二章", "幽魂巢穴", {{30, 35000,  90}, {40, 45000, 105}, {50, 55000,  85}}, {true}},
    {"第十三章", "魔导之地", {{30, 40000,  95}, {40, 50000, 110}, {50, 60000,  90}}},
    {"第十四章", "诅咒墓园", {{35, 45000, 100}, {45, 55000, 115}, {55, 65000,  95}}},
    {"第十五章", "光逝山脉", {{35, 50000, 100}, {45, 60000, 120}, {55, 70000, 100}}},
    {"第十六章", "火蔓之地", {{40, 50000, 100}, {50, 60000, 120}, {60, 70000, 100}}},
    {"第十七章", "幽灵之地", {{40, 50000, 110}, {50, 60000, 130}, {60, 70000, 110}}},
    {"第十八章", "罪恶之城", {{45, 60000, 110}, {55, 70000, 130}, {65, 80000, 110}}},
    {"第十九章", "黑暗领地", {{45, 60000, 120}, {55, 70000, 140}, {65, 80000, 120}}},
    {"第二十章", "圣城郊外", {{50, 60000, 120}, {60, 70000, 140}, {70, 80000, 120}}},
};
// clang-format on

const Chapter& chapter_row(int chapter) {
    // Chapters count from 1 and the array from 0. Chapter 0 or 21 is refused here, before the
    // index is formed, and so for the public lookups too.
    require(chapter >= 1 && chapter <= chapter_count, "no such chapter");
    return chapters[chapter - 1];
}

// There are four maps. Chapter 1 has its own and the later chapters take the others in turn.
int map_of(int chapter) {
    // Chapters 2, 3 and 4 give maps 2, 3 and 4, then chapter 5 starts again: (5 - 2) % 3 + 2 = 2.
    return chapter == 1 ? 1 : (chapter - 2) % 3 + 2;
}

// Markers are numbered by map, so chapters on one map share them. In chapter 5, on map 2, position
// 1 is "201" and position 14 is "214", but the boss at 15 is "s201".
std::string marker(int chapter, int position) {
    const int first = 100 * map_of(chapter) + 1;
    return position == path_length(chapter) ? concat("s", first) : concat(first + position - 1);
}

std::vector<int> stage_positions(int chapter) {
    std::vector<int> positions;
    for (int position = 1; position <= path_length(chapter); ++position) {
        if (position % chest_gap != 0) positions.push_back(position);
    }
    return positions;
}

// The inverse of `marker`, chests included. The "s" keeps the boss's key apart from that of
// position 1, which has the same number.
Value positions_by_marker(int chapter) {
    Value positions = record();
    for (int position = 1; position <= path_length(chapter); ++position)
        positions.set(marker(chapter, position), position);
    return positions;
}

// The stages that open a chest stand out, and so does the boss.
Value colours(int chapter) {
    Value grades = record();
    for (const int position : stage_positions(chapter)) {
        // Position 15 already passes the first test, as 16 is a multiple of four. The second test
        // is there for chapter 1, whose path ends at 9.
        const bool stands_out = (position + 1) % chest_gap == 0 || position == path_length(chapter);
        grades.set(stage_id(chapter, position), stands_out ? 2 : 1);
    }
    return grades;
}

Value goal_grades(int chapter, ValueView colours) {
    const Goals& goals = chapter_row(chapter).goals;
    return when(goals.graded, with(colours, goals.own));
}

Value chests(int chapter) {
    const auto rows = chapter_row(chapter).chests;
    const int count = static_cast<int>(rows.size());
    return ladder(1, count, [&](int number) {
        const Chest& chest = std::data(rows)[number - 1];
        // Chest 2 stands at position 8 and depends on the stage at 7, so in chapter 3 its
        // condition names stage 307.
        const int follows = chest_gap * number - 1;
        return record({
            {"marker", marker(chapter, follows + 1)},
            {"items", record({{refinement_stone, when(chest.stones > 0, chest.stones)},
                              {"coin", chest.coin},
                              {number == count ? Literal("diamond") : Literal("liquan"), chest.premium}})},
            {"con", record({{"i", follows}, {"id", stage_id(chapter, follows)}, {"num", 1}})},
        });
    });
}

Value star_awards(int chapter) {
    // The last threshold is three for each stage: 21 for the seven stages of chapter 1, and 36 for
    // the twelve of a later chapter, where the steps are 12, 24 and 36.
    constexpr int first_chapter_stars[] = {6, 12, 21};
    return ladder(1, 3, [&](int award) {
        // The award groups are keyed by the same `star_award_id`, which is how the two tables
        // meet: chapter 7's second award is 700 + 2 * 15 = 730.
        return record({{"starnum", chapter == 1 ? first_chapter_stars[award - 1] : 12 * award},
                       {"awardid", star_award_id(chapter, award)}});
    });
}

Value chapter_record(int chapter) {
    const int map = map_of(chapter);
    const bool wide_view = map == 1 || map == 4;
    // `zhuxian` and `zhuxian_markers` are both built from this list, so entry k of each means the
    // same stage.
    const std::vector<int> stages = stage_positions(chapter);
    const Value grades = colours(chapter);
    return record({
        {"name", __(concat(chapter_ordinal(chapter), "·", chapter_place(chapter)))},
        {"scene_name", concat(51666665 + map, ".sen")},
        {"lightmap", concat("daditu_chapter_", map, "_")},
        {"fov", wide_view ? 22 : 16},
        {"zoom_limit", wide_view ? 300 : 400},
        {"node_scale", 0.7},
        {"boss_node_scale", 0.5},
        {"other_node_scale", 0.9},
        {"zhuxian", list_of(stages, [&](int position) { return stage_id(chapter, position); })},
        {"zhuxian_markers", list_of(stages, [&](int position) { return marker(chapter, position); })},
        {"index_list", positions_by_marker(chapter)},
        {"color", grades},
        {"mubiao", goal_grades(chapter, grades)},
        {"baoxiang", chests(chapter)},
        {"star_award", star_awards(chapter)},
    });
}

// An elite stage's id is "111" written before the id of the stage that it belongs to.
Value elite_record(int chapter) {
    // Chapter 1's path ends at 9, so it needs five positions of its own. Both lists avoid the
    // multiples of four, where a chest stands and no stage.
    constexpr int first_chapter_positions[] = {1, 3, 5, 7, 9};
    constexpr int positions[] = {1, 3, 7, 11, 15};
    const auto elite_stage = [&](int number) {
        const int stage = stage_id(chapter, (chapter == 1 ? first_chapter_positions : positions)[number - 1]);
        // The offset depends on the length of the stage id: 103 becomes 111000 + 103 = 111103, and
        // 1207 becomes 1110000 + 1207 = 1111207.
        return record(
            {{"missionid", 111 * (stage < 1000 ? 1000 : 10000) + stage}, {"name", __(concat("精英关卡", number))}});
    };
    return record(
        {{"missname", __(concat(chapter_ordinal(chapter), "·精英关卡"))}, {"miss", ladder(1, 5, elite_stage)}});
}

}  // namespace

Literal chapter_ordinal(int chapter) {
    return chapter_row(chapter).ordinal;
}

Literal chapter_place(int chapter) {
    return chapter_row(chapter).place;
}

void load_cfg_chapter() {
    cfg_chapter.publish(ladder(1, chapter_count, chapter_record));
    cfg_jingying.publish(ladder(1, chapter_count, elite_record));
    JINGYING_TIMES.publish(1);
    publish("JINGYING_COST", 0);
    publish("JINGYING_TIMES_PRICE", list({50, 100, 100, 200, 200, 400, 400, 800, 800}));
    // The entries begin at 1, so VIP level 0 reads the first. Each equals its index: level 0 gets
    // 1 and level 15 gets 16.
    publish("JINGYING_VIP_BUY_TIMES", ladder(1, 16, [](int vip_plus_one) { return vip_plus_one; }));
}

}  // namespace sablecrest
