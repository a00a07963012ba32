// Stand-in: what the shared formulas and lookups read of towers, tarot, artifact, totem, spirits and stages.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr Global cfg_chapter{"cfg_chapter"};
constexpr Global cfg_flywing{"cfg_flywing"};

struct Tower {
    Literal levels;
    Literal milestones;
    Literal attribute;
    int per_level;
};

// clang-format off
constexpr Tower towers[] = {
    // levels           milestones                attribute        per level
    {"cfg_tower_jiagu", "TOWER_JIAGU_ADDITION",   "attbasicdef",   10},
    {"cfg_tower_level", "TOWER_SHENGJI_ADDITION", "hp",            100},
    {"cfg_tower_mohua", "TOWER_MOHUA_ADDITION",   "attelementdef", 10},
};
// clang-format on

constexpr int tower_levels = 20;

void publish_tower(const Tower& tower) {
    const auto bonus = [&](int level) { return record({{tower.attribute, tower.per_level * level}}); };
    publish(tower.levels, ladder(1, tower_levels, [&](int level) { return record({{"attr", bonus(level)}}); }));
    const Value milestones = Value::table();
    for (int level = 10; level <= tower_levels; level += 10) milestones.set(level, bonus(level / 2));
    publish(tower.milestones, milestones);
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

// The main-line stages of the chapters, and the final battles of the flying-wing challenges, which are in no chapter.
Value stages() {
    const Value stages = Value::table();
    for (const auto& [chapter_id, chapter] : cfg_chapter.get().pairs()) {
        for (const auto& [ordinal, id] : chapter["zhuxian"].pairs()) {
            stages.set(id, record({{"chapterid", chapter_id}, {"indexnum", ordinal}}));
        }
    }
    for (const Entry& tasks : cfg_flywing["task"].pairs()) {
        for (const Value& task : tasks.value.items()) {
            if (const Value battle = task["missionid"]) stages.set(battle, record());
        }
    }
    return stages;
}

}  // namespace

void load_growth() {
    for (const Tower& tower : towers) publish_tower(tower);
    publish("cfg_taluo", tarot_altar());
    LB.get().set("SHENQI", artifact());
    publish("cfg_totem", totem());
    publish("cfg_mission", stages());
    publish("cfg_shengling", record());
    publish("cfg_petzz", record({{"zzkq", list({30, 40, 50, 60})}}));
    publish("caty2sdata", record({{"shengling", "pshengling"},
                                  {"horse", "horses"},
                                  {"pet", "pets"},
                                  {"bianshen", "bianshen"},
                                  {"lightbar", "lightbar"},
                                  {"wing", "pnuyi"}}));
}

}  // namespace sablecrest
