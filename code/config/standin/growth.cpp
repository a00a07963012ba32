// Stand-in: what the shared formulas and lookups read of towers, tarot, artifact, totem, spirits and missions.
// Provisional: the levels of the three `cfg_tower_` tables with their `TOWER_` milestones, `cfg_taluo`, `LB.SHENQI` and
// `cfg_totem`; the empty `cfg_shengling`; `cfg_mission`, which holds each main-line stage's chapter and ordinal and an
// empty record for each of the 35 guild-dungeon missions and the three flying-wing final battles; `caty2sdata` and
// `cfg_petzz`.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

struct Tower {
    Global levels;
    Global milestones;
    Literal attribute;
    int per_level;
};

// clang-format off
constexpr Tower towers[] = {
    // levels           milestones                attribute        per level
    {cfg_tower_jiagu,   TOWER_JIAGU_ADDITION,     "attbasicdef",   10},
    {cfg_tower_level,   TOWER_SHENGJI_ADDITION,   "hp",            100},
    {cfg_tower_mohua,   TOWER_MOHUA_ADDITION,     "attelementdef", 10},
};
// clang-format on

constexpr int tower_levels = 20;

void publish_tower(const Tower& tower) {
    const auto bonus = [&](int level) { return record({{tower.attribute, tower.per_level * level}}); };
    tower.levels.publish(ladder(1, tower_levels, [&](int level) { return record({{"attr", bonus(level)}}); }));
    const Value milestones = Value::table();
    for (int level = 10; level <= tower_levels; level += 10) milestones.set(level, bonus(level / 2));
    tower.milestones.publish(milestones);
}

Value tarot_altar() {
    return record(
        {{"altarlevel", list({record({{"reward", list({1})}}), record({{"reward", list({1, 2})}})})},
         {"rewards", list({record({{"kind", "tili"}, {"num", 10}}), record({{"kind", "jbfb"}, {"num", 1}})})}});
}

Value artifact() {
    return record({{"xingqiu", list({record(), record({{"tequanid", 1}})})},
                   {"tequan", list({record({{"caty", "energy"}, {"energy", 20}})})}});
}

Value totem() {
    return record({{"whole", ladder(1, 3, [](int step) { return record({{"lv", 10 * step}, {"sp", 2 * step}}); })}});
}

constexpr int guild_dungeons = 7;
constexpr int missions_per_guild_dungeon = 5;
constexpr int flying_wing_finals[] = {12501, 12502, 12503};

// A main-line stage knows its chapter and its place there. The missions of the guild dungeons (mission j of dungeon i
// is 10000 + 10 (i + 2) + j) and the final battles of the flying-wing quests need no more than their ids.
Value missions() {
    const Value missions = Value::table();
    for (const auto& [chapter_id, chapter] : cfg_chapter.get().pairs()) {
        for (const auto& [ordinal, id] : chapter["zhuxian"].pairs()) {
            missions.set(id, record({{"chapterid", chapter_id}, {"indexnum", ordinal}}));
        }
    }
    const Value mission = record();
    for (int dungeon = 1; dungeon <= guild_dungeons; ++dungeon) {
        for (int number = 1; number <= missions_per_guild_dungeon; ++number) {
            missions.set(10000 + 10 * (dungeon + 2) + number, mission);
        }
    }
    for (const int id : flying_wing_finals) missions.set(id, mission);
    return missions;
}

}  // namespace

void load_growth() {
    for (const Tower& tower : towers) publish_tower(tower);
    cfg_taluo.publish(tarot_altar());
    LB.get().set("SHENQI", artifact());
    cfg_totem.publish(totem());
    cfg_mission.publish(missions());
    cfg_shengling.publish(record());
    cfg_petzz.publish(record({{"zzkq", list({30, 40, 50, 60})}}));
    caty2sdata.publish(record({{"shengling", "pshengling"},
                               {"horse", "horses"},
                               {"pet", "pets"},
                               {"bianshen", "bianshen"},
                               {"lightbar", "lightbar"},
                               {"wing", "pnuyi"}}));
}

}  // namespace sablecrest
