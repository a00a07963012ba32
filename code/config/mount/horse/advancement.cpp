// Advancing (jinjie) a mount through its ten stages: the fragments that each costs and what each gives.
#include <algorithm>

#include "code/config/mount/horse/families.h"
#include "code/config/mount/mount_effects.h"

namespace sablecrest {
namespace {

constexpr int top_stage_colour = 0x00FF21;

constexpr Literal speed_texts[] = {
    "流光溢彩新面貌，移动速度提升+%s%%",
    "特效进阶全变形，移动速度提升+%s%%",
    "灵魂深处灵光闪，移动速度提升+%s%%",
    "全面进化全无敌，移动速度提升+%s%%",
};

bool is_speed_stage(int stage) {
    return std::ranges::binary_search(speed_stages, stage);
}

// Which of the thresholds a stage previews: the one it reaches or the next, and past the last still the last.
int previewed(std::span<const int> thresholds, int stage) {
    return std::min(count_reached(thresholds, stage - 1), static_cast<int>(thresholds.size()) - 1);
}

int speed_at(int quality, int stage) {
    return std::min(quality - 2, 4) * count_reached(speed_stages, stage);
}

int speed_percent(int quality, int stage) {
    return activation_speed_percent(quality) + 2 * speed_at(quality, stage);
}

// Mounts of quality 4 and 5 have no talent: every stage that raises no speed raises attributes.
struct PlainGains {
    int life;
    int attack;
    int defence;
    int more_life;
    int resistance;
};

constexpr PlainGains quality4_gains = {.life = 4, .attack = 6, .defence = 8, .more_life = 12, .resistance = 20};
constexpr PlainGains quality5_gains = {.life = 6, .attack = 8, .defence = 10, .more_life = 15, .resistance = 30};

// Adds the stage's gain to the total and gives its text.
std::string raise_plain(AttrTotal& total, const PlainGains& gains, int stage) {
    const auto raise = [&](Cells keys, int gain, Literal text) {
        for (const ValueView key : keys) total.add(key, gain);
        return format(__(text), gain, gain);
    };
    switch (stage) {
        case 3: return raise({"hpper"}, gains.life, "生命+%s%%");
        case 5: return raise({"attbasicper", "attelementper"}, gains.attack, "攻击+%s%%，元素+%s%%");
        case 7: return raise({"phydefper", "magdefper"}, gains.defence, "物防+%s%%，魔防+%s%%");
        case 8: return raise({"hpper"}, gains.more_life, "生命+%s%%");
        default: return raise({"flamedefper", "frozendefper", "thunderdefper"}, gains.resistance, "元素抗性+%s%%");
    }
}

Value plain_stages(int quality, const PlainGains& gains) {
    AttrTotal total({"attbasicper", "attelementper", "flamedefper", "frozendefper", "hpper", "magdefper", "phydefper",
                     "thunderdefper"});
    return ladder(2, top_stage, [&](int stage) {
        const int next = previewed(speed_stages, stage);
        const int percent = speed_percent(quality, speed_stages[next]);
        const std::string text =
            is_speed_stage(stage) ? format(__(speed_texts[next]), percent) : raise_plain(total, gains, stage);
        return record({
            {"speed", speed_at(quality, stage)},
            {"attr", total.map()},
            {"desc", text},
            {"showdesc", format(__(concat("%s阶效果：", speed_texts[next])), speed_stages[next], percent)},
            {"showcolor", when(stage == top_stage, top_stage_colour)},
        });
    });
}

// Mounts of quality 6 and 7 have a talent (tianfu) of four levels, which begin at these stages.
constexpr std::array talent_stages = {1, 5, 7, 10};
static_assert(std::ranges::is_sorted(talent_stages));  // read with count_reached

struct Talent {
    Cells mounts;
    Literal text;
    Cells numbers[4];            // of the text, at each level
    Fields keys = {};            // an attribute key, and which of the numbers (from 0) is its value
    TalentEffects effects = {};  // where the talent is a battle effect, whose chance then leads the numbers
    bool flagged = true;         // the records mark their speed and talent stages
    bool elemental = false;
    Literal top_text = {};  // where the last stage words the talent otherwise
};

constexpr Literal haste_text = "普通攻击敌方玩家时有%s%%概率%s秒内增%s%%攻速，降对方%s%%攻速";

// clang-format off
constexpr Talent talents[] = {
    {.mounts = {400003, 400033},
     .text = "自身怒气大于%s点时, 受到玩家伤害降低%s%%",
     .numbers = {{50, 5}, {50, 10}, {50, 18}, {50, 30}},
     .keys = {{"nqms", 1}},
     .flagged = false,
     .top_text = "自身怒气大于%s点时，受到玩家伤害降低%s%%"},
    {.mounts = {400005},
     .text = "自身怒气小于%s点时, 造成伤害增加%s%%",
     .numbers = {{50, 16}, {50, 32}, {50, 48}, {50, 60}},
     .keys = {{"fnqzs", 1}}},
    {.mounts = {400008, 400022, 400032, 400042, 400047},
     .text = "血量大于%s%%, 命中/暴伤+%s%%, 血量小于%s%%, 韧性/暴免+%s%%",
     .numbers = {{70, 15, 30, 20}, {70, 40, 30, 60}, {70, 70, 30, 100}, {70, 120, 30, 160}},
     .keys = {{"mzzj", 1}, {"bszj", 1}, {"rxzj", 3}, {"bmzj", 3}},
     .flagged = false,
     .elemental = true},
    {.mounts = {400009},
     .text = "自身血量比例大于敌方玩家时，对敌方玩家造成伤害增加%s%%",
     .numbers = {{16}, {32}, {48}, {60}},
     .keys = {{"xlyz", 0}}},
    {.mounts = {400011},
     .text = "自身血量比例小于敌方玩家时, 受到伤害-%s%%, 造成伤害+%s%%",
     .numbers = {{6, 16}, {10, 32}, {16, 48}, {24, 60}},
     .keys = {{"fxljm", 0}, {"fxlyz", 1}}},
    {.mounts = {400012},
     .text = "使用技能攻击时有%s%%的概率提升自己%s%%攻击并沉默对方%s秒",
     .numbers = {{20, 2}, {30, 3}, {45, 4}, {60, 5}},
     .effects = silence_talent},
    {.mounts = {400013, 400026, 400036, 400040, 400041, 400046},
     .text = "使用技能攻击时有%s%%的概率降低敌方%s%%减伤，移动速度提升%s%%，持续%s秒",
     .numbers = {{15, 50, 2}, {25, 50, 3}, {50, 50, 4}, {75, 50, 5}},
     .effects = armour_break_talent},
    {.mounts = {400018, 400030, 400049},
     .text = haste_text,
     .numbers = {{3, 60, 60}, {4, 60, 60}, {5, 60, 60}, {6, 60, 60}},
     .effects = haste_talent},
    {.mounts = {400020},
     .text = haste_text,
     .numbers = {{3, 60, 60}, {4, 60, 60}, {5, 60, 60}, {6, 60, 60}},
     .effects = second_haste_talent},
    // The battle effects of this one fire less often than its text says.
    {.mounts = {400023, 400027, 400039, 400044, 400050},
     .text = "被攻击时有%s%%的概率恢复50%%最大生命",
     .numbers = {},
     .effects = {recovery_talent.first_id, {20, 30, 40, 50}}},
};
// clang-format on

// Each talent names ordinary mounts.
constexpr bool talents_name_mounts() {
    for (const Talent& talent : talents) {
        for (const ValueView mount : talent.mounts) {
            if (!has_row(ordinary_mounts, mount.number_or(0))) return false;
        }
    }
    return true;
}
static_assert(talents_name_mounts(), "a talent must name ordinary mounts");

// The speed percentages in the texts of quality 7 follow no rule.
constexpr int quality7_speed_percents[] = {54, 66, 86, 72};                        // of each speed stage
constexpr int quality7_preview_percents[] = {54, 54, 58, 58, 62, 62, 62, 72, 72};  // of stages 2 to 10

int quality_of(const Talent& talent) {
    return mount_of(static_cast<int>(talent.mounts.begin()->integer())).quality;
}

Literal attack_key(const Talent& talent) {
    return talent.elemental ? Literal("attelementper") : Literal("attbasicper");
}

// The given values, followed by those that the talent's text takes at a level.
Value text_values(const Talent& talent, int level, Cells leading = {}) {
    Value values = list(leading);
    if (talent.effects.first_id != 0) values.push(talent.effects.chance_percent[level]);
    for (const ValueView number : talent.numbers[level]) values.push(number);
    return values;
}

// Adds the stage's gain, if it has one, to the total and gives its text.
std::string raise_talented(AttrTotal& total, const Talent& talent, int stage) {
    if (is_speed_stage(stage)) {
        const int step = previewed(speed_stages, stage);
        const int quality = quality_of(talent);
        return format(__(speed_texts[step]),
                      quality == 7 ? quality7_speed_percents[step] : speed_percent(quality, stage));
    }
    if (stage == 3 || stage == 8) {
        const int life = stage == 3 ? 12 : 30;
        const int attack = stage == 3 ? 3 : 12;
        total.add({{"hpper", life}, {attack_key(talent), attack}});
        return format(talent.elemental ? __("生命+%s%%, 元素+%s%%") : __("生命+%s%%, 攻击+%s%%"), life, attack);
    }
    const Literal text = stage == top_stage && !talent.top_text.empty() ? talent.top_text : talent.text;
    return __(text) % text_values(talent, count_reached(talent_stages, stage) - 1);
}

// The preview names the next talent stage and, unless told otherwise, shows the talent's values there.
std::string talent_preview(const Talent& talent, int stage) {
    const int quality = quality_of(talent);
    const int speed_stage = speed_stages[previewed(speed_stages, stage)];
    const int percent = quality == 7 ? quality7_preview_percents[stage - 2] : speed_percent(quality, speed_stage);
    const int level = previewed(talent_stages, stage);
    const Value numbers = text_values(talent, level, {speed_stage, percent, talent_stages[level]});
    return __(concat("%s阶效果：移动速度提升+%s%%\n%s阶天赋：", talent.text)) % numbers;
}

Value talented_stages(const Talent& talent) {
    AttrTotal total({"hpper", attack_key(talent)});
    return ladder(1, top_stage, [&](int stage) {
        const int level = count_reached(talent_stages, stage) - 1;
        const std::string text = raise_talented(total, talent, stage);
        const Value attr = total.map();
        for (const auto& [key, place] : talent.keys) attr.set(key, talent.numbers[level].begin()[place.integer()]);
        return record({
            {"speed", speed_at(quality_of(talent), stage)},
            {"attr", attr},
            {"desc", text},
            {"showdesc", stage > 1 ? Value(talent_preview(talent, stage)) : Value()},
            {"isspeed", when(talent.flagged && is_speed_stage(stage), true)},
            {"istianfu", when(talent.flagged && level > 0 && stage == talent_stages[level], true)},
            {"battleeffect", when(talent.effects.first_id != 0, list({talent.effects.first_id + level}))},
            {"showcolor", when(stage == top_stage, top_stage_colour)},
        });
    });
}

Value cost_row(int unit) {
    constexpr double multiples[top_stage] = {1, 1, 1.5, 2, 2.5, 3.5, 4.5, 5.5, 7.5, 10};
    return list_of(multiples, [&](double multiple) { return unit * multiple; });
}

}  // namespace

Value mount_stage_costs() {
    const Value cheap = with(cost_row(60), {{1, 50}});
    const Value medium = cost_row(80);
    const Value dear = cost_row(100);
    return per_mount([&](const Mount& mount) {
        if (mount.own.cheap_stages) return cheap;
        return mount.quality <= 5 ? medium : dear;
    });
}

Value mount_stage_tables() {
    const Value plain = record({{4, plain_stages(4, quality4_gains)}, {5, plain_stages(5, quality5_gains)}});
    Value tables = per_mount([&](const Mount& mount) { return plain[mount.quality]; });
    for (const Talent& talent : talents) {
        const Value stages = talented_stages(talent);
        for (const ValueView id : talent.mounts) tables.set(id, stages);
    }
    return tables;
}

}  // namespace sablecrest
