// CCC: equipment, attributes and skills.
#include <algorithm>

#include "code/config/global/cfg_attr.h"
#include "code/config/global/cfg_glb.h"
#include "code/config/global/glb/families.h"
#include "code/core/function.h"

namespace sablecrest::glb {
namespace {

// clang-format off
constexpr Fields diamonds_by_level = {{10, 1}, {15, 1}, {20, 2}, {25, 1}, {30, 2}, {35, 3}, {40, 1}, {45, 2}};

// The equipment stages in order, each as its item ids divided by 10.
constexpr int equipment_stages[] = {1111, 1121, 1122, 1131, 1132, 1133, 1134, 1135, 1136, 1141, 1142, 1151, 1152};

constexpr Literal stone_attributes[] = {
    "attbasic", "phydef", "magdef", "attelement", "flamedef", "thunderdef", "frozendef", "toxindef",
};

struct DivineSkillGate { int index; int level; int preskill; };

// `preskill` is the index of another divine skill. Skills 4 and 5 both name 3, so the chain forks
// there instead of running on from 4 to 5.
constexpr DivineSkillGate divine_skill_gates[] = {{2, 45, 1}, {3, 63, 2}, {4, 90, 3}, {5, 90, 3}};

// By skill index; the first is the basic attack, which has no name.
struct SkillNames { Literal job; Literal names[5]; };

// The array position plus 1 is the skill index, so the empty first name has to stay: without it
// "怒焰斩" would move from index 2 to 1.
constexpr SkillNames skill_names[] = {
    {"flame",   {"", "怒焰斩",     "炎爪撕裂", "烈焰风暴", "泰坦降临"}},
    {"thunder", {"", "疾光刺",     "磁暴乱刃", "雷霆之怒", "恶魔审判"}},
    {"frozen",  {"", "冰封舞",     "冰龙咆哮", "冰霜漩涡", "天使领域"}},
    {"luoli",   {"", "量子冲击炮", "聚能炮",   "裂变之柱", "无限火力"}},
};

// The position in this list is the order itself, so a new attribute goes where it should stand,
// not simply at the end.
constexpr Literal display_order[] = {
    "hp", "attbasic", "attelement", "phydef", "magdef",
    "critical", "tough", "hit", "dodge", "antiblock", "block", "criticalage", "anticriticalage", "wrath",
    "flamedef", "frozendef", "thunderdef",
    "hpper", "attbasicper", "attelementper", "phydefper", "magdefper",
    "hpreper", "attbasicreper", "phydefreper", "magdefreper", "fangyuper", "attelementreper",
    "flamedefreper", "frozendefreper", "thunderdefreper", "toxindefreper", "yuansukangxingper",
    "criticalper", "toughper", "hitper", "dodgeper", "antiblockper", "blockper",
    "allupp", "alldownp", "jnallupp", "jnalldownp",
    "flamedefper", "frozendefper", "thunderdefper",
    "zuizhongallupp", "zuizhongalldownp", "attbasicupp", "attbasicdownp", "attelementupp",
    "flamedownp", "frozendownp", "thunderdownp", "toxindownp",
    "huashencx", "nyrate", "erateup", "eratedown", "elementsup", "elementsdown",
    "bing", "bingdef", "huo", "huodef", "dian", "diandef", "an", "andef",
};

struct ScoreFactor { Literal attr; Literal name; };

constexpr ScoreFactor score_factors[] = {
    {"zzsh", "a"}, {"zs", "b"}, {"jnzs", "c"}, {"bs", "d"}, {"zzms", "e"}, {"ms", "f"}, {"jnms", "g"}, {"bm", "h"},
};
// clang-format on

Value stage_by_equipment() {
    const Value stages = Value::table();
    // The count is read before the entry is added, so stages number from 1: 1111 gets 1, 1121 gets
    // 2 and 1152 gets 13. A new entry in the middle raises the stage of those after it.
    for (const int tenth_of_id : equipment_stages) stages.set(tenth_of_id, stages.count() + 1);
    return stages;
}

// shuxingshi(level, jjlv): the worth of an attribute stone at a promotion stage.
Value attribute_stone(Arguments arguments) {
    // The quality is looked up for the stage after `jjlv` and capped at 6. With a factor of 3, a
    // stone of level 10 is worth 3 * 10 * 50 = 1500.
    const int factor = std::min(get_player_quality(arguments[1].integer() + 1), 6);
    return factor * arguments[0].number() * 50;
}

// The skill's index is left out of the record because it serves as the key in `wuhunxianzhi`.
Value divine_skill_gate(const DivineSkillGate& gate) {
    return record({{"level", gate.level}, {"preskill", gate.preskill}});
}

Value translated_names(const SkillNames& skills) {
    return list_of(skills.names, __);
}

Value score_factor(const ScoreFactor& factor) {
    return record({{"attr", factor.attr}, {"name", factor.name}, {"maxscore", 3000}, {"desc", ""}, {"icon", ""}});
}

}  // namespace

// Writes into the table it is handed and publishes nothing itself. Most entries are plain data
// built once, here.
void add_growth(ValueView constants) {
    constants.set("equiplimit", record({{"fumo", 3}, {"shengxing", 0}, {"xiangqian", 1}, {"xilian", 2}}));
    constants.set("equipzuanshi", record(diamonds_by_level));
    constants.set("equip_jie", stage_by_equipment());
    constants.set("jewel_caty_order", record({{1, 1}, {888, 2}}));
    constants.set("SHUXINGSHI_TYPE", list_of(stone_attributes));
    // Stored as a function, so the worth is worked out at each call from the level and `jjlv`,
    // passed in that order.
    constants.set("shuxingshi", function(attribute_stone));
    constants.set("wuhunxianzhi", keyed_by(divine_skill_gates, &DivineSkillGate::index, divine_skill_gate));
    constants.set("SKILL_NAME", keyed_by(skill_names, &SkillNames::job, translated_names));
    constants.set("jjcmonster", record({{11, 0.6}, {15, 0.55}, {28, 0.55}}));
    constants.set("ATTR_ORDER", list_of(display_order));
    constants.set("percentAdd", global_percentage_keys());
    constants.set("zhpfattr", list_of(score_factors, score_factor));
    constants.set("tishen_tip1", __("装配后替身将会和角色共同承担伤害，替身死亡30秒后自动重生"));
    constants.set("tishen_tip2", __("替身的生命上限取角色生命上限的百分比，初始生命上限为角色最大生命的60%"));
}

}  // namespace sablecrest::glb

namespace sablecrest {

// The table is keyed by the id divided by 10, so that the eight slots of a stage share their key.
Value equip_stage(std::int64_t item_id) {
    // Integer division drops the last digit: 11213 becomes 1121, which is stage 2. An id whose
    // tenth is not in `equipment_stages` has no stage. The lookup goes through CCC, so the
    // constants must be in place before the first call.
    return CCC["equip_jie"][item_id / 10];
}

}  // namespace sablecrest
