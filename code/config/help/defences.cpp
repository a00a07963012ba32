// What fights at the character's side: shields, badges, holy spirits and the holy-light staff.
// Provisional: the wording of the pages.
#include "code/config/help/pages.h"

namespace sablecrest::help {
namespace {

// The holy spirits' pages (shengling, shenglingxq, shenglingyszh) are written in Traditional characters, as the live
// pages are. A text is its own translation key, so these stay as they are written: converted to Simplified characters,
// they would be other keys, and the language tables would lose them.
// clang-format off
constexpr Literal inlay_slots = "已激活的聖靈可以鑲嵌到聖靈槽中，每個槽位只能鑲嵌一個聖靈。";
// The inlay lines stand on both shengling and shenglingxq. The two pages share the form slide, so
// segment_of gives a line the same mark-up on each and one translation key serves both; setting
// closed_lines on one page alone would split every shared line into two keys.
constexpr Literal inlay_once = "同一個聖靈不能同時鑲嵌在多個槽位中。";
constexpr Literal inlay_swap = "鑲嵌的聖靈可以隨時卸下或更換，其等級不受影響。";
// The same two pages share these three lines, and each then adds a line of its own about spirits
// in and out of the slots, so a change to the inlay rules has to be checked against both endings.
constexpr Literal spirits_attack = "戰鬥中，已鑲嵌的聖靈會跟隨角色，並自動攻擊角色的目標。";
constexpr Literal spirits_damage = "聖靈造成的傷害由該系的攻擊與對方該系的抗性共同決定。";
constexpr Literal spirits_look = "鑲嵌多個聖靈時，角色身邊顯示首個槽位中聖靈的外觀。";
// The five lines about souls are the whole body of shenglingyszh and one section of shengling, so
// an edit here changes both pages.
constexpr Literal souls_kinds = "每個系別都有一個元素之魂，各自獨立培養。";
constexpr Literal souls_levels = "消耗材料可以提升元素之魂的等級，增加該系的攻擊與抗性。";
constexpr Literal souls_bonus = "元素之魂會為已鑲嵌的同系聖靈提供額外加成。";
constexpr Literal souls_stages = "元素之魂達到指定等級時，還會激活新的階段效果。";
constexpr Literal souls_kept = "更換或卸下聖靈不會降低元素之魂的等級。";

// A bare string or Literal in a list becomes a Line of kind body, which takes the page's bullet
// and size 22. In shield, the braces around 激活 become a green font tag and its closing tag, and
// the line ends in a break with its own tag left open, because slide has no effect on the mark-up.
// Heads are closed whatever the form. No line here quotes a table, so the keys change only with
// the wording.
constexpr HelpPage pages[] = {
    {"shield", "能量护盾", slide, {
        how_to_play,
        "护盾分为{普通、精良、史诗、传说}四个品级，每个品级下又分为若干组。",
        "集齐所需材料即可{激活}护盾，激活和{进阶}都会提升护盾能量。",
        "战斗中受到的伤害会{优先扣除}护盾能量，能量耗尽后才扣除生命。",
        "一段时间内没有受到伤害，护盾能量就会{自动恢复}。",
        head("盾灵"),
        "护盾进阶可以获得{灵值}，消耗灵值可以培养盾灵，解锁并强化盾灵技。",
        "盾灵技只在自身还有护盾能量时触发，且对{副本怪物}无效。",
        head("盾甲值"),
        "{盾甲值}衡量护盾的坚固程度，随护盾的激活和进阶而提高。",
        "盾甲值越高，护盾在战斗中能抵挡的伤害越多。",
        "护盾能量耗尽期间，盾甲值{不再生效}，能量恢复后重新生效。",
        "当前的护盾能量和盾甲值可在护盾界面查看。",
    }},
    {"badge", "徽章", slide, {
        how_to_play,
        "徽章分为多个{类别}，每个类别中都有不同品质的徽章。",
        "获得徽章即可激活它的属性，{品质}越高，属性越强。",
        head("徽章抽取"),
        "徽章通过{抽取}获得，可以单次抽取，也可以连续抽取。",
        "有{免费次数}时优先使用免费次数，恢复时间显示在抽取界面。",
        "抽到{已经拥有}的徽章时，可以留作升星材料或用于分解。",
        head("徽章升星"),
        "消耗{同名徽章}可以为徽章升星，星级越高，所需数量越多。",
        "升星会提升徽章的基础属性和{职业针对属性}。",
        head("职业针对属性"),
        "{火系克制}：提高对火系职业造成的伤害。",
        "{火系抵御}：降低受到火系职业的伤害。",
        "{雷系克制}：提高对雷系职业造成的伤害。",
        "{雷系抵御}：降低受到雷系职业的伤害。",
        "{冰系克制}：提高对冰系职业造成的伤害。",
        "{冰系抵御}：降低受到冰系职业的伤害。",
        head("星级共鸣"),
        "所有徽章的{星级总和}达到要求时激活星级共鸣，总星级越高，{共鸣属性}越强。",
        head("徽章升级"),
        "消耗{升级材料}可以提升徽章等级，增加徽章的基础属性。",
        "等级与星级{分别培养}，两者的加成同时生效。",
        head("徽章羁绊"),
        "集齐一组指定的徽章即可激活{羁绊}，获得额外属性。",
        "多条羁绊的属性可以{叠加}，所需徽章可在羁绊界面查看。",
        head("徽章分解"),
        "多余的徽章可以{分解}为徽章的升级材料。",
        "徽章的品质越高，分解得到的材料越多。",
        "分解{无法撤销}，请先留足升星所需的徽章。",
    }},
    {"shengling", "聖靈", slide, {
        head("规则说明"),
        head("聖靈系別"),
        "聖靈分為{火系、冰系、雷系、暗系}四個系別。",
        "每個系別都有攻擊與抗性兩項屬性，只對該系聖靈的傷害生效。",
        "火系攻擊：提高己方火系聖靈造成的傷害。",
        "火系抗性：降低敵方火系聖靈對自己的傷害。",
        "冰系攻擊：提高己方冰系聖靈造成的傷害。",
        "冰系抗性：降低敵方冰系聖靈對自己的傷害。",
        "雷系攻擊：提高己方雷系聖靈造成的傷害。",
        "雷系抗性：降低敵方雷系聖靈對自己的傷害。",
        "暗系攻擊：提高己方暗系聖靈造成的傷害。",
        "暗系抗性：降低敵方暗系聖靈對自己的傷害。",
        head("聖靈品質"),
        "聖靈有不同的品質，品質越高，屬性與成長越好。",
        "集齊對應的碎片即可激活聖靈，並獲得它的屬性。",
        "消耗材料可以為聖靈升級，等級越高，屬性越強。",
        "聖靈每達到一個新的階段，都會解鎖該階段的效果。",
        head("聖靈鑲嵌"),
        inlay_slots,
        inlay_once,
        inlay_swap,
        head("聖靈效果"),
        spirits_attack,
        spirits_damage,
        spirits_look,
        "未鑲嵌的聖靈不參與攻擊，但它的屬性仍然有效。",
        head("元素之魂"),
        souls_kinds,
        souls_levels,
        souls_bonus,
        souls_stages,
        souls_kept,
        head("聖靈羈絆"),
        "同時擁有一組指定的聖靈即可激活羈絆，獲得額外屬性。",
        "羈絆不要求聖靈處於鑲嵌狀態，多條羈絆可以同時生效。",
    }},
    {"shenglingxq", "聖靈鑲嵌", slide, {
        head("规则说明"),
        head("鑲嵌效果"),
        inlay_slots,
        inlay_once,
        inlay_swap,
        spirits_attack,
        spirits_damage,
        spirits_look,
        "聖靈只有在鑲嵌之後，才能享有同系元素之魂的加成。",
    }},
    {"shenglingyszh", "元素之魂", slide, {
        head("规则说明"),
        souls_kinds,
        souls_levels,
        souls_bonus,
        souls_stages,
        souls_kept,
    }},
    {"guangzhang", "圣光法杖", slide, {
        how_to_play,
        "装备圣光法杖后，角色释放终极技能时会召唤出法杖。",
        "法杖会在周围展开光环，光环的效果在法杖存在期间持续生效。",
        "消耗材料可以提升法杖等级，等级越高，属性和光环效果越强。",
        "每根法杖都有评分，评分随法杖的培养而提高。",
        subhead("吞噬规则"),
        "敌对双方的法杖光环相遇时，会比较两根法杖的评分。",
        "评分较高的法杖将吞噬评分较低的法杖，被吞噬一方的光环立即消失。",
        "雙方評分相同时互不吞噬，两个光环各自生效。",
        "吞噬只影响本次召唤，不會損失法杖的等级和评分。",
    }},
};
// clang-format on

}  // namespace

// load_cfg_introduce puts the pages of all groups into one table by tag, so a tag must be unique
// across the help files and not just in this one.
Pages defences_help() {
    // The span only points at the array. Both the array and the line lists inside it have static
    // storage, so the caller may keep the span.
    return pages;
}

}  // namespace sablecrest::help
