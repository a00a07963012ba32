// The guild, its territory and its wars.
// Provisional: the wording of the pages.
#include "code/config/help/pages.h"

namespace sablecrest::help {
namespace {

// clang-format off
constexpr HelpPage pages[] = {
    {"zijin_from", "公会资金", closed_lines, {
        head("资金来源"),
        "成员每天{签到}可以增加公会资金，签到的档次越高，增加越多。",
        "成员{膜拜}时，金币膜拜增加$(cfg_club.CLUB_MOBAI_COIN_ZIJIN)点资金，"
            "钻石膜拜增加$(cfg_club.CLUB_MOBAI_DIAMOND_ZIJIN)点资金。",
        "完成{公会任务}可以增加资金，数量标注在每项任务上。",
        "成员探索{神秘遗迹}，可以增加$(RELIC.club_zijin)点资金。",
        "通过签到增加的资金，上限为{$(cfg_club.CLUB_QIANDAO_LIMIT_ZIJIN)点}。",
        "公会资金用于提升公会等级和公会祝福。",
    }},
    {"gonghuizhan", "公会战", closed_lines | dot_only | green_23, {
        verbatim("<font size = '26' color = '#d2b27d'><br />【时间】</font><br />"),
        "首轮比赛在{$(ClubFeast.opens.1.w:weekdays)$(ClubFeast.opens.1.time:clock)}开始，"
            "之后各轮的时间可在赛程界面查看。",
        "每轮开始后{$(ClubFeast.bmtime:minutes)分钟}内可以入场，随后进行{$(ClubFeast.limittime:minutes)分钟}的战斗。",
        head("规则"),
        "获得参赛资格的公会两两对决，胜者晋级，直到决出{冠军}。",
        "入场结束后不能再加入战斗，请提醒成员准时到场。",
        head("支持"),
        "比赛开始前，可以花费金币{支持}自己看好的公会。",
        "支持的公会获胜可以获得丰厚的回报，落败也有安慰奖励。",
        head("奖励"),
        "参战的成员都能获得升星石和装备宝箱。",
        "获胜公会的成员可以额外获得一个{装备宝箱}。",
    }},
    {"club_dt", "公会大厅", slide, {
        head("公会等级"),
        "消耗{公会资金}可以提升公会等级，最高{$(cfg_club.shengji:count)级}。",
        "公会等级越高，可容纳的成员越多，最多{$(cfg_club.maxnum)人}。",
        "公会商店、祝福、副本和联盟等功能，随公会等级逐步开放。",
        head("成员管理"),
        "会长可以任命职位、审批申请，也可以把会长之位转让给其他成员。",
        "为成员授予花名，前{$(cfg_club.hmtimes)次}免费，之后每次花费{$(cfg_club.hmcost)钻石}。",
        "创建新的公会需要花费$(CCC.CREATE_CLUB_PRICE)钻石。",
        head("弹劾"),
        "会长连续{$(cfg_club.CLUB_TH_DAY_LIMIT)天}没有上线时，成员可以发起弹劾。",
        "弹劾需要花费{$(cfg_club.THCOST)钻石}，成功后由发起者接任会长。",
    }},
    {"club_fb", "公会副本", closed_lines, {
        head("开启"),
        "成员在主线关卡中每消耗1点体力，公会就获得1点{活跃度}，上限为{$(cfg_clubfuben.hydlimit)点}。",
        "会长消耗活跃度开启副本，开启后持续{$(cfg_clubfuben.resetlimit:days)天}，可以同时开启多个。",
        head("挑战"),
        "通关副本要求的主线章节后才能进入，每个副本有{5个}BOSS，需要依次击败。",
        "可以单人挑战，也可以组成至多{10人}的队伍。",
        "队伍中的公会成员越多，攻击加成越高，最高{$(cfg_clubfuben.ghrate.10)%}。",
        "队伍中有好友时，还能获得{额外的攻击加成}。",
    }},
    {"club_sc", "公会商店", closed_lines, {
        head("公会商店"),
        "公会达到$(cfg_club.funs.ghsd.openlv)级后开放商店，商品使用公会币购买。",
        "公会币可通过公会签到和公会任务获得，公会等级越高，可购买的商品越多。",
    }},
    {"club_zf", "公会祝福", closed_lines | dot_only, {
        how_to_play,
        "公会达到{$(cfg_club.funs.ghzf.openlv)级}后开放公会祝福。",
        "祝福可以提升成员的{生命、物防、魔防和攻击}。",
        "提升祝福需要消耗{公会资金}，等级越高，消耗越多。",
        "祝福的等级上限由{公会等级}决定。",
    }},
    {"club_qd", "公会签到", closed_lines, {
        how_to_play,
        "每天可以从三种签到中选择一种，获得公会币，并为公会增加资金和签到进度。",
        "{普通签到}：花费$(cfg_club.qiandao.1.coin)金币，获得$(cfg_club.qiandao.1.clubcoin)公会币。",
        "{#d200ff 高级签到}：花费$(cfg_club.qiandao.2.diamond)钻石，"
            "获得$(cfg_club.qiandao.2.clubcoin)公会币和额外道具。",
        "{#ffa800 至尊签到}：花费$(cfg_club.qiandao.3.diamond)钻石，"
            "获得$(cfg_club.qiandao.3.clubcoin)公会币和更多道具。",
        "签到进度达到{$(cfg_club.qiandao.4.needexp)、$(cfg_club.qiandao.5.needexp)、$(cfg_club.qiandao.6.needexp)、"
            "$(cfg_club.qiandao.7.needexp)}时，成员可以各领取一份进度奖励。",
    }},
    {"lianmeng", "公会联盟", usual, {
        how_to_play,
        "公会达到{$(cfg_club.funs.ghlm.openlv)级}后，可以与其他公会结成联盟。",
        "结盟由{会长}发起申请，对方同意后生效。",
        "结盟之后，双方的成员互为{盟友}。",
        "同一张地图中的盟友达到{$(cfg_club.lmhurtsort.1)人}时，可以获得{$(cfg_club.lmhurtrate.1:percent)%}的伤害加成。",
        "盟友越多，加成越高，达到{$(cfg_club.lmhurtsort.6)人}时为最高的{$(cfg_club.lmhurtrate.6:percent)%}。",
        "在藏宝地宫和野外与盟友结伴，更容易守住宝箱和BOSS。",
        "会长可以花费一定的代价解除联盟，解除后加成随即消失。",
    }},
    {"clubarea_fire", "领地篝火", slide, {
        how_to_play,
        head("篝火"),
        "篝火默认在每天$(cfg_club.fire.startt)点开启，持续$(cfg_club.fire.opent:minutes)分钟；"
            "会长可以把时间设在$(cfg_club.fire.limitt.1)点至$(cfg_club.fire.limitt.2)点之间。",
        "篝火燃烧期间，身处公会领地的成员每$(cfg_club.fire.awardt)秒获得一次奖励。",
        "使用金币或钻石添加燃料，自己可以获得奖励，篝火也会获得经验。",
        "篝火的等级越高，每次的奖励越丰厚；篝火等级每天重新计算。",
        head("煮酒"),
        "成员可以煮酒请客，麦芽酒、朗姆酒和威士忌每天各可请$(cfg_clubarea_drink.wines.1.add_limit)次。",
        "请客的人和喝酒的人都能获得奖励，酒越名贵，奖励越好。",
        "喝下其他玩家煮的酒会增加酒量，酒量达到要求可以获得限时称号。",
    }},
    {"club", "公    会", slide, {
        how_to_play,
        head("公会领地"),
        "公会达到$(cfg_club.funs.ghld.openlv)级后开放领地，只有本公会的成员可以进入。",
        "领地分为战斗模式和功能模式：前者用于战斗，后者用于使用领地中的各项功能。",
        head("篝火"),
        "篝火每天点燃一次，持续$(cfg_club.fire.opent:minutes)分钟，期间留在领地即可不断获得奖励。",
        "添加燃料可以提升篝火的等级，让所有成员的奖励更加丰厚。",
        head("高级藏宝图"),
        "高级藏宝图只能在公会领地中使用。",
        "使用后前往标记的地点挖宝，即可获得远胜普通藏宝图的宝物。",
        "高级藏宝图可通过领地篝火、天降宝箱和运营活动获得。",
    }},
    {"clubpower", "力量之源", slide, {
        how_to_play,
        "公会领地中有三种力量之源，点击即可培养，为公会增加战力；培养所需的道具产自混沌之境。",
        "黑暗之源：每次培养增加1W战力。",
        "光明之源：每次培养增加50W战力。",
        "混沌之源：每次培养增加1000W战力。",
    }},
    {"clubmap_npc", "混沌之境", slide, {
        how_to_play,
        "在领地的地图商店购买秘境箱，可以随机获得一张秘境地图。",
        "VIP$(cfg_club.viplimit)及以上的玩家可以购买；持有秘境之钥时，不受VIP等级的限制。",
        "每个公会每天至多购买$(cfg_club.openlimit)次，每位玩家至多同时持有$(cfg_club.maplimit)张地图。",
        "开启地图后进入$(cfg_club.bmtime:minutes)分钟的报名时间，公会成员可以排队加入。",
        "排队的前$(cfg_club.map.1111.star.1.freen)名免费进入，之后的席位需要花费$(cfg_club.map.1111.seatcost)钻石。",
        "报名结束后副本随即开始，此后不能再加入。",
        "副本中的怪物会掉落力量之源，地图购买者的掉落概率更高。",
        "秘境的难度较高，参与的成员越多，越容易通关。",
        head("故事背景"),
        "天地未分之时，世间只有一团混沌之源。",
        "后来清者上升，化为光明之源；浊者下沉，凝成黑暗之源。",
        "三股力量的余烬散落在时空的夹缝里，引来无数魔物吞食，那里便成了混沌之境。",
        "如今，通往那里的地图重现人间。",
        "召集你的伙伴，把力量之源夺回来吧！",
    }},
    {"clubmap_team", "副本队列", slide, {
        how_to_play,
        "公会成员开启秘境地图后，本公会的成员都可以加入队列。",
        "队列的倒计时为$(cfg_club.bmtime)秒，倒计时结束时，队列中的玩家一同进入副本。",
        "前$(cfg_club.map.1111.star.1.freen)个席位免费，先到先得。",
        "免费席位坐满后，可以花费$(cfg_club.map.1111.seatcost)钻石购买席位。",
    }},
};
// clang-format on

}  // namespace

// Most figures in these lines are quotes, which load_cfg_introduce fills from the published tables
// after segment_of has turned the braces into font tags, so a quote inside braces comes out
// highlighted. The unit after the colon must agree with the words around it: clubmap_npc quotes
// cfg_club.bmtime in minutes before 分钟, while clubmap_team quotes the same field bare before 秒.
// Renaming a quoted field, such as cfg_club.map.1111.seatcost, fails the load until the lines here
// follow. Neighbouring strings without a comma between them are joined into one line, and so into
// one translation key.
Pages guild_help() {
    // Figures written out as text follow no table and have to be changed by hand: the five bosses
    // and the team of ten in club_fb, and the 1W, 50W and 1000W in clubpower. In clubarea_fire one
    // quote, from the first wine, gives the daily limit for all three drinks. A quoted figure is
    // part of the key once filled, so a new cfg_club.maxnum gives its line in club_dt a new key.
    // In club_qd the second and third sign-ins name their own colours, while the first takes the
    // page's green. The opening segment of gonghuizhan is verbatim, so the page's form does not
    // touch it.
    return pages;
}

}  // namespace sablecrest::help
