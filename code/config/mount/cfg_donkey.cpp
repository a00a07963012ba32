/*
 * Builds and publishes the table of war mounts, then answers from it what a mount costs to raise
 * and which attributes it gives. Each mount takes its growth from one of two breeds, and
 * `load_cfg_donkey` works out all its stars, levels, talents and command tiers in advance. The
 * functions after it read the published table, so the load has to come first. `command_stage`
 * links them to the commanded mounts: the lowest stage picks the share of attributes that is
 * inherited and limits the battle effect. `war_mount_bonus` adds that share to what the war mount
 * has by itself.
 */
#include "code/config/mount/cfg_donkey.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/mount/cfg_horse.h"
#include "code/config/mount/mount_effects.h"
#include "code/config/mount/mount_names.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// Sizes the arrays by star. A higher number without more entries in them would leave zeros at the
// new stars.
constexpr int top_star = 25;
// Provisional: levels 15 to 100, and the flavour sentence that opens each star talent's `desc`.
constexpr int top_level = 100;
// The stages of command: each has one inherited percentage and one battle effect.
constexpr int tiers = 10;
constexpr int level_item = 300010;

// Of the first level's attributes, per mille. In whole numbers, since several are rounded down.
int level_growth(int level) {
    // Level 2 is 1251 and level 100 is 25849, so the growth is linear and does not compound.
    return 1000 + 251 * (level - 1);
}

// The attack is two thirds of the element value, rounded down to a multiple of 20: level 1 has
// 40000, then 26666, then 26660. The multiplication must come first, as 2 / 3 in whole numbers is
// 0.
Value guardian_level_bonus(int level) {
    const int element = 40 * level_growth(level);
    return record({
        {"attbasic", element * 2 / 3 / 20 * 20},
        {"attelement", element},
        {"hp", 15 * element},
        {"magdef", element * 3 / 4},
        {"phydef", element * 3 / 4},
    });
}

// Two values move in steps. At level 2 "anticriticalage" is 37 rounded down to 35, and
// "criticalage" is 26 rounded to 30, where it stays at level 3.
Value striker_level_bonus(int level) {
    const int attack = 60 * level_growth(level);
    return record({
        {"anticriticalage", 30 * level_growth(level) / 1000 / 5 * 5},
        {"attbasic", attack},
        {"critical", attack / 2},
        {"criticalage", 10 * divide_half_up(20 + 6 * (level - 1), 10)},
        {"hp", 15 * attack},
    });
}

using ByStar = std::array<int, top_star>;
using ByTier = std::array<int, tiers>;

// The war mounts of one quality grow alike.
struct Breed {
    Literal effect;
    // The highest level that a mount may reach at each star.
    ByStar level_cap;
    ByStar attack;
    ByStar life;
    // Both keys get the same value, from `damage_percent`.
    Literal damage_keys[2];
    int damage_per_star;
    Literal talent;
    Literal talent_flavour;
    // One for each entry of `talent_stars`.
    Literal talent_icons[4];
    Value (*level_bonus)(int level);
    // Chosen by the lowest stage of the commanded mounts, not by the war mount's star. Above 100
    // the rider gets more than those mounts give themselves.
    ByTier inherited_percent;
    // Takes the life percentage first and the seconds second, the order in which `effect_line`
    // passes them.
    Literal effect_line;
    WarEffectTiers effect_tiers;
};

