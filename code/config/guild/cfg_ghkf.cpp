// The texts of the altar war, the cross-server (kuafu) guild knock-out. The table is named `cfg_altar`.
// Provisional: the wording of `cfg_altar.jianglidesc` and `cfg_altar.fuzedesc`.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

constexpr Fields prop_tips = {
    {"qiang", "手持神器，实力增强"},
    {"sudu", "取得鞋子道具，飞速提升"},
    {"zhadan", "炸弹在手，随时攻击敌人"},
};

// By the number of guilds that enter the stage.
constexpr Fields stage_broadcasts = {
    {"fenzu64", "战鼓震天，战神即位，神坛之战64进16强比赛即将开场！"},
    {"fenzu16", "群雄争锋，八强鼎立，神坛之战16进8强比赛即将开场！"},
    {"fenzu8", "天下英雄，唯此四人！神坛之战8进4强比赛即将开场！"},
    {"fenzu4", "真神即位，狂呼海啸，神坛之战决赛即将开场！"},
};

// By the exact count of kills; "%s" is the player's name.
constexpr Fields kill_broadcasts = {
    {10, "霹雳一击无人敌，%s已在神坛之战中击杀10人！"},
    {30, "超神之路已然开启，%s已在神坛之战中击杀30人！"},
    {50, "傲世雄风横扫万军，%s已在神坛之战中击杀50人！"},
    {100, "神之崛起，所向无敌，%s已在神坛之战中击杀100人！"},
};

Value translated(Fields texts) {
    return keyed_by(texts, &Field::key, [](const Field& text) { return __(text.value); });
}

}  // namespace

void load_cfg_ghkf() {
    const Value texts = record({
        {"jianglidesc", __("在神坛之战中表现出色的玩家将进入排行榜，并可领取丰厚奖励")},
        {"fuzedesc", __("本服公会在神坛之战中名列前茅时，本服所有玩家均可领取对应的福泽奖励")},
        {"msgs", translated(prop_tips)},
        {"guangbo", translated(stage_broadcasts)},
        {"jsguangbo", translated(kill_broadcasts)},
    });
    publish("cfg_altar", texts);
}

}  // namespace sablecrest
