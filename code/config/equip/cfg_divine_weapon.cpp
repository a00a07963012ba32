// Provisional: the four `stone_desc`.
#include "code/config/equip/cfg_divine_weapon.h"

#include <algorithm>

#include "code/config/equip/divine_weapon/tables.h"
#include "code/config/equip/jobs.h"
#include "code/config/global/cfg_attr.h"
#include "code/config/names.h"
#include "code/config/transform/cfg_bianshen.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// clang-format off
// The rows of the next three tables are in the order of `divine_weapons`.
struct Look { int skill_index; Literal stone_word; int icon; int skill_icon; Literal names[3]; };
// The two icon numbers don't follow the order of the rows: the third weapon has icon 4 and skill
// icon 3. They can't be derived from the weapon's index.
constexpr Look looks[] = {
    // skill  stone   icon  skill icon  flame   thunder frozen
    {6,       "hou",  1,    2,         {"烈焰", "雷怒", "双心"}},
    {7,       "bing", 2,    4,         {"神印", "神龙", "神女"}},
    {8,       "feng", 4,    3,         {"凌锋", "剑啸", "火云"}},
    {9,       "lei",  5,    5,         {"魔噬", "幽龙", "金鳞"}},
};

// Both damages are percentages. `magic_for_frozen` changes only a word in the text, and only for
// the "frozen" class.
struct Skill { Literal reach; int damage; int element_damage; Literal effect; bool magic_for_frozen = false; };
constexpr Skill skills[] = {
    {"向前冲刺，对沿途敌人", 180, 190, "同时驱除不利效果，并持续5秒免控。"},
    {"对周围小范围的敌人",   220, 250, "接下来10秒攻速提升50%。"},
    {"对周围大范围的敌人",   250, 350, "当敌方血量低于20%，且自身总血量数值大于敌方剩余血量，立即斩杀。"},
    {"对周围大范围的敌人",   280, 400, "并在原地召唤1个持续10秒的法阵，接触到法阵的敌人会被锁足3秒。", true},
};

// Each legend is two adjacent literals that the compiler joins, so the comma after the second one
// ends the entry. Without it two legends would run together and the later rows would move up by
// one.
constexpr Literal legends[] = {
    "远古之时，一颗赤星坠入南方荒原，大火烧了整整百年，连天空都被映成血色，火熄之后只剩下这块陨铁。\n"
    "它至今仍灼热难近，唯有引地心熔岩为炉，才能将它铸成神兵焚天。",
    "极北的冰川之下，沉睡着一块随彗星而来的陨铁，万年寒气凝在它的表面，月光一照便泛起刺骨的锋芒。\n"
    "凡火无法将它熔化，匠人以冰泉淬炼千日，终于把它铸成神兵寒芒。",
    "西海的风暴从不停歇，水手们说，风眼正中悬着一块天外陨铁，是它搅动了云层与海浪，吞没过无数船队。\n"
    "勇者闯入风眼将它取回，把狂风一并锤入铁中，铸成了神兵暴风。",
    "众神之山的峰顶立着一块漆黑的陨铁，自坠落之日起便承受万道雷击，杂质尽去，只余电光在其中游走。\n"
    "在雷雨之夜开炉，以闪电为锤反复锻打，方能将它铸成神兵天雷。",
};
// clang-format on

constexpr Literal element_words[] = {"火焰", "闪电", "冰霜"};

// The first skill begins, for the class with index 0, 向前冲刺，对沿途敌人造成180%物理伤害+190%火焰伤害. Since `job`
// indexes `job_columns` and `element_words` alike, both need the same order of classes.
std::string skill_text(const Skill& skill, int job) {
    const bool magic = skill.magic_for_frozen && job_columns[job] == "frozen";
    return format("%s造成%s%%%s伤害+%s%%%s伤害；%s", skill.reach, skill.damage, magic ? "魔法" : "物理",
                  skill.element_damage, element_words[job], skill.effect);
}

