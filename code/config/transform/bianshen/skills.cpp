// The names, icons and descriptions of the transformation skills. Their ids overlap those of buffs and effects.
// Provisional: the wording of `desc` but for 88000, 88004, 88022, 88100, 89009, 90001, 100003 and 100013; the numbers
// are live.
#include "code/config/combat/transform_effects.h"
#include "code/config/transform/bianshen/families.h"

namespace sablecrest {
namespace {

// One row of the skill table. `skill_record` turns it into a record, and the id becomes the key
// under which that record is found.
struct Skill {
    // Must be unique within the table, since one key can hold only one record. Sharing a number
    // with a buff or an effect does no harm, as those are not keys of this table.
    int id;
    Literal name;
    Literal icon;
    // Fill the `%s` places of the text from left to right, so their order follows the sentence and
    // not a fixed scheme of damage, duration and cooldown. In 88012 the third value is a number of
    // seconds, while in 88001 it is a percentage.
    Cells values;
    // A format string: `%s` takes the next value and `%%` prints a percent sign, so `%s%%` with 5
    // reads 5%. Rewording that adds, drops or moves a `%s` needs the same change in `values`.
    Literal text;
    // What only some skills have, named as the fields of the record.
    struct Own {
        // 0 stands for no buff, and `skill_record` then gives the field no number.
        int skillbuff = 0;  // a buff that goes with the skill
        // 0 stands for no such condition. Among the rows below, only 88023 sets it, to 39.
        int gsxjlimit = 0;  // the progress in the Ancient-God sacrifice that unlocks it
    } own = {};
};

// clang-format off
constexpr Literal heavens_wrath =
    "对范围内的敌人造成%s%%的伤害，并在%s秒内每秒造成%s%%的灼烧伤害，范围内的友方回复损失生命的%s%%";
// Shared by 89009, 100003 and 100013, each with its own copy of the seven values. With 50, 50,
// 100, 40, 30, 5, 8 it offers one of five boons, from 50% attack to 30% speed, for 5 seconds with
// a cooldown of 8. A change of the numbers has to be made in all three rows to keep them alike.
constexpr Literal blessing = "%s%%攻击、%s%%元素、%s%%防御、恢复%s%%生命、增加%s%%移速随机获得一种，持续%s秒，%s秒CD";

// Rows are found by id, so their order and grouping are only for the reader, unlike the tables of
// forms and growths, where the position is the id. Some descriptions depend on other places: 88022
// takes both its values and its text from `black_hole` in transform_effects.h, and 90001 shares
// `ancient_god_trait` with the seventh row of `factions` but repeats the values 20 and 50 here, so
// the two rows must be changed together.
constexpr Skill skills[] = {
    // Exclusive skills, usable in their own form only.
    {88000,  "火焰之径", "skill_bianshen_hyzj",  {5, 6, 25},
     "对自身火焰光环范围内的敌方持续造成固定值及当前生命上限%s%%的伤害，持续%s秒，冷却%s秒"},
    {88001,  "天之惩戒", "skill_bianshen_tzcj",  {5, 150, 50, 25},
     "在随机%s处圆形标记上造成攻击力%s%%的伤害，对火焰蜘蛛变身额外增伤%s%%，冷却%s秒"},
    {88002,  "钢铁长驱", "skill_bianshen_gtcq",  {260, 50, 25},
     "连续打击前方矩形区域，共造成攻击力%s%%的伤害，对羊头法师变身额外增伤%s%%，冷却%s秒",
     {.skillbuff = 88010}},  // carries the elemental faction's trait
    {88003,  "冰冷之径", "skill_bianshen_blzj",  {280, 25},
     "对扇形区域内的所有敌人造成攻击力%s%%的伤害并将其禁锢，冷却%s秒"},
    {88008,  "黑暗原力", "skill_pet_hayl",       {400},
     "对范围内的敌人造成%s%%的伤害，击倒命中的第一个非变身玩家，击退命中的第一个变身玩家"},
    {88009,  "天堂惩罚", "skill_bianshen_ttcf",  {250, 3, 80, 45}, heavens_wrath},
    {88010,  "血之狂噬", "skill_bianshen_xzks",  {280, 40, 50, 10, 3},
     "对周围玩家造成攻击力%s%%的伤害，使其移动速度降低%s%%、防御降低%s%%，"
     "每秒损失生命上限%s%%的生命，持续%s秒"},
    {88011,  "冤魂缠绕", "skill_bianshen_yhcr",  {150, 40, 3},
     "对前方扇形区域内的玩家造成%s%%的伤害，使其移动速度降低%s%%并沉默，持续%s秒"},
    {88012,  "冰霜新星", "skill_bianshen_xzkm",  {120, 15, 5, 50, 2, 20},
     "对周围敌人造成%s%%的冰霜伤害，周围友方的冰霜伤害提升%s%%；"
     "%s秒内被命中的敌人冰霜抗性降低%s%%，每秒受到%s%%的冰霜伤害，移动速度降低%s%%"},
    {88013,  "高温烙印", "skill_bianshen_gwly",  {15, 100, 15, 1},
     "消耗自身当前生命的%s%%，对周围玩家造成攻击力%s%%的伤害，使其在%s秒内每秒损失生命上限%s%%的生命"},
    {88014,  "空灵打击", "skill_bianshen_yszy",  {100, 2, 10},
     "向前突进，对沿途敌人造成%s%%的伤害并沉默%s秒；血量低于%s%%且剩余生命少于施法者的敌人将被直接斩杀"},
    {88015,  "火焰爪",   "skill_bianshen_a_hyz", {250, 20, 2, 2},
     "对前方矩形区域造成%s%%的伤害，减少敌人%s%%的法力，并随机击倒%s名玩家%s秒"},
    {88016,  "蓄力一击", "skill_bianshen_xlcj",  {200, 4, 4},
     "蓄力后对前方矩形区域造成%s%%的伤害，并灼烧敌人，每秒损失当前生命的%s%%，持续%s秒"},
    {88017,  "混沌一击", "skill_bianshen_hdyj",  {280, 50, 5},
     "对周围敌人造成%s%%的伤害，并有%s%%的概率使其混乱%s秒"},
    {88018,  "飞跃刺杀", "skill_bianshen_fycs",  {30, 3, 80, 180},
     "向前飞跃，使沿途敌人减速%s%%，持续%s秒，并造成%s%%的伤害；落地时对周围敌人造成%s%%的伤害并将其击倒"},
    {88019,  "狂徒暴走", "skill_bianshen_tbkt1", {2, 2, 200, 20},
     "击倒周围%s名玩家%s秒，对周围玩家造成%s%%的伤害并减少其%s点怒气"},
    {88020,  "龙神俯冲", "skill_bianshen_lsfc",  {100, 2},
     "向前俯冲，对沿途敌人造成%s%%的伤害并沉默%s秒"},
    {88021,  "冰风脉冲", "skill_bianshen_bfmc",  {280, 40, 3, 50, 3},
     "对周围敌人造成%s%%的伤害，使其移动速度降低%s%%，持续%s秒，并有%s%%的概率将其冰冻%s秒"},
    {88022,  "黑翼神罚", "skill_bianshen_hysf",
     {black_hole::seconds, black_hole::novas, black_hole::nova_percent, black_hole::closing_percent}, black_hole::text},
    {100012, "远程轰炸", "skill_bianshen_ttcf",  {250, 3, 80, 45}, heavens_wrath},
    {100002, "巨型轰击", "skill_bianshen_ttcf",  {250, 3, 80, 45}, heavens_wrath},

    // Common skills, which any transformation of the same faction can equip.
    {88004, "闪烁",     "skill_bianshen_ss",    {8, 4},
     "向自己面向方向进行瞬移，距离为%s码，冷却%s秒"},
    {88005, "震荡",     "skill_bianshen_zd",    {10},
     "立即对周围玩家造成固定值及当前生命上限%s%%的伤害"},
    {88006, "铁胆",     "skill_bianshen_td",    {3, 60, 3, 8},
     "周围每个敌对玩家为自身提供%s%%的免伤，最多%s%%，持续%s秒，冷却%s秒"},
    {88007, "平衡",     "skill_bianshen_ph",    {15, 13, 30, 8},
     "消耗自身当前生命的%s%%，为%s码内的友方恢复其生命上限%s%%的生命，冷却%s秒"},
    {89008, "重置",     "skill_bianshen_cz",    {120},
     "立即重置自身专属技能的冷却时间，冷却%s秒"},
    {89009, "赐福",     "skill_bianshen_cf",    {50, 50, 100, 40, 30, 5, 8}, blessing},
    {89010, "屠戮",     "skill_bianshen_tl",    {10, 10, 8},
     "%s秒内每击杀一个玩家，自身攻击力提升%s%%，持续%s秒，可叠加"},
    {89011, "集魂",     "skill_bianshen_jh",    {4, 20},
     "召唤漩涡吸附附近最多%s名敌人，使其每秒受到攻击力%s%%的灼烧伤害，且无法移动、攻击或使用技能"},
    {89012, "冻结",     "skill_bianshen_tulu",  {2.5},
     "冻结周围玩家，使其麻痹%s秒"},
    {89013, "熔炼",     "skill_bianshen_rl",    {15, 40, 3},
     "消耗自身当前生命的%s%%，使附近敌对玩家损失当前生命的%s%%并减速%s秒"},
    {89014, "旋风刀扇", "skill_bianshen_xzfs",  {300, 2, 2},
     "掷出飞刀，对前方超大范围内的敌人造成攻击力%s%%的伤害，近处的敌人定身%s秒，远处的敌人减速%s秒"},
    {89015, "恐吓",     "skill_bianshen_a_kh",  {3, 20},
     "使前方扇形区域内随机%s名玩家减少%s点怒气"},
    {89016, "盾牌冲撞", "skill_bianshen_ddcc",  {100, 30, 2, 75, 80, 2},
     "向前冲撞，对沿途敌人造成%s%%的伤害并减速%s%%，持续%s秒；"
     "结束时对前方扇形区域造成%s%%的伤害并减速%s%%，持续%s秒"},
    {89017, "威慑",     "skill_bianshen_ws",    {40, 5, 15, 100, 5},
     "使前方扇形区域内敌人的防御和元素抗性降低%s%%，持续%s秒；"
     "每命中一个敌人，自身防御和元素抗性提升%s%%（最多%s%%），持续%s秒"},
    {89018, "烟雾弹",   "skill_bianshen_ywd",   {8, 50, 2},
     "投出烟雾弹，烟雾存在%s秒，其中的敌人防御降低%s%%，视野被遮蔽%s秒"},
    {89019, "震颤",     "skill_bianshen_tbkt2", {20, 5},
     "使周围玩家受到的伤害增加%s%%，持续%s秒"},
    {89020, "龙怒狂扫", "skill_bianshen_lnks",  {300, 30, 5},
     "对周围玩家造成攻击力%s%%的伤害并减速%s%%，持续%s秒"},
    {89021, "寒武纪",   "skill_bianshen_hwj",   {100, 80, 40, 3},
     "在自身周围召唤冰矛，每根造成%s%%的伤害，周围敌人冰霜抗性降低%s%%、移动速度降低%s%%，持续%s秒"},
    {89022, "古神觉醒", "skill_bianshen_gsjx",  {100, 8},
     "唤醒古神意识，攻击速度和移动速度的加成逐步提升至%s%%，持续%s秒"},

    // Second exclusive skills, pet talents, the one faction skill and two that are out of use.
    {88023,  "黑翼神怒", "skill_bianshen_hysn", {2.5, 30, 600, 6, 400},
     "以能量球召唤风暴，半径在%s秒内扩大至%s码，共造成%s%%的伤害，持续%s秒，"
     "被命中者陷入眩晕；结束时能量球爆炸，造成%s%%的伤害", {.gsxjlimit = 39}},
    {89201,  "巨龙挽歌", "skill_bianshen_jlwg", {4, 5},
     "攻击附近的敌人，使其在%s秒内每秒受到%s%%的灼烧伤害"},
    {88100,  "不变定律", "tianfu_p_c_18",       {35},
     "使你的宠物可以变身为火焰蜘蛛，释放后为你的角色恢复%s%%的生命值"},
    {88101,  "复活之心", "tianfu_p_c_13",       {100, 10},
     "使你的宠物可以变身为羊头法师，释放后对周围所有玩家造成攻击者攻击力%s%%及其当前生命%s%%的伤害"},
    {88103,  "进化论",   "tianfu_p_c_16",       {20, 20, 5},
     "使你的宠物可以变身为幽灵浮鬼，释放后你的角色移动速度提升%s%%，"
     "周围所有玩家移动速度降低%s%%，持续%s秒"},
    {90001,  "古神阵营", "skill_bianshen_gsjx", {20, 50}, ancient_god_trait},
    {100003, "没用了",   "skill_bianshen_cf",   {50, 50, 100, 40, 30, 5, 8}, blessing},
    {100013, "没用了",   "skill_bianshen_cf",   {50, 50, 100, 40, 30, 5, 8}, blessing},
};
// clang-format on

Value skill_record(const Skill& skill) {
    // The description passes through `__` as a template, with its `%s` places still open, and the
    // values go in afterwards. In the reverse order `__` would receive a different string for each
    // set of numbers, and a text shared by several skills would no longer be one string. Whatever
    // `__` returns must keep the places in the same order as `values`.
    return record({{"icon", skill.icon},
                   {"name", __(skill.name)},
                   {"desc", format_all(__(skill.text), skill.values)},
                   {"skillbuff", when(skill.own.skillbuff != 0, skill.own.skillbuff)},
                   {"gsxjlimit", when(skill.own.gsxjlimit != 0, skill.own.gsxjlimit)}});
}

}  // namespace

// The `skillid`, `ggskillid` and `tsskillid` of the forms in catalogue.cpp are keys of this table,
// as is the 90001 in the `zyskill` of the seventh faction, so removing or renumbering a row means
// changing those too. Forms 10 and 11 give one id as both `skillid` and `ggskillid`, 100012 and
// 100002, and so show the same record in both roles.
Value transformation_skills() {
    return keyed_by(skills, &Skill::id, skill_record);
}

}  // namespace sablecrest
