// The tip cards of missions: monsters by id, the two guard objectives and the wing's battle skill.
#include <span>

#include "code/config/builders.h"
#include "code/config/global/marked_text.h"

namespace sablecrest {
namespace {

// Builds the tip cards for monsters, guard objectives, the wing and bosses, and publishes them as
// one table, "cfg_guide_tip". The fixed cards go in first under their own keys; then the list of
// meetings is walked in order, and a boss's id and mission follow from its position there. A
// meeting only points to a boss and picks how many of its skills to show, so one boss description
// serves several ids. Both kinds of record have the same six fields. Colours are put into the
// texts before translation, so the markup is part of what is translated.
constexpr Literal caption_colour = "#ffddaa";

// clang-format off
// In the texts, "[...]" marks the decisive words.
struct Card {
    // A key is a number for monsters and a string for the guard objectives and the wing. It must
    // stay clear of the boss ids, 6105 to 6220 and 66105 to 66120, which are set later in the same
    // table.
    ValueView key; ValueView mission; ValueView scale; Literal name; Literal element;
    Literal skill;
    Literal tip;
    // Comes last so that a row can leave it out; only the two guard cards bring their own green.
    Literal green = "#09f24a";
};

// Provisional: most cards' wording, and which card has which `element`.
constexpr Card cards[] = {
    // key    mission scale name         element
    {1501101, 15011,  1,    "火元素怪",   "火", "怪物血量低于50%，火攻翻倍", "提高火焰抗性，在它血量过半后尽快击杀。"},
    {1501202, 15012,  1,    "电元素怪",   "电", "怪物血量低于50%，电攻翻倍", "提高闪电抗性，在它血量过半后尽快击杀。"},
    {1501301, 15013,  1,    "冰元素怪",   "冰", "怪物血量低于50%，冰攻翻倍", "提高冰霜抗性，在它血量过半后尽快击杀。"},
    {1501403, 15014,  1,    "毒元素怪",   "毒", "怪物血量低于50%，毒攻翻倍", "提高毒素抗性，在它血量过半后尽快击杀。"},
    {30101,   301,    1,    "炸弹人",     "火", "死亡时会[爆炸]", "击杀后[立即远离]，避免被爆炸波及。"},
    {17,      "",     1,    "野蛮人",     "无", "无", "野蛮人近身攻击凶猛，不要被它们包围。"},
    {5,       "",     1,    "火元素系",   "无", "无", "对火焰伤害高度免疫，请用其他方式攻击。"},
    {62,      "",     1,    "电元素系",   "无", "无", "对闪电伤害高度免疫，请用其他方式攻击。"},
    {7,       "",     1,    "冰元素系",   "无", "无", "对冰霜伤害高度免疫，请用其他方式攻击。"},
    {39,      "",     1,    "毒元素系",   "无", "无", "对毒素伤害高度免疫，请用其他方式攻击。"},
    {300201,  "",     1,    "机灵鬼",     "无", "携带[炸弹]冲向目标", "在它靠近之前[优先击杀]。"},
    {"crystal", 205,  {},   "守护水晶",   "无", "无",
     "介绍：在规定时间内[消灭所有怪物]，并保证[水晶血量大于0]。<br />"
     "<font color=\"#ff0000\">注意：水晶的剩余血量会影响关卡评价。</font>", "#21ff00"},
    {"gateway", 409,  {},   "守护传送门", "无", "无",
     "介绍：每有一只怪物进入，传送门就损失[1点能量]，须保证传送门[至少剩余1点能量]。<br />"
     "<font color=\"#ff0000\">注意：传送门的剩余能量会影响关卡评价。</font>", "#21ff00"},
    {"wing",  {},     {},   "曙光之翼",   "无",
     "<font color=\"#ffddaa\">【圣光护佑】：</font>释放必杀技后，怒翼所提供的属性翻倍！",
     "介绍：释放必杀技即可触发怒翼技能，怒翼所提供的属性翻倍，持续15秒。"},
};

// Stands as the fourth value of a skill. A row without it gets false, and so neither the mark in
// the skill text nor the note in the dodging text.
constexpr bool piercing = true;  // blocking does not stop it

// Provisional: the bosses' skills, advice and scales.
struct Skill { Literal name; Literal effect; Literal dodge; bool pierces = false; };

// A boss first shows two skills. Met again in its harder form, it uses all that are listed.
struct Boss { Literal name; double scale; Literal element; std::initializer_list<Skill> skills; };
// Makes the order within a boss's list matter: the goat's 战争践踏 is third, so it appears only in the
// harder form.
constexpr std::size_t first_skills = 2;

constexpr Boss goat = {"羊头人首领", 0.6, "未知", {
    {"蛮力冲撞", "向前冲锋并击退目标", "向两侧移动"},
    {"巨斧横扫", "攻击前方扇形区域",   "绕到它的身后"},
    {"战争践踏", "眩晕周围的目标",     "抬脚时立即远离", piercing},
    {"旋风斩",   "旋转着追击目标",     "保持距离直到旋转结束"},
}};
constexpr Boss treant = {"复仇树人", 0.5, "未知", {
    {"根须缠绕", "定住脚下的目标",     "离开地面的预警圈"},
    {"巨木重击", "重击正前方",         "向两侧移动"},
    {"荆棘突刺", "地面接连刺出荆棘",   "不停地移动", piercing},
    {"剧毒孢子", "留下持续伤害的毒雾", "不要停留在毒雾中"},
}};
constexpr Boss bear = {"残暴魔熊", 0.5, "未知", {
    {"撕裂爪击", "连续攻击前方",       "绕到它的身后"},
    {"飞扑",     "跃向远处的目标",     "离开落点"},
    {"震地咆哮", "震退周围的目标",     "起身时立即远离", piercing},
    {"狂暴",     "攻击速度大幅提升",   "拉开距离等待效果结束"},
}};
constexpr Boss fiend = {"堕落暗魔", 0.5, "未知", {
    {"暗影箭",   "射出直线飞行的魔箭", "横向移动"},
    {"黑暗法阵", "在目标脚下引爆法阵", "离开法阵", piercing},
    {"暗影突袭", "闪现到目标身后攻击", "它消失时向前跑"},
    {"灵魂风暴", "向四周发射魔弹",     "站在魔弹的空隙中"},
}};
constexpr Boss sea_beast = {"死海巨兽", 0.3, "水", {
    {"巨浪",     "向前推出一道水墙",   "绕到它的侧面"},
    {"水柱",     "在目标脚下喷出水柱", "离开地面的预警圈"},
    {"死海漩涡", "把目标卷向中心",     "向漩涡外侧跑", piercing},
    {"甩尾",     "击飞身后的目标",     "不要久留在它身后"},
}};
constexpr Boss spider = {"火焰蜘蛛", 0.4, "火", {
    {"烈焰喷吐", "灼烧前方扇形区域",   "绕到它的身后"},
    {"火网",     "使网中的目标减速",   "避开地面的蛛网", piercing},
}};
constexpr Boss troll = {"沉沦巨魔", 0.5, "未知", {
    {"投掷巨石", "砸向远处的目标",     "离开落点"},
    {"重锤",     "眩晕正前方的目标",   "举锤时向两侧移动"},
}};
constexpr Boss destroyer = {"大地毁灭者", 0.3, "未知", {
    {"地裂",     "向前劈开一道裂缝",   "向两侧移动"},
    {"落石",     "召唤巨石从天而降",   "避开地面的阴影"},
    {"大地震颤", "重创周围的目标",     "蓄力时立即远离", piercing},
    {"岩刺",     "向四周升起岩刺",     "站在岩刺的空隙中"},
}};
constexpr Boss golem = {"熔岩石魔", 0.4, "火", {
    {"熔岩重拳", "重击正前方",         "绕到它的身后"},
    {"岩浆喷发", "留下持续灼烧的岩浆", "不要停留在岩浆中", piercing},
}};
constexpr Boss scorpion = {"恐怖纹蝎", 0.4, "未知", {
    {"巨钳夹击", "攻击前方的目标",     "向后退开"},
    {"尾刺",     "刺中的目标持续掉血", "翘尾时向两侧移动", piercing},
}};
constexpr Boss stone_fist = {"石拳首领", 0.5, "未知", {
    {"连环石拳", "连续攻击前方",       "绕到它的身后"},
    {"跃击",     "跳起砸向目标",       "离开落点"},
}};
constexpr Boss ghost = {"幽灵浮鬼", 0.6, "未知", {
    {"幽魂弹",   "射出追踪目标的魂弹", "绕圈跑动"},
    {"凄厉尖啸", "使周围的目标减速",   "吸气时立即远离"},
    {"夺魂",     "吸取目标的生命",     "跑出连线的范围", piercing},
}};

enum class Form { first, harder };
using enum Form;

// A stray end tag is part of two texts' translation keys.
struct Meeting { const Boss& boss; Form form = first; bool stray_end_tag = false; };

// Boss ids run from 6105 in steps of 5, their missions from 6004 in steps of 4.
constexpr Meeting meetings[] = {
    {goat},         {treant},            {bear},                    {fiend},
    {sea_beast},    {spider},            {troll},                   {destroyer},
    {golem},        {scorpion},          {stone_fist},              {ghost},
    {troll},        {goat, harder},      {treant, harder},          {bear, harder},
    {fiend, harder}, {sea_beast, harder}, {destroyer, harder, true}, {ghost, harder, true},
    {goat},         {treant},            {bear},                    {fiend},
};
// clang-format on

constexpr int bosses_with_demon_form = 4;

// The brackets are coloured inside the call of __, so changing a bracket or the green also changes
// the text to be translated.
Value card_record(const Card& card) {
    return record({
        {"missionid", card.mission},
        {"scale", card.scale},
        {"name", __(card.name)},
        {"skill", __(colour_brackets(card.skill, card.green))},
        {"element", __(card.element)},
        {"tip", __(colour_brackets(card.tip, card.green))},
    });
}

// The break goes only between skills, since the text is still empty at the first one. The piercing
// mark stands inside the brackets, as in 【黑暗法阵(穿透)】.
std::string skill_text(std::span<const Skill> skills) {
    std::string text;
    for (const Skill& skill : skills) {
        if (!text.empty()) text += "<br />";
        text +=
            concat(span(caption_colour, concat("【", skill.name, skill.pierces ? "(穿透)" : "", "】")), skill.effect);
    }
    // Counts the skills shown, not those the boss has: the goat stays at normal size with two and
    // gets size 16 with four. The harder ghost shows three and stays at normal size.
    const bool needs_small_type = skills.size() > 3;
    return needs_small_type ? concat("<font size=\"16\">", text, "</font>") : text;
}

// The heading comes first, so a break can precede every skill without a check for the first.
std::string dodging_text(std::span<const Skill> skills, bool stray_end_tag) {
    std::string text = span(caption_colour, "躲避方法：");
    for (const Skill& skill : skills) {
        text += concat("<br />", skill.name, "：", skill.dodge);
        if (skill.pierces) text += span(colour::red, "(穿透技能格挡无效)");
    }
    return concat(text, stray_end_tag ? "</font>" : "", "<br />", span("#46abfd", "格挡动作可以打断技能释放"));
}

Value boss_record(const Meeting& meeting, int mission) {
    const Boss& boss = meeting.boss;
    // A view into the boss's own list. The first form takes two skills without looking at the
    // length, so a boss needs at least two; with exactly two, like the spider, a harder form would
    // show nothing new.
    const std::span skills(boss.skills.begin(), meeting.form == harder ? boss.skills.size() : first_skills);
    return record({
        {"missionid", mission},
        {"scale", boss.scale},
        {"name", __(boss.name)},
        {"skill", __(skill_text(skills))},
        {"element", __(boss.element)},
        {"tip", __(dodging_text(skills, meeting.stray_end_tag))},
    });
}

}  // namespace

void load_cfg_guide_tip() {
    const Value tips = keyed_by(cards, &Card::key, card_record);
    for (int n = 0; const Meeting& meeting : meetings) {
        // The sea beast is the fifth meeting, so n is 4, its id 6125 and its mission 6020. A
        // meeting inserted before others shifts the ids and missions of all that follow.
        const int id = 6105 + 5 * n;
        tips.set(id, boss_record(meeting, 6004 + 4 * n));
        // Compares the old n and then counts on, whichever way the test goes. The id and mission
        // above must therefore be worked out before this line.
        if (n++ < bosses_with_demon_form) {
            // Reads back the record stored just above, so that must come first. The goat's demon
            // form lands at 66105, with the same mission, skills and tip under a longer name.
            tips.set(60000 + id, with(tips[id], {{"name", __(concat(meeting.boss.name, "·魔"))}}));
        }
    }
    publish("cfg_guide_tip", tips);
}

}  // namespace sablecrest
