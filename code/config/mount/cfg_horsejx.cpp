/*
 * Computes the awakening tables for mounts of quality 6 and 7 by formula, publishes them and reads
 * them back. Each level has a cost, points and attributes, and every tenth level a stage bonus.
 * The points of all the player's mounts are summed into one score, which selects the resonance.
 * That sum takes each mount's quality from cfg_horse, so both tables must be published before it
 * is asked for.
 */
#include "code/config/mount/cfg_horsejx.h"

#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/mount/cfg_horse.h"

namespace sablecrest {
namespace {

// Provisional: `levelup` of levels 15 to 100 of quality 6, and all of quality 7 (twice quality 6).
constexpr int top_level = 100;
constexpr int material_item = 400102;

// Quality 7 costs and gives twice what quality 6 does.
int scale_of(int quality) {
    return quality - 5;
}

// The cost climbs through each run of five levels. Every ten levels it climbs faster and the material gives more.
Value steps(int quality) {
    const int scale = scale_of(quality);
    // Carried from one level to the next, so the attributes are totals up to a level while cost
    // and points belong to the single step. This relies on the ladder calling its function in
    // ascending order.
    int hp = 0;
    return ladder(1, top_level, [&](int level) {
        const int tens = (level - 1) / 10;
        // At quality 6, levels 1 to 5 cost 2, 4, 6, 8 and 10, level 6 drops back to 2 and level 11
        // starts at 3. Level 1 thus gives 2 * 3200 = 6400 hp, from which attack is 53 and defence
        // 107.
        const int count = scale * (2 + tens) * ((level - 1) % 5 + 1);
        hp += count * (3200 + 320 * tens);
        const auto attack = divide_half_up(hp, 120);
        const auto defence = divide_half_up(hp, 60);
        return record({
            {"addjxgm", scale * 2 * ((level - 1) / 5 + 1)},
            {"cost", count_map({{material_item, count}})},
            {"attr",
             record(
                 {{"hp", hp}, {"attbasic", attack}, {"attelement", attack}, {"phydef", defence}, {"magdef", defence}})},
        });
    });
}

Value stage_bonuses(int quality) {
    Milestones bonuses;
    for (int level = 10; level <= top_level; level += 10) {
        // Quality 6 gains 1 at level 10 and 10 at level 100; quality 7 gains 2 and 20.
        const int gain = scale_of(quality) * level / 10;
        bonuses.add(level, {{"phydefper", gain}, {"magdefper", gain}},
                    format(__("物理防御+%s%%，魔法防御+%s%%"), gain, gain));
    }
    return bonuses.table();
}

// Eight cycles of five levels: all attributes, then each of four reductions.
Value resonance_levels() {
    constexpr int all_attribute_gains[] = {10, 20, 30, 40, 45, 50, 55, 60};
    Milestones resonance;
    int level = 0;
    // The order of the calls sets each level's number and threshold. The text shows only the first
    // gain, so all gains passed together must be equal.
    const auto add = [&](Fields gains, std::string_view text) {
        ++level;
        // The two branches meet at level 20 with 10000 points; level 21 needs 11000 and level 40
        // needs 30000.
        const int points = level <= 20 ? 500 * level : 10000 + 1000 * (level - 20);
        resonance.add(points, gains, format(__(text), gains.begin()->value)).set("lv", level);
    };
    // A reduction is named by the attribute catalogue's long or short label.
    const auto add_reduction = [&](Literal key, Literal (*label)(std::string_view), int gain) {
        add({{key, gain}}, concat(label(key), "+%s%%"));
    };
    int reduction = 0;
    for (const int all : all_attribute_gains) {
        reduction += 10;
        add({{"attbasicper", all}, {"attelementper", all}, {"hpper", all}, {"magdefper", all}, {"phydefper", all}},
            "全属性+%s%%");
        add({{"alldownp", reduction}}, "伤害减免+%s%%");
        add_reduction("anticriticalage", attr_label, reduction);
        add_reduction("jnalldownp", attr_label, reduction);
        add_reduction("zuizhongalldownp", attr_short_label, reduction);
    }
    return resonance.table();
}

}  // namespace

void load_cfg_horsejx() {
    cfg_horsejx.publish(record({
        {"levelup", ladder(6, 7, steps)},
        {"addition", ladder(6, 7, stage_bonuses)},
        {"jxgm_addition", resonance_levels()},
        {"jxgm_desc", __("坐骑觉醒将获得觉醒积分，所有坐骑觉醒积分总和达到指定数值可激活觉醒共鸣，获得属性加成！")},
    }));
}

Value next_awakening_step(int quality, int level) {
    // Level 0 reads the first step; at level 100 there is no further record.
    return cfg_horsejx["levelup"][quality][level + 1];
}

Value awakening_attributes(int quality, int level) {
    // The record already holds the total, so the attributes of earlier levels must not be added to
    // it.
    return cfg_horsejx["levelup"][quality][level]["attr"];
}

Value awakening_stage_bonus(int quality, int level) {
    return milestone_in_force(cfg_horsejx["addition"][quality], level);
}

int awakening_points(int quality, int level) {
    const Value all_steps = cfg_horsejx["levelup"][quality];
    std::int64_t points = 0;
    // Points are stored per step and have to be summed: quality 6 at level 6 has 5 * 2 + 4 = 14.
    // The table's length caps the loop, so a level beyond it adds nothing.
    for (int step = 1; step <= level && step <= all_steps.length(); ++step)
        points += all_steps[step]["addjxgm"].integer();
    return static_cast<int>(points);
}

Value awakening_resonance(ValueView levels) {
    int points = 0;
    for (const auto& [id, level] : levels.pairs()) {
        // An id without a mount record gets quality 0, which has no steps and so adds no points.
        const auto quality = cfg_horse["info"][id]["pinzhi"].integer_or(0);
        points += awakening_points(static_cast<int>(quality), static_cast<int>(level.integer_or(0)));
    }
    return milestone_in_force(cfg_horsejx["jxgm_addition"], points);
}

}  // namespace sablecrest