// clang-format off
constexpr Breed guardian = {
    .effect = "zhanqi_leijingling",
    .level_cap =    { 50,  70,  75,  80,  80,  85,  85,  90,  90,  95,  95, 100, 100,
                     100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    .attack =       { 24,  30,  36,  42,  48,  54,  60,  66,  75,  81,  87,  93,  99,
                     105, 111, 117, 123, 129, 135, 144, 150, 156, 162, 168, 174},
    .life =         { 30,  36,  45,  51,  60,  66,  75,  81,  90,  96, 105, 111, 120,
                     126, 135, 141, 150, 156, 165, 171, 180, 186, 195, 201, 210},
    .damage_keys = {"jnalldownp", "jnallupp"},
    .damage_per_star = 2,
    .talent = "神力",
    .talent_flavour = "战骑体内沉睡的神力被唤醒，与骑手共享。",
    .talent_icons = {"tianfu_sz_1", "tianfu_sz_2", "tianfu_sz_3", "tianfu_sz_18"},
    .level_bonus = guardian_level_bonus,
    .inherited_percent = {20, 50, 80, 110, 140, 170, 200, 230, 260, 300},
    .effect_line = "生命50%%以下，被技能攻击恢复%s%%生命并无敌%s秒",
    .effect_tiers = war_guard_tiers,
};

constexpr Breed striker = {
    .effect = "zhanqi_bingjingling",
    .level_cap =    { 50,  70,  70,  70,  70,  80,  80,  80,  80,  80,  90,  90,  90,
                      90,  90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    .attack =       { 36,  46,  56,  64,  74,  84,  92, 102, 112, 122, 130, 140, 150,
                     158, 168, 178, 188, 196, 206, 216, 224, 234, 244, 252, 262},
    .life =         { 44,  56,  66,  78,  90, 100, 112, 124, 134, 146, 156, 168, 180,
                     190, 202, 214, 224, 236, 248, 258, 270, 282, 292, 304, 316},
    .damage_keys = {"zuizhongalldownp", "zuizhongallupp"},
    .damage_per_star = 3,
    .talent = "命运之力",
    .talent_flavour = "战骑与骑手的命运相连，彼此的力量一同增长。",
    .talent_icons = {"tianfu_sz_10", "tianfu_sz_11", "tianfu_sz_12", "tianfu_sz_13"},
    .level_bonus = striker_level_bonus,
    .inherited_percent = {50, 70, 100, 130, 170, 210, 250, 300, 350, 400},
    .effect_line = "攻击时有50%%概率造成敌人%s%%当前生命值的伤害,%s秒可以触发一次",
    .effect_tiers = war_strike_tiers,
};

// The fragments that the step from each star to the next costs.
constexpr ByStar star_costs = {
     25,  50,  75, 100,    40,  60,  85, 120,    50,  75, 110, 155,
     65,  95, 140, 200,    80, 120, 180, 260,   100, 155, 230, 335,    0,
};
// clang-format on

constexpr int talent_stars[] = {1, 6, 11, 16};
// Runs parallel to `talent_stars`: the talent of star 11 is the third and gives 5.
constexpr int talent_percents[] = {1, 3, 5, 10};
// The star that each tier needs. It must rise, since `battle_effect_tier` keeps the last tier that
// fits.
constexpr ByTier effect_stars = {1, 3, 5, 8, 11, 14, 17, 20, 23, 25};

const Breed& breed_of(const Mount& mount) {
    return guards(mount) ? guardian : striker;
}

// Star 1 already counts as four steps: a guardian has 8 there and 56 at star 25, a striker 12 and
// 84.
int damage_percent(const Breed& breed, int star) {
    return breed.damage_per_star * (star + 3);
}

// The record of a star holds the cost of leaving it, so star 1 has the 25 fragments that lead to
// star 2.
Value star_record(const Breed& breed, int fragment, int star) {
    const Value attr = record({{"attbasicper", breed.attack[star - 1]}, {"hpper", breed.life[star - 1]}});
    for (const Literal key : breed.damage_keys) attr.set(key, damage_percent(breed, star));
    return record({
        {"max_level", breed.level_cap[star - 1]},
        {"cost", count_map({{fragment, star_costs[star - 1]}})},
        {"attr", attr},
    });
}

std::string talent_bonus_text(int grade) {
    return format("全属性+%s%%", talent_percents[grade]);
}

Value star_talents(const Breed& breed) {
    Value talents = Value::table();
    for (int grade = 0; grade < std::ssize(talent_stars); ++grade) {
        const Value talent = record({
            {"icon", breed.talent_icons[grade]},
            {"caption", __(concat(grade + 1, "级", breed.talent))},
            {"desc", __(concat(breed.talent_flavour, talent_bonus_text(grade)))},
            {"tips", __("( 点击任意处关闭 )")},
            {"attr", all_attributes(talent_percents[grade])},
        });
        // The keys are the stars themselves, 1, 6, 11 and 16, so the table has gaps and cannot be
        // read by grade.
        talents.set(talent_stars[grade], talent);
    }
    return talents;
}

// Set by hand up to level 10; from there every five levels climb through the same multiples of a rising unit.
int level_cost(int level) {
    constexpr int first_levels[] = {2, 4, 8, 10, 14, 4, 8, 14, 20, 32};
    constexpr int multiples[] = {2, 4, 8, 10, 15};
    // The unit is 2 for the levels 11 to 15 and 3 for 16 to 20. Level 15 costs 2 × 15 = 30, and
    // level 16 falls back to 3 × 2 = 6.
    return level <= 10 ? first_levels[level - 1] : (level - 1) / 5 * multiples[(level - 1) % 5];
}

// As with the stars, the cost is that of the step to the next level, while the attributes are
// those of this one.
Value level_record(const Breed& breed, int level) {
    return record({{"cost", count_map({{level_item, level_cost(level)}})}, {"attr", breed.level_bonus(level)}});
}

// `describe` stays a template: the screen fills in a colour for each line.
Value inheritance_record(int percent) {
    // Only the percentage is filled in here. Each line keeps one '%s' for its colour, and its
    // percent sign stays doubled for that later formatting.
    std::string describe;
    for (const Literal kind : {Literal("升级"), Literal("升星"), Literal("异变")})
        describe += concat("继承全部管制坐骑<font color='%s'>", kind, "属性", percent, "%%</font>\n");
    const double share = percent / 100.0;
    return record({{"evolve", share}, {"level", share}, {"star", share}, {"describe", __(describe)}});
}

std::string effect_line(const Breed& breed, int tier) {
    return format(breed.effect_line, breed.effect_tiers.life_percent[tier - 1], breed.effect_tiers.seconds[tier - 1]);
}

// A tier asks for a star of the war mount and for a stage of all commanded mounts. The effect ids
// of one mount follow each other, so the tier is added to the first.
Value effect_record(const Mount& mount, int tier) {
    const int star = effect_stars[tier - 1];
    return record({
        {"donkey_star", star},
        {"horse_star", tier},
        {"attr", record()},
        {"battleeffects", list({first_war_effect(mount) + tier - 1})},
        {"effectdesc", __(format("战骑%s星+管制坐骑全%s阶：\n%s", star, tier, effect_line(breed_of(mount), tier)))},
    });
}

// A war mount of quality 6 commands the qualities 4, 5 and 6. `num` is the count of mounts that
// `command_stage` insists on before anything is inherited.
Value command_record(const Mount& mount) {
    return record({
        {"num", 3},
        {"qualities", list({mount.quality - 2, mount.quality - 1, mount.quality})},
        {"inherit", list_of(breed_of(mount).inherited_percent, inheritance_record)},
        {"relation", ladder(1, tiers, [&](int tier) { return effect_record(mount, tier); })},
    });
}

// Shows the values of the last star and the last inheritance tier, so these lines follow the
// breed's arrays when they change.
Value full_grown_lines(const Breed& breed) {
    Value shown = list({
        __(format("攻击         +%s%%", breed.attack.back())),
        __(format("生命         +%s%%", breed.life.back())),
    });
    for (const Literal key : breed.damage_keys)
        shown.push(__(format("%s      +%s%%", attr_short_label(key), damage_percent(breed, top_star))));
    shown.push(__(format("继承管制坐骑%s%%的升级、升星、异变属性", breed.inherited_percent.back())));
    return shown;
}

Value war_mount_record(const Mount& mount) {
    const Breed& breed = breed_of(mount);
    return record({
        {"caty", 1},
        {"effect", breed.effect},
        {"activate_cost", count_map({{fragment_item(mount), activation_fragments(mount)}})},
        {"showattr", full_grown_lines(breed)},
        {"showdesc", __(concat(talent_bonus_text(std::ssize(talent_stars) - 1), "，", effect_line(breed, tiers)))},
        {"star", ladder(1, top_star, [&](int star) { return star_record(breed, fragment_item(mount), star); })},
        {"star_extra", star_talents(breed)},
        {"level", ladder(1, top_level, [&](int level) { return level_record(breed, level); })},
        {"control", command_record(mount)},
    });
}

// The lowest stage among the commanded mounts, or 0 unless every place is taken.
int command_stage(int id, Commanded mounts) {
    // This must come before the minimum, which needs at least one mount. With three places, an
    // empty or half-filled command ends here.
    if (cfg_donkey["donkeys"][id]["control"]["num"] != mounts.size()) return 0;
    return std::ranges::min(mounts, {}, &CommandedMount::stage).stage;
}

}  // namespace

// Everything below reads what this publishes. The war mounts are keyed by id, which is how the
// later functions find them.
void load_cfg_donkey() {
    const auto category = [](Literal name) { return record({{"icon", ""}, {"name", __(name)}}); };
    cfg_donkey.publish(record({
        {"bg", "bg_hd_zqi"},
        {"relation", -0.5},
        {"level_costid", level_item},
        {"caties", list({category("走兽"), category("飞禽"), category("机械")})},
        {"donkeys", keyed_by(war_mounts, &Mount::id, war_mount_record)},
    }));
}

// The star sets the limit: a guardian of star 1 has a cap of 50, so level 49 still has a cost and
// level 50 has none. A star without a record counts as cap 0.
Value war_mount_level_cost(int id, int star, int level) {
    const Value war_mount = cfg_donkey["donkeys"][id];
    return when(level < war_mount["star"][star]["max_level"].number_or(0), war_mount["level"][level]["cost"]);
}

// Asks for the next star's record, so the 0 that stands for star 25 in `star_costs` is not offered
// as a free step.
Value war_mount_star_cost(int id, int star) {
    const Value stars = cfg_donkey["donkeys"][id]["star"];
    return when(stars.has(star + 1), stars[star]["cost"]);
}

Value war_mount_star_talent(int id, int star) {
    return milestone_in_force(cfg_donkey["donkeys"][id]["star_extra"], star);
}

// Both records must exist. War mounts are themselves refused, whatever their quality.
bool can_command(int id, int mount) {
    const Value info = cfg_horse["info"][mount];
    const Value control = cfg_donkey["donkeys"][id]["control"];
    return control && info && !info["is_donkey"] && table::inarray(info["pinzhi"], control["qualities"]);
}

// The tiers count from 1, so stage 0, an unfilled command, finds none. `inherited_attributes`
// relies on that.
Value inheritance_tier(int id, Commanded mounts) {
    return cfg_donkey["donkeys"][id]["control"]["inherit"][command_stage(id, mounts)];
}

// Runs through all tiers and keeps the last that fits. With star 9 and stage 3, tier 4 has its
// star but not its stage, so tier 3 holds.
Value battle_effect_tier(int id, int star, Commanded mounts) {
    const int stage = command_stage(id, mounts);
    Value in_force;
    for (const Value& tier : cfg_donkey["donkeys"][id]["control"]["relation"].items())
        if (tier["donkey_star"].number() <= star && tier["horse_star"].number() <= stage) in_force = tier;
    return in_force;
}

Value inherited_attributes(int id, Commanded mounts) {
    const Value tier = inheritance_tier(id, mounts);
    if (!tier) return record();
    // Summed in hundredths: 200 inherited at 110 % is added as 22000 and counts as 220.
    AttrTotal total({}, 100);
    const auto inherit = [&](ValueView attr, ValueView share) {
        // The shares are stored as fractions, and 1.1 × 100 is slightly above 110 in floating
        // point. Rounding brings back the whole percentage.
        const double percent = std::round(100 * share.number());
        for (const auto& [key, value] : attr.pairs()) total.add(key, value.number() * percent);
    };
    for (const CommandedMount& mount : mounts) {
        inherit(mount_level_bonus(mount.id, mount.level), tier["level"]);
        // The "star" share applies to what the mount's stage gives, while "evolve" covers both the
        // mutation and its milestone.
        inherit(cfg_horse["jinjie_addition"][mount.id][mount.stage]["attr"], tier["star"]);
        inherit(mutation_bonus(mount.id, mount.mutation), tier["evolve"]);
        inherit(mutation_milestone(mount.id, mount.mutation)["attr"], tier["evolve"]);
    }
    return total.map();
}

// Starts from the inherited attributes, which are a new table on each call, so merging into it
// leaves the published records as they are. If the command is not full, that table is empty and
// the mount's own level, star and talent still count.
Value war_mount_bonus(int id, int star, int level, Commanded mounts) {
    const Value war_mount = cfg_donkey["donkeys"][id];
    Value bonus = inherited_attributes(id, mounts);
    for (const Value& source : {war_mount["level"][level], war_mount["star"][star], war_mount_star_talent(id, star),
                                battle_effect_tier(id, star, mounts)}) {
        table::mergeitem(bonus, source["attr"]);
    }
    return bonus;
}

}  // namespace sablecrest
