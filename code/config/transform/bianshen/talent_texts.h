// The templates of the talents' descriptions. "own" is the exclusive skill, "common" the one shared in the faction.
#pragma once

#include "code/core/value.h"

namespace sablecrest::talent_texts {

// clang-format off
inline constexpr Literal own_range          = "专属技能攻击范围增加%s%%";
// Seconds, not a percentage, so the value may be a fraction: the fire spider's 0.15 and 0.4 go in
// as they stand.
inline constexpr Literal own_interval       = "专属技能攻击间隔减少%s秒";
// Says "raised to", so the value is the new total: 6 and then 8 percent. own_range says "increased
// by", and its value is the addition alone.
inline constexpr Literal own_life_drain     = "专属技能每次伤害减少敌人当前生命上限提升至%s%%";
inline constexpr Literal own_chant          = "专属技能施法吟唱时间减少%s秒";
inline constexpr Literal own_against_mage   = "专属技能对羊头法师变身额外增伤提高%s%%";
inline constexpr Literal own_wind_up        = "专属技能施法前摇减少%s秒";
inline constexpr Literal own_area           = "专属技能作用范围增加%s%%";
inline constexpr Literal own_execute        = "专属技能可以斩杀血量低于%s%%的敌人";
inline constexpr Literal own_silence        = "专属技能沉默时长增加%s秒";
inline constexpr Literal own_burn_time      = "专属技能灼烧时长增加%s秒";
inline constexpr Literal own_life_cost      = "专属技能消耗血量减少%s%%";
inline constexpr Literal own_life_loss      = "专属技能每秒损失血量提高至%s%%";
inline constexpr Literal own_burn_damage    = "专属技能灼烧伤害增加%s%%";
inline constexpr Literal own_heal           = "专属技能治疗效果提升至回复损失生命的%s%%";
// The dash is the first stage of a skill and the landing its second. own_slow also speaks of the
// first stage.
inline constexpr Literal own_dash           = "专属技能一段突进距离增加%s%%";
inline constexpr Literal own_landing        = "专属技能二段攻击范围增加%s%%";
inline constexpr Literal own_slow           = "专属技能一段减速效果增加%s%%";
inline constexpr Literal own_freeze         = "专属技能冰冻概率增加%s%%";
inline constexpr Literal own_confusion      = "专属技能造成混乱的概率增加%s%%";
inline constexpr Literal own_mana_drain     = "专属技能减少敌人法力增加%s%%";
inline constexpr Literal own_slow_silence   = "专属技能减速及沉默时间增加%s秒";
inline constexpr Literal own_duration       = "专属技能持续时间增加%s秒";
// Has no percent sign of its own, so the talent passes the text "50%", sign included.
// own_shield_end works the same way.
inline constexpr Literal own_last_hit       = "专属技能最后一次伤害增加%s";
inline constexpr Literal own_reap           = "专属技能持续时间内范围内的敌人血量低于%s%%将被收割";
inline constexpr Literal own_shield         = "专属技能释放时，获得护盾，可抵挡%s次最终伤害";
inline constexpr Literal own_shield_end     = "专属技能获得的护盾消失时，削减周围敌人%s伤害";
inline constexpr Literal own_frost          = "专属技能转为冰霜伤害，造成伤害同时冻结周围敌人";
inline constexpr Literal common_blink       = "公共技能闪烁距离增加%s%%";
inline constexpr Literal common_range       = "公共技能攻击范围增加%s%%";
inline constexpr Literal common_damage      = "公共技能伤害增加%s%%";
// The percentage counts once for each hostile player nearby, up to the limit in common_guard_cap.
// At 9 percent each under a limit of 70, eight players would come to 72 and be held at 70.
inline constexpr Literal common_guard       = "公共技能附近每个敌对玩家提供免伤增加至%s%%";
inline constexpr Literal common_guard_cap   = "公共技能最大免伤上限增加至%s%%";
inline constexpr Literal common_heal_range  = "公共技能治疗范围增加%s%%";
inline constexpr Literal common_heal        = "公共技能治疗量增加至%s%%";
inline constexpr Literal common_area        = "公共技能作用范围增加%s%%";
// Gives the new total in seconds, while common_duration gives the seconds added. Swapping the two
// changes what the same value promises.
inline constexpr Literal common_lasts       = "公共技能持续时间延长至%s秒";
inline constexpr Literal common_root        = "公共技能定身和减速时间延长%s秒";
inline constexpr Literal common_slow_time   = "公共技能减速时间延长%s秒";
inline constexpr Literal common_fan_damage  = "公共技能扇形伤害作用范围增加%s%%";
inline constexpr Literal common_life_cost   = "公共技能消耗血量减少%s%%";
inline constexpr Literal common_reach       = "公共技能范围增加%s%%";
inline constexpr Literal common_kill_bonus  = "公共技能持续时间内每击杀一个玩家增加的攻击力提升至%s%%";
inline constexpr Literal knock_down_cap     = "被击倒/击退玩家数量上限增加至%s个";
// The one template with two placeholders, filled in order: percent of attack, then seconds. {20,
// 6} reads as 20% more attack for 6 seconds.
inline constexpr Literal common_attack_buff = "释放公共技能后给自己附加一个提升%s%%攻击力的Buff，持续%s秒";
inline constexpr Literal common_duration    = "公共技能持续时间增加%s秒";
inline constexpr Literal common_defence     = "公共技能每个敌人额外给自身增加%s%%的防御和元素抗性";
inline constexpr Literal common_fan_area    = "公共技能扇形作用范围增加%s%%";
inline constexpr Literal common_wrath_drain = "公共技能减少玩家怒气增加%s%%";
inline constexpr Literal common_targets     = "公共技能作用人数增加%s人";
inline constexpr Literal faction_burst      =
    "阵营技能伤害提升：变身瞬间释放古神之力对自身周围所有敌对玩家造成当前血量上限%s%%的伤害";
inline constexpr Literal common_haste       = "公共技能加速效果提升%s%%";
// No placeholder, so its talent has an empty list of values.
inline constexpr Literal common_immunity    = "公共技能持续期间，免疫一切伤害";
// clang-format on

}  // namespace sablecrest::talent_texts
