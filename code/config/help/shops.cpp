// Shops, the vault, the mines, bounties and the auction house, and the operator's notices.
// Provisional: the wording of the pages.
#include "code/config/help/pages.h"

namespace sablecrest::help {
namespace {

// clang-format off
constexpr HelpPage pages[] = {
    {"precious", "命运宝藏", closed_lines, {
        how_to_play,
        "金币寻宝每天免费$(cfg_10l.coin.free)次，每两次之间需要间隔$(cfg_10l.coin.cd:minutes)分钟。",
        "钻石寻宝每<font size = '22' color = '#20ff00'>$(cfg_10l.diamond.cd:hours)小时</font>免费一次，"
            "更容易获得高品质的装备。",
        spacer,
        spacer,
        head("寻宝须知"),
        unbulleted("1、金币寻宝每次花费$(cfg_10l.coin.cost.one)金币，十连抽花费$(cfg_10l.coin.cost.ten)金币。"),
        unbulleted("2、钻石寻宝每次花费$(cfg_10l.diamond.cost.one)钻石，十连抽花费$(cfg_10l.diamond.cost.ten)钻石。"),
        unbulleted(" 3、金币寻宝在$(cfg_10l.coin.lv)级开放，钻石寻宝在$(cfg_10l.diamond.lv)级开放。"),
        unbulleted(" 4、可能获得的珍稀装备可在宝藏界面预览。"),
        "十连抽比单抽<font size = '22' color = '#20ff00'>更加划算<font size = '22' color = '#cacaca'>，"
            "不妨攒够之后一次抽取。",
    }},
    {"fusion", "熔炼", closed_lines | green_23, {
        head("熔炼"),
        "把不再需要的装备放入熔炉，可以熔炼出魔晶。",
        "装备的阶数和品质越高，获得的魔晶越多。",
        "熔炼{无法撤销}，放入之前请仔细确认。\n",
        head("魔晶商店"),
        "魔晶可在魔晶商店购买{钢炼符}等养成材料。",
        "商店的货品会定时更新，记得常来看看。\n",
    }},
    {"fusion_dw", "雕文", closed_lines, {
        head("雕文兑换"),
        "多余的雕文可以在这里兑换成其他种类的雕文，所需的数量标注在每件商品上。",
        "已经镶嵌在怒翼上的雕文不会被消耗，如需使用请先卸下。",
    }},
    {"longjing", "永恒商城", closed_lines, {
        head("永恒商城"),
        "商城中的商品使用{永恒石}兑换。",
        "永恒石产自{永恒之塔}，通关的层数越高，每天获得的越多。",
        "商城出售{铁砧}等养成材料，部分商品限量供应。",
    }},
    {"shenmi", "神秘商店", closed_lines, {
        head("神秘商店"),
        "神秘商店的货品随机出现，每件只能购买一次，时常能遇到稀有的道具。",
        "货品会定时自动刷新，也可以花费钻石立即刷新。\n",
    }},
    {"jinku", "金库", closed_lines | green_23, {
        how_to_play,
        "花费钻石开启金库即可获得金币，每天首次只需{$(COIN_STORE_PRICE.1)钻石}，之后价格逐步提高。",
        "每次开启都有机会触发{暴击}，获得数倍的金币。",
        "每天至少可以开启{$(COIN_STORE_VIP_TIMES.1)次}，VIP等级越高，次数越多。",
    }},
    {"cjkc", "赤金矿场", closed_lines, {
        how_to_play,
        "在赤金矿场中，可以{开采}自己的矿井，也可以{掠夺}其他玩家的矿井。",
        "开采稳妥但需要时间，掠夺来得快却可能失手。",
        head("矿井"),
        "挖矿时有几率获得{加固石}，可以用来加固矿井。",
        "矿井越{坚固}，越能抵御其他玩家的掠夺。",
    }},
    {"cjkc_cj", "开采", closed_lines, {
        head("开采说明"),
        "选择一座矿井即可开始开采，矿井的{品质}越高，产量越多。",
        "开采需要一段时间，期间{离线}也会继续进行。",
        "开采中的矿井可能遭到其他玩家的掠夺，损失一部分产出。",
        "开采完成后，请回到矿场{领取}收益。",
        "每天的开采次数有限，剩余次数显示在矿场界面。",
    }},
    {"cjkc_ld", "掠夺", closed_lines, {
        head("掠夺说明"),
        "可以搜索其他玩家{正在开采}的矿井，向矿主发起挑战。",
        "挑战获胜即可夺走该矿井的{一部分}产出。",
        "挑战失败不会有任何收获，</font>但仍会消耗掠夺次数。",
        "同一座矿井可被掠夺的次数有限，加固过的矿井更难得手。",
        "每天的{掠夺次数}有限，请挑选有把握的对手。",
    }},
    {"shangjin", "赏金任务", slide, {
        how_to_play,
        "角色达到{60级}后开启赏金任务。",
        "你可以{发布}任务请别人完成，也可以{接取}别人发布的任务。",
        "任务分为{普通}和{至尊}两种，至尊任务的奖励更加丰厚。",
        "发布任务需要支付赏金，发布后任务会出现在任务列表中。",
        "持有{悬赏令}时，发布至尊任务可以少花费{300钻石}。",
        "任务被完成后，发布者和完成者{都能获得}奖励。",
        "不能接取自己发布的任务。",
        "每天可以发布和接取的{次数}都有限制，次日重置。",
        "赏金任务是{聚灵点}的主要来源。",
        "完成赏金任务、击败挖宝召唤出的怪物或参加结拜抽奖，都有几率获得悬赏令。",
        "每天发布一次任务，还能完成每日任务{“发布赏金”}。",
    }},
    {"auction", "圣光拍卖行", slide, {
        how_to_play,
        "拍卖行分为钻石专场和顽鬼硬币专场，每期上架$(cfg_auction.diamondnum)件钻石拍品和"
            "$(cfg_auction.wanguinum)件硬币拍品。",
        "顽鬼硬币可在超级大话王活动中获得。",
        "每次出价都必须高于当前的最高价，出价时即扣除相应的货币。",
        "拍卖结束时，出价最高的玩家竞得拍品。",
        "竞得的道具通过邮件发放。",
        "竞得的特权自动生效，有效期为$(cfg_auction.items.201.time)天。",
        "出价被其他玩家超过时，已支付的货币会全额退还。",
        "竞得拍品可以获得拍卖行经验，提升拍卖行等级，最高$(cfg_auction.level:count)级。",
        "拍卖行等级可以带来返钻、称号延期、礼包翻倍和个人特权延期等福利。",
        subhead("公会特权"),
        "签到金币：$(cfg_auction.items.201.desc)。",
        "镖车无敌：$(cfg_auction.items.202.desc)。",
        "镖车加速：$(cfg_auction.items.203.desc)。",
        "膜拜加成：$(cfg_auction.items.204.desc)。",
        subhead("个人特权"),
        "野外boss1：$(cfg_auction.items.301.desc)。",
        "野外boss4：$(cfg_auction.items.302.desc)。",
        "飞翼宝箱1：$(cfg_auction.items.303.desc)。",
        "飞翼宝箱2：$(cfg_auction.items.304.desc)。",
        "飘浮幻境1：在飘浮幻境中首次培育必得4个果实。",
        "地宫战神：$(cfg_auction.items.307.desc)。",
    }},
    {"gonggao", "活动公告", closed_lines, {
        head("开服活动"),
        "开服{前7天}参加血战到底，有机会获得{血战兑换券}。",
        "同一期间参加藏宝地宫，有机会获得{藏宝兑换券}。",
        "持有兑换券的玩家可以联系管理员领取实物奖励，联系方式见兑换券的说明。",
        unbulleted("祝各位勇士旗开得胜，满载而归！"),
    }},
    {"chuban", "批准文号", closed_lines, {
        head("出版信息"),
        "著作权人：$(settings.rights_holder)",
        "出版服务单位：$(settings.publishing_company)",
        "批准文号：$(settings.approval_number)",
        "出版物号：$(settings.publication_number)",
    }},
};
// clang-format on

}  // namespace

// Numbers on these pages come in two kinds. Those written as "$(...)" follow the configuration:
// with a `cfg_10l.coin.cd` of 600, "$(cfg_10l.coin.cd:minutes)" reads 10. Those written out, such
// as 60级 and 300钻石 on the `shangjin` page, have to be changed by hand when the rule changes. A
// path without a unit has to end at a number or a text; for a table, `count` is the unit to use,
// as for `cfg_auction.level`. The `chuban` page quotes from `settings`, so the tables used for
// filling need that entry beside the cfg ones.
Pages shops_help() {
    // The table is a constant with static storage and is the same at every call; its quotes are
    // still unfilled here. When editing it, mind the commas: adjacent string literals join into
    // one, which is how the long sentences of `precious` and `auction` are split over two rows of
    // source, and a comma lost between two lines would merge them in the same way. Braces around a
    // quote, as in the `jinku` prices, lie outside "$(" and ")", so filling leaves them in place.
    // A quote ends at the first closing parenthesis, so a path cannot contain one.
    return pages;
}

}  // namespace sablecrest::help
