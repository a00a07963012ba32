// The potions that are picked up and used inside a match of snow survival, ids 120001 to 120033.
// Provisional: the wording of the descriptions of the potions 120001 to 120033.
#include "code/config/item/gear/families.h"

namespace sablecrest {
namespace {

// clang-format off
struct Group { Literal caty; Literal icon; Literal scene_model; };
// A group supplies the `caty`, the icon and the model in the scene for all its potions, so a
// change here reaches each potion that refers to it.
constexpr Group attack    = {"shanghai", "item_yaoji_gongji", "buff_xueping_1"};
constexpr Group defence   = {"fangyu",   "item_yaoji_fangyu", "buff_lvping_1"};
constexpr Group special   = {"teshu",    "item_yaoji_teshu",  "buff_xueping_1"};
// Shares icon and scene model with `special` and differs in `caty` alone, which is why it needs a
// group of its own.
constexpr Group transform = {"bianshen", "item_yaoji_teshu",  "buff_xueping_1"};
constexpr Group healing   = {"huifu",    "item_mopinghong",   "buff_xueping_1"};

// `group` is a reference, so a row points at one of the constants above and copies nothing. Those
// constants must stay at namespace scope and be declared before the table. `effect` is a bare
// clause, because add_snow_survival_potions puts the game mode in front and the full stop behind.
struct Potion { int id; Literal name; const Group& group; Literal effect; };
// The durations and percentages are wording for the description; nothing here passes them on as
// numbers, so editing a row changes what the player reads. Names repeat, as with 120001 to 120003,
// and the id and the effect tell such potions apart. A row can be added anywhere, since the loop
// goes by its id and not by its place.
constexpr Potion potions[] = {
    // id    name        group      effect
    {120001, "伤害药剂", attack,    "使用后8秒内对疾风者造成的伤害增加50%"},
    {120002, "伤害药剂", attack,    "使用后8秒内对魔法师造成的伤害增加50%"},
    {120003, "伤害药剂", attack,    "使用后8秒内对狂战士造成的伤害增加50%"},
    {120004, "暴击药剂", attack,    "使用后8秒内暴击增加50%"},
    {120005, "伤害药剂", attack,    "使用后8秒内伤害增加50%"},
    {120006, "沉默药剂", attack,    "使用后使对手沉默5秒"},
    {120007, "定身药剂", attack,    "使用后使对手定身5秒"},
    {120008, "眩晕药剂", attack,    "使用后使对手眩晕5秒"},
    {120009, "增幅药剂", attack,    "使用后8秒内自身装备的数值提升至2倍"},
    {120010, "愤怒药剂", attack,    "使用后立即获得满额怒气"},
    {120011, "刷新药剂", attack,    "使用后清除技能冷却时间"},
    {120012, "缓速药剂", attack,    "使用后使对手减速30%，持续8秒"},
    {120013, "免伤药剂", defence,   "使用后8秒内受到疾风者的伤害减少50%"},
    {120014, "免伤药剂", defence,   "使用后8秒内受到魔法师的伤害减少50%"},
    {120015, "免伤药剂", defence,   "使用后8秒内受到狂战士的伤害减少50%"},
    {120016, "闪避药剂", defence,   "使用后8秒内闪避增加50%"},
    {120017, "免伤药剂", defence,   "使用后8秒内受到的伤害减少50%"},
    {120018, "挣脱药剂", defence,   "使用后解除自身所有负面状态"},
    {120019, "护体药剂", defence,   "使用后8秒内防御增加50%"},
    {120020, "强韧药剂", defence,   "使用后8秒内不会受到暴击伤害"},
    {120021, "冰封药剂", defence,   "使用后5秒内自身无法移动，且不受任何伤害"},
    {120022, "无敌药剂", defence,   "使用后5秒内处于无敌状态"},
    {120023, "灵动药剂", defence,   "使用后8秒内移动速度增加30%"},
    {120024, "隐身药剂", special,   "使用后进入隐身状态，移动或释放技能时解除"},
    {120025, "掠夺药剂", special,   "使用后攻击有25%几率击落对手的装备，效果持续15秒"},
    {120026, "先知药剂", special,   "使用后30秒内可在小地图上看到其他玩家的位置"},
    {120027, "妖术药剂", special,   "使用后将对手变为宝箱10秒，期间无法移动且不受伤害"},
    {120028, "命运药剂", special,   "使用后随机获得一种正面或负面效果"},
    {120029, "变身药剂", transform, "使用后可进行变身"},
    {120030, "回复药剂", healing,   "使用后回复15%生命"},
    {120031, "回复药剂", healing,   "使用后回复30%生命"},
    {120032, "回复药剂", healing,   "使用后回复45%生命"},
    {120033, "回复药剂", healing,   "使用后回复60%生命"},
};
// clang-format on

}  // namespace

// Everything the potions have in common, from quality and stack to the cost of use and the `holy`
// target for `{turn}`, is set once in the family. A new potion needs just a row in the table,
// unless it departs from these values.
void add_snow_survival_potions(const Catalogue& page) {
    const Catalogue family = page.family({.quality = 3,
                                          .quality2 = glow,
                                          .lv = 3,
                                          .sort = 2909,
                                          .stack = 999,
                                          .usable = false,
                                          .usecost = 15,
                                          .usecosttype = "{ }",
                                          .usedf = "{turn}",
                                          .turn = turn_to("holy")});
    for (const auto& [id, name, group, effect] : potions) {
        // Joins the row with its group: id, name and effect come from the row, `caty`, icon and
        // scene model from the group. The name doubles as the caption in `bln`. Row 120031 thus
        // reads 雪地求生玩法中，使用后回复30%生命。
        family.add({.id = id,
                    .name = name,
                    .bln = name,
                    .desc = concat("雪地求生玩法中，", effect, "。"),
                    .caty = group.caty,
                    .path = group.icon,
                    .param = record({{"scenemodelid", group.scene_model}})});
    }
}

}  // namespace sablecrest
