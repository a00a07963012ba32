// The fourth class, its mechs and its instance. The five mech pages are one text that marks a section each.
// Provisional: the wording of the pages.
#include "code/config/help/pages.h"

namespace sablecrest::help {
namespace {

// clang-format off
constexpr Literal mech_form = "激活机甲后，傀儡师进入战斗场景时会化为机甲形态，使用机甲的武器和技能作战。";
// The lines from `mech_form` to `skill_sets` are constants because several pages repeat them: one
// edit here changes every page that names the constant. The weapon lines also serve the `luoli`
// page, so their wording has to fit there too.
constexpr Literal mech_parts = "机甲由核心装置等6个部件组成，每个部件都可以消耗材料升级。";
constexpr Literal mech_levels = "部件的等级越高，机甲的属性越强。";
// The `jjjb` page spells out its own version of this sentence, and of `mech_form`, so an edit here
// does not reach it.
constexpr Literal mech_core = "核心装置决定其他部件的等级上限，请优先提升核心装置。";
constexpr Literal weapon_kinds = "机甲武器分为3类，每件武器都带有自己的技能。";
constexpr Literal weapon_levels = "消耗材料可以为武器升级，提升武器的属性。";
constexpr Literal weapon_stages = "武器进阶后，它的技能会得到强化。";
constexpr Literal weapon_bonds = "集齐一组指定的武器可以激活羁绊，获得额外属性。";
constexpr Literal skill_sets = "可以把武器的技能编入不同的技能组，并在战斗中随时切换。";

// Two pages, `dbqb` and `dbqbzd`, show this same list. The price is a quote that leads to entry 1
// of `times_price`; if the path stops leading to a number or a text, players see the raw "$(...)"
// in the line.
constexpr Lines raiders = {
    how_to_play,
    "夺宝奇兵可以单人挑战，也可以组队挑战，组队时更容易通关。",
    // Provisional: the midnight reset on `dbqb` and `dbqbzd`.
    "每天的进入次数有限，于0点00分重置；组队的次数用完后，还可以花费$(CCC.maoxian.zddbqb.times_price.1)钻石购买。",
    "沿途清除小怪，击败最后的BOSS即可通关。",
    "副本中散落着宝箱，开启后可以获得培养机甲的材料。",
    "宝箱旁有守卫看守，先击败守卫再开启更加稳妥。",
};

// In `jjweapon`, `jjsj` and `jjjn` one heading takes `highlight_green` and the lines below it are
// wrapped in `marked`, so heading and lines have to change together. `jjweapon` ends its section
// with `marked_to_the_end` on the last line before the next heading; a line added after
// `weapon_bonds` would have to take that over. `jjxx` and `jjjb` mark no section in green.
constexpr HelpPage pages[] = {
    {"dbqb", "夺宝奇兵", slide, raiders},
    {"dbqbzd", "夺宝奇兵", slide, raiders},
    {"jjxx", "机甲雄心", slide, {
        head("机甲激活"), mech_form,
        head("机甲升级"), mech_parts, mech_levels, mech_core,
        head("机甲武器"), weapon_kinds, weapon_levels, weapon_stages, weapon_bonds,
        head("技能配置"), skill_sets,
    }},
    {"jjweapon", "机甲武器", slide, {
        head("机甲激活"), mech_form,
        head("机甲升级", body_grey), closed(mech_parts), closed(mech_levels), closed(mech_core),
        head("机甲武器", highlight_green),
        marked(weapon_kinds), marked(weapon_levels), marked(weapon_stages), marked_to_the_end(weapon_bonds),
        head("技能配置"), skill_sets,
    }},
    {"jjsj", "机甲升级", slide, {
        head("机甲激活"), mech_form,
        head("机甲升级", highlight_green), marked(mech_parts), marked(mech_levels), marked(mech_core),
        head("机甲武器"), weapon_kinds, weapon_levels, weapon_stages, weapon_bonds,
        head("技能配置"), skill_sets,
    }},
    {"jjjn", "技能配置", slide, {
        head("机甲激活"), mech_form,
        head("机甲升级"), mech_parts, mech_levels, mech_core,
        head("机甲武器"), weapon_kinds, weapon_levels, weapon_stages, weapon_bonds,
        head("技能配置", highlight_green), marked(skill_sets),
    }},
    {"jjjb", "技能配置", slide, {
        head("机甲激活"),
        "激活机甲后，傀儡师与其他玩家对战或组队时会化为机甲形态，使用机甲的武器和技能作战。",
        head("机甲升级"), mech_parts, mech_levels,
        "核心装置决定其它部件的等级上限，请优先提升核心装置。",
        head("机甲武器"), weapon_kinds, weapon_levels, weapon_stages, weapon_bonds,
        head("技能配置", body_grey), skill_sets,
    }},
    {"luoli", "傀儡降临", slide, {
        head("傀儡师"),
        "傀儡师是第四个职业，她的成长分为{记忆之书、机甲雄心和夺宝奇兵}三个部分。",
        "达成激活条件后即可{激活}傀儡师；激活之前，可以先通过试玩体验她的技能。",
        "傀儡师有自己的{伤害元素}，转职后可在属性界面查看。",
        "在飞行场景中，傀儡师以本体的形态飞行和战斗。",
        "激活后可以通过{转职}在傀儡师与其他职业之间切换，转职需要角色达到$(cfg_glb.change_job_limitlv)级。",
        "傀儡师使用专属的外观，部分时装和装备的外观不会在她身上显示。",
        head("记忆之书"),
        "{记忆之书}记载着傀儡师的过去，完成书中的任务即可逐章找回记忆。",
        "每完成一章都可以领取奖励，并推进傀儡师的激活进度。",
        "已经找回的记忆可以随时翻阅。",
        head("机甲雄心"),
        "傀儡师可以驾驭{机甲}作战，机甲的强弱取决于它的部件和武器。",
        head("机甲武器"), weapon_kinds, weapon_levels, weapon_stages, weapon_bonds,
        head("机甲强化"),
        "消耗材料可以强化机甲的各个部件，提升机甲的属性。",
        "部件的等级不能超过{核心装置}，请先强化核心装置。",
        head("技能配置", body_grey),
        "可以把武器的技能编入不同的{技能组}，并在战斗中{随时切换}。",
        head("夺宝奇兵", body_grey),
        "夺宝奇兵是{机甲材料}的主要来源，可以单人或组队挑战。",
        "击败BOSS并开启沿途的宝箱，即可获得奖励。",
    }},
};
// clang-format on

}  // namespace

// The table has static storage, so it outlives every call. Its unnamed namespace lets other groups
// call their own table `pages` as well.
Pages puppeteer_help() {
    return pages;
}

}  // namespace sablecrest::help