// `index` counts from 1 and the tables above from 0. The weapon's skill bears the same name as the
// weapon, so one set of names serves for both fields.
Value weapon_record(const DivineWeapon& weapon, ValueView soul_attr) {
    const int row = weapon.index - 1;
    const Look& look = looks[row];
    const auto name = [&](int job) { return concat(weapon.series, "-", look.names[job]); };
    const auto how_obtained = [&](int job) {
        return __(concat("获得神兵：", name(job), "即可获得，此技能不受神技效果加成"));
    };
    // Fills a pattern with the class's column name and a number: the third weapon's icon for the
    // "frozen" class is "ui_sb_frozen_4".
    const auto art = [](Literal pattern, int number) {
        return by_job([&](int job) { return format(pattern, job_columns[job], number); });
    };
    const Value names = by_job([&](int job) { return __(name(job)); });
    return record({{"skill_index", look.skill_index},
                   {"stone", concat("shenbing_", look.stone_word, "_", weapon.index)},
                   {"stone_name", __(concat(weapon.series, "陨铁"))},
                   {"stone_desc", __(legends[row])},
                   {"level", divine_levels(weapon)},
                   {"level_extra", divine_milestones(weapon)},
                   {"souls", divine_souls(weapon, soul_attr)},
                   {"name", names},
                   {"skill_name", names},
                   {"skill_desc1", by_job(how_obtained)},
                   {"skill_desc2", by_job([&](int job) { return __(skill_text(skills[row], job)); })},
                   {"icon", art("ui_sb_%s_%d", look.icon)},
                   {"skill_icon", art("ui_skill_%s_%d_j", look.skill_icon)},
                   {"shadow", art("shadow_%s_%d", weapon.index)}});
}

}  // namespace

void load_cfg_divine_weapon() {
    // Worked out once and handed to each weapon's record.
    const Value soul_attr = soul_attributes();
    const auto info = [&](const DivineWeapon& weapon) { return weapon_record(weapon, soul_attr); };
    cfg_divine_weapon.publish(record({
        {"openlv", record({{"hyzq", 5}, {"preview", 60}, {"soul", 60}, {"upgrade", 60}})},
        // Read as a set, so the keys that stand twice do no harm.
        {"percentAdd", reper_as_the_key_before(transformation_percentage_keys())},
        {"index2id", list_of(divine_weapons, [](const DivineWeapon& weapon) { return weapon.id; })},
        {"infos", keyed_by(divine_weapons, &DivineWeapon::id, info)},
    }));
}

// Reads the published table, so it can be asked only after `load_cfg_divine_weapon` has run.
bool is_divine_percentage(ValueView key) {
    return table::inarray(key, cfg_divine_weapon["percentAdd"]);
}

// Adds the record of this one level and the one milestone in force; lower levels are not summed.
// Merging into a new table keeps the published records unchanged.
Value divine_weapon_bonus(int weapon_id, int level) {
    const Value weapon = cfg_divine_weapon["infos"][weapon_id];
    Value bonus = Value::table();
    table::mergeitem(bonus, weapon["level"][level]["attr"]);
    table::mergeitem(bonus, milestone_in_force(weapon["level_extra"], level)["attr"]);
    return bonus;
}

bool can_raise_soul(int weapon_id, int slot, const SoulLevels& levels) {
    const Value records = cfg_divine_weapon["infos"][weapon_id]["souls"][slot]["level"];
    // The test for records comes first, so a slot that has none is refused before `levels` is
    // indexed with it. A slot whose level equals the number of its records is at its top.
    if (!records || levels[slot] >= records.length()) return false;
    // Slot 0 has to stay behind the others: at level 2 it can rise only when each other slot has
    // reached at least 3. The other slots are bound only by their own records.
    return slot != 0 || levels[0] < *std::min_element(levels.begin() + 1, levels.end());
}

}  // namespace sablecrest
