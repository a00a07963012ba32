// The guild's artifacts, their altar and the altar war.
// Provisional: the wording of the pages.
#include "code/config/help/pages.h"

namespace sablecrest::help {
namespace {

// clang-format off
constexpr HelpPage pages[] = {
    {"jitanbag", "公会神器仓库", slide, {
        how_to_play,
        "成员提交的神器存放在公会神器仓库中，由{会长}选择佩戴。",
        "已佩戴神器的属性对全体成员生效，每天{$(cfg_clubshenqi.shuaxin.1)点和$(cfg_clubshenqi.shuaxin.2)点}结算。",
        "祭坛分为三层，每层的槽位随公会等级提升逐步开放：",
        "初级祭坛：公会{$(cfg_clubshenqi.jitan.gezi.1.openlv)级}开放，"
            "至多$(cfg_clubshenqi.jitan.gezi.1.maxnum)个槽位。",
        "中级祭坛：公会{$(cfg_clubshenqi.jitan.gezi.2.openlv)级}开放，"
            "至多$(cfg_clubshenqi.jitan.gezi.2.maxnum)个槽位。",
        "高级祭坛：公会{$(cfg_clubshenqi.jitan.gezi.3.openlv)级}开放，"
            "至多$(cfg_clubshenqi.jitan.gezi.3.maxnum)个槽位。",
    }},
    {"jitanpersonal", "个人神器仓库", slide, {
        how_to_play,
        "个人神器仓库存放着你获得的神器和神器材料。",
        "神器留在个人仓库中不会提供属性，提交给公会后才能被佩戴。",
        "加入公会满{$(cfg_clubshenqi.tijiaocd:hours)小时}后才可以提交。",
        "提交可以获得金币和个人积分，品质越高，获得越多。",
        "每次提交还会为公会祭坛增加经验，祭坛升级后全体成员都能受益。",
        "个人积分达到$(cfg_clubshenqi.limit)时，可以获得称号{“神器守护者”}。",
    }},
    {"jitanreset", "神器转生", slide, {
        how_to_play,
        "转生可以把一件神器变为另一件神器，从而获得新的属性。",
        "转生需要消耗转生符，神器的品质越高，消耗越多。",
        "转生符可通过神器宝箱和公会签到获得。",
        "转生得到的神器是随机的，{品质与原来相同}。",
        "转生之后原来的神器即告消失，无法恢复。",
        "正在佩戴的神器需要先卸下才能转生。",
    }},
    {"jitanhecheng", "神器合成", slide, {
        how_to_play,
        "只有{会长}可以合成神器，合成能够得到品质更高的神器。",
        "合成需要消耗锻造符，会长可以在“兑换材料”中用公会积分兑换。",
        "合成还需要{神器能量}，放入公会仓库中的神器即可提供，品质越高，能量越多。",
        "超出所需的能量会存入仓库，可用于合成任意品质的神器。",
        "用作材料的神器可以自行挑选，合成后即被消耗，请仔细确认。",
        "每次合成还会为公会祭坛增加经验。",
    }},
    {"battlealtar", "神坛之战", slide, {
        how_to_play,
        left_open(head("战区划分")),
        "神坛之战是{跨服}的公会淘汰赛，若干个服务器组成一个战区。",
        "每个战区选出实力最强的{64个}公会参赛。",
        "各战区分别比赛，各自决出冠军。",
        left_open(head("比赛流程")),
        "比赛共分{四轮}，每轮的时间可在赛程界面查看。",
        "前两轮：{64->16}，{16->8}。",
        "后两轮：{8->4}，{4->冠军}。",
        "每轮开始前会有全服公告，请参赛公会的成员提前入场。",
        "落败的公会即被淘汰，按止步的轮次获得奖励。",
        left_open(head("战斗规则")),
        "同场的公会互为对手，同公会的成员不会互相伤害。",
        "击败敌方玩家可以为公会{得分}，连续击杀还会触发公告。",
        "阵亡后稍作等待即可复活，继续战斗。",
        "时间耗尽时，{得分领先}的公会晋级。",
        left_open(head("道具效果")),
        "战场中会刷新三种道具，拾取即可生效：",
        "神器：大幅提升攻击。",
        "鞋子：大幅提升移动速度。",
        "炸弹：可以投向敌人，造成伤害。",
        left_open(head("奖励相关")),
        "公会的名次越高，成员获得的{排名奖励}越丰厚。",
        "表现出色的玩家会进入个人排行榜，另有奖励。",
        "本服的公会名列前茅时，本服所有玩家都可以领取{福泽奖励}。",
        left_open(head("战斗祭坛")),
        "每个服务器都有一座{战争祭坛}，所有玩家每天都可以献祭。",
        "祭坛的等级越高，本服公会拾取道具的效果越强。",
        "祭坛的等级还会提高本服的福泽奖励。",
        "每届比赛结束后，祭坛等级{归零}。",
        left_open(head("精简功能")),
        "战场中人数众多，画面卡顿时可以开启{精简模式}。",
        "精简模式会隐藏其他玩家的部分外观和特效。",
        "精简模式只改变显示，不影响战斗的结果，可以随时关闭。",
    }},
    {"altarofwar", "战争祭坛", slide | closed_lines, {
        how_to_play,
        "战争祭坛由全服玩家共同培养，可以增强本服公会在神坛之战中的道具效果，并提高福泽奖励。",
        "每天可以免费献祭，为祭坛增加$(cfg_altarofwar.free_sacrifice.exp)点经验；"
            "钻石献祭每次增加$(cfg_altarofwar.diamond_sacrifice.exp)点经验。",
        "每次献祭都能获得道具；经验满后祭坛升级，最高$(cfg_altarofwar.altar_level:count)级。",
        "每届神坛之战结束后，祭坛等级{归零}，需要重新培养。",
        "合服时，保留各服务器中等级最高的祭坛及其进度。",
    }},
    {"club_shenqi_set", "神器佩戴", slide | closed_lines, {
        how_to_play,
        "公会达到$(cfg_clubshenqi.openlv)级并有空余的槽位时，即可佩戴公会仓库中的神器。",
        "佩戴哪些神器由会长为全公会决定。",
        "更换神器后需要冷却$(cfg_clubshenqi.cdtime)分钟，才能再次更换。",
        "更换后的属性在下一次结算时对全体成员生效。",
    }},
};
// clang-format on

}  // namespace

// In battlealtar every head after the first is wrapped in left_open, which replaces the closed
// ending that head sets, so those heads end in a break with the font tag still open. Dropping the
// wrapper would change the mark-up and with it the translation key. The pages altarofwar and
// club_shenqi_set add closed_lines to slide, so their body lines close the font tag while those of
// the other pages do not; a line moved between the two sorts gets another key even if its words
// stay the same.
Pages guild_artifacts_help() {
    // In jitanbag each of the three altar lines quotes its own row of cfg_clubshenqi.jitan.gezi, 1
    // to 3, so lines and rows have to be kept in step. The submission delay is quoted in hours,
    // but cdtime is quoted bare before 分钟, so the page shows the table's figure as minutes without
    // converting it. The rounds of battlealtar, from 64 guilds down to the champion, are plain
    // text and follow no table; their arrows pass through unchanged, since append_words looks only
    // for braces.
    return pages;
}

}  // namespace sablecrest::help
