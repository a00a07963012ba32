#include "code/config/wing/cfg_flywingskill.h"

#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/wing/materials.h"

namespace sablecrest {
namespace {

constexpr Global cfg_flywingskill{"cfg_flywingskill"};

constexpr int top_level = 50;

struct Job {
    Literal key;
    int digit;  // the first of its skill ids
    Literal element;
};
constexpr Job jobs[] = {{"flame", 1, "火焰"}, {"thunder", 2, "闪电"}, {"frozen", 3, "冰霜"}};

// The attribute that a milestone raises, named in its text by the attribute catalogue's label.
constexpr Literal life = "hpper";
constexpr Literal attack = "attbasicper";
constexpr Literal element = "attelementper";
constexpr Literal phydef = "phydefper";
constexpr Literal magdef = "magdefper";

struct Milestone {
    Literal stat;
    int raise;
    int figure;  // of the skill's improvement: percent of damage or seconds of cooldown; unused at the turn
};

struct Skill {
    int number;  // the last digit of its id
    int turn_level;
    Milestone milestones[10];
};

// clang-format off
// Provisional: the level records 10 to 50; the last one's `desc` is all zeros.
constexpr Skill skills[] = {
    //        levels 5, 30       10, 35             15, 40             20, 45             25, 50
    {6, 20, {{life,     1, 14}, {attack,   1, 14}, {phydef,   6,  1}, {element,  4,  0}, {magdef,  10, 18},
             {life,    12, 18}, {attack,   7,  1}, {phydef,  16, 20}, {element,  8, 22}, {magdef,  20, 24}}},
    {7, 30, {{attack,   1, 18}, {element,  1, 18}, {phydef,   6,  1}, {magdef,   8, 20}, {life,    10, 22},
             {attack,   6,  0}, {element,  7,  1}, {phydef,  16, 24}, {magdef,  16, 26}, {life,    20, 28}}},
    {8, 40, {{element,  1, 24}, {phydef,   2, 24}, {attack,   3,  1}, {magdef,   8, 26}, {life,    10, 28},
             {element,  6, 28}, {phydef,  14,  1}, {attack,   8,  0}, {magdef,  16, 32}, {life,    20, 34}}},
};

// level                        1   2   3   4   5    6    7    8    9   10
constexpr int first_stones[] = {6, 10, 16, 24, 60,  20,  32,  50,  80, 160};
constexpr int first_seals[] = {10, 20, 30, 50, 60, 100, 150, 205, 290, 380};
// clang-format on

// After level 10, each block of five levels takes the stones of levels 6 to 10 once more than the block before.
Value level_cost(int level) {
    const bool early = level <= 10;
    const int stones = early ? first_stones[level - 1] : first_stones[5 + (level - 1) % 5] * ((level - 1) / 5);
    const int seals = early ? first_seals[level - 1] : first_seals[9] + 90 * (level - 10);
    return record({{wing_material::soul_stone, stones}, {wing_material::divine_seal, seals}});
}

// The attack that the step from `level` adds. The step onto a milestone is a large one.
int attack_gain(int level) {
    if (level == top_level) return 0;
    const int block = level / 5;
    const int gain = 100 + 20 * block;
    return level % 5 == 4 ? gain * (150 + 15 * block) / 100 : gain;
}

Value level_list() {
    AttrTotal total;
    total.add({{"attbasic", 400}, {"attelement", 400}, {"hp", 10000}, {"phydef", 300}, {"magdef", 300}});
    return ladder(1, top_level, [&](int level) {
        const int gain = attack_gain(level);
        const int defence = gain * 4 / 5;
        const Fields gains = {
            {"attbasic", gain}, {"attelement", gain}, {"hp", 20 * gain}, {"phydef", defence}, {"magdef", defence}};
        Value row = record({{"attr", total.map()}, {"cost", level_cost(level)}, {"desc", record(gains)}});
        total.add(gains);
        return row;
    });
}

std::string improvement(const Job& job, const Skill& skill, int level) {
    if (level == skill.turn_level) return "技能特效改变";
    if (level % 20 == 5) return "技能物理伤害+%s%%";
    if (level % 20 == 15) return "技能冷却时间-%s秒";
    return concat("技能", job.element, "伤害+%s%%");
}

Value milestones_of(const Job& job, const Skill& skill) {
    Milestones milestones;
    int level = 0;
    for (const auto& [stat, raise, figure] : skill.milestones) {
        level += 5;
        const Value pattern = __(concat(attr_label(stat), "+%s%%，", improvement(job, skill, level)));
        milestones.add(level, {{stat, raise}}, format(pattern, raise, figure));
    }
    return milestones.table();
}

Value skills_of(const Job& job, ValueView levels) {
    Value by_id = Value::table();
    for (const Skill& skill : skills) {
        const int id = 1000 * job.digit + skill.number;
        by_id.set(id, record({
                          {"lvlist", levels},
                          {"addtion", milestones_of(job, skill)},  // spelt so by the screens and the servers
                          {"turnskill", record({{"id", 100 * id + 1}, {"limitlv", skill.turn_level}})},
                      }));
    }
    return by_id;
}

}  // namespace

void load_cfg_flywingskill() {
    const Value levels = level_list();
    cfg_flywingskill.publish(keyed_by(jobs, &Job::key, [&](const Job& job) { return skills_of(job, levels); }));
}

int acting_flying_skill(ValueView job, int skill_id, int level) {
    const Value turn = cfg_flywingskill[job][skill_id]["turnskill"];
    return turn && level >= turn["limitlv"].number() ? static_cast<int>(turn["id"].integer()) : skill_id;
}

}  // namespace sablecrest
