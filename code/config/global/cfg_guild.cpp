// The new-player guide (despite the name, no guild data): sequences of steps, each shown by an event of the screens.
#include <algorithm>

#include "code/config/builders.h"
#include "code/config/global/guide/step.h"
#include "code/core/function.h"

namespace sablecrest {
namespace guide {
namespace {

// dealme(Udata): has the big map open on the page of the first elite stages. Configuration stands below the services,
// so the runner hands over the user state, as a table.
Value preselect_elite_page(Arguments arguments) {
    // The first argument must be the user state itself, as a table with a "getBigmapPageData"
    // entry that can be called. The function works only through its change to that table, so the
    // runner has to pass the one that the big map reads later. Only the opening step of sequence
    // 36, elite stages, is given this function.
    const ValueView user_state = arguments[0];
    // Nothing is opened here: the line only stores which page is selected, so it has to run before
    // the big map opens to have an effect. The page data is fetched through a function found in
    // the table, because this code has no direct access to the service behind it. That function
    // gets the page number alone, not the user state. Both entry names are plain strings, so a
    // renamed entry on the other side would not be noticed when this is compiled.
    user_state.set("selectedBigmapPD", user_state["getBigmapPageData"](102));
    // There is no result to hand back, as the work is done in the user state. The empty value is
    // there because a function that a step runs returns a Value.
    return {};
}

// clang-format off
// Each sequence runs up to its end step.
// Provisional: the steps' order, hand positions, menu entries, voice clips and spoken lines, but the steps of sequence
// 3; the sequences' starting events, lengths and chaining are live.
constexpr Step steps[] = {
    // 1: back to the city after a sweep has raised the level
    dismiss("saodang_uplevel").on("bigmap").says(left, "", "升级啦！先[回主城]看看吧。"),
    close("removeDialog_sweep3").on("bigmap"),
    map_button("removeDialog_guanqiaxuanze", "huicheng"),
    end("bigmap_end").on("bigmap"),

    // 2: the controls
    image_tip("zhuxian_1_1_singlegame_start", "zd_guide"),
    image_tip("ImgTips", "yaogan").says(mid, "yindao100", "拖动[摇杆]就能移动，出发吧！"),
    end("ImgTips_yaogan").on("mission"),

    // 3: wearing the first weapon
    bottom("onclick_qiangwang_3", "beibao").says(left, "yindao101", "打开[背包]，看看刚得到的奖励吧。"),
    hand("popDialog_backpack", 650, 150, 7).in("backpack").mirrored().says(left, "yindao118", "选中这把[武器]。"),
    hand("popDialog_equiptip", 1080, 534).says(left, "yindao119", "把武器[穿戴]上吧。"),
    close("equip_wear").last().says(left, "yindao120", "真威风！现在[关闭背包]吧。"),
    end("removeDialog_backpack"),

    // 4: the first visit to the city
    talk("city_start", 20012, "主城向导", "勇士，欢迎来到主城！城主正在等你，快去见他吧。"),
    marker_hand("next", "npc_20010_1", 50),
    end("onclick_qiangwang_1"),

    // 5: the first skill
    bottom("getnewf_jn", "jineng").says(left, "jn", "[技能]开启了，快去学习吧。"),
    hand("popDialog_skill", 900, 560).in("skill"),
    hand("uidialog_skill_learnBtn_Click_2", 900, 560),
    hand("uidialog_skill_learnBtn_Click_2", 300, 240, 4),
    hand("dog_skill_zhudong_2", 980, 200, 6),
    dismiss("popDialog_xiangqing_tips").after(1500),
    close("removeDialog_xiangqing_tips").last(),
    end("removeDialog_skill"),

    // 6: the second skill
    bottom("onclick_qiangwang_10", "jineng").says(left, "yindao103", "又有[新技能]可以学习了。"),
    hand("popDialog_skill", 300, 340, 4).in("skill").with(&Step::ignor_skill, 3),
    hand("dog_skill_zhudong_3", 900, 560),
    hand("uidialog_skill_learnBtn_Click_3", 900, 560),
    hand("uidialog_skill_learnBtn_Click_3", 980, 200, 6),
    wait("popDialog_xiangqing_tips").says(mid, "yindao104", "技能等级越高，[伤害]就越高。"),
    close("removeDialog_xiangqing_tips").last(),
    end("removeDialog_skill"),

    // 7: the treasure draw
    top("getnewf_mybz", "mybz").says(left, "mybz", "[宝藏]开启了，去试试手气吧。"),
    top_entry("onclick_mainmenu_mybz", "mybz"),
    hand("popDialog_10l", 330, 520).in("10l").says(mid, "yindao105", "这一次抽取是[免费]的。"),
    wait("onclick_10l_choujiang"),
    hand("popDialog_10l_one", 700, 540).after(2000),
    close("removeDialog_10l_one").last().tells_next(),
    end("removeDialog_10l").then("goto_hecheng"),

    // 8: putting equipment together
    bottom("goto_hecheng", "yulan", either).says(left, "yindao106", "集齐材料就能[合成装备]。"),
    hand("popDialog_equipshow", 880, 540),
    hand("popDialog_10lbx", 568, 480).after(500),
    hand("removeDialog_10lbx", 880, 540),
    hand("popDialog_success", 568, 520).after(1000),
    close("removeDialog_success").last(),
    end("removeDialog_equipshow"),

    // 9: forging
    bottom("getnewf_duanzao", "zhuangbei").says(left, "zbqh", "[强化装备]可以提升战力。"),
    hand("popDialog_equip", 150, 160, 4).in("equip"),
    hand("onclick_equip_wuqi", 860, 560),
    hand("uidialog_equip_weapon_duanzao_Btn_Click", 860, 560),
    close("uidialog_equip_weapon_duanzao_Btn_Click").last(),
    end("removeDialog_equip"),

    // 10: the diamond draw
    top("getnewf_mybz_diamond", "mybz").says(left, "yindao108", "[钻石宝藏]里有更好的装备。"),
    top_entry("onclick_mainmenu_mybz", "mybz"),
    hand("popDialog_10l", 800, 520).in("10l"),
    wait("popDialog_10l_one").last(),
    end("removeDialog_10l_one"),

    // 11: advancing equipment
    bottom("getnewf_zbjj", "zhuangbei").says(left, "zbjj", "装备可以[进阶]了。"),
    hand("popDialog_equip", 1070, 220, 6).in("equip"),
    hand("dog_equip_jinjie_weapon", 860, 560),
    wait("popDialog_success").says(mid, "yindao109", "进阶成功，[属性]大幅提升！"),
    close("removeDialog_success").last(),
    end("removeDialog_equip"),

    // 12: sweeping for materials
    bottom("getnewf_saodang", "zhuangbei").says(left, "yindao110", "材料不够时，可以[扫荡]关卡获得。"),
    hand("popDialog_equip", 1070, 220, 6).in("equip"),
    hand("dog_equip_jinjie_weapon", 720, 430),
    hand("popDialog_item", 760, 330),
    hand("popDialog_guanqiaxuanze", 700, 540),
    wait("popDialog_sweep3").last(),
    end("removeDialog_sweep3"),

    // 13: the arena and its shop
    top("getnewf_jjc", "jingji").says(left, "yindao112", "[竞技场]开启了，去和其他勇士切磋吧。"),
    top_entry("onclick_mainmenu_jingji", "jjc"),
    hand("popDialog_pk_select", 960, 110, 6),
    hand("onclick_jiashi", 568, 470),
    wait("comeintocity"),
    hand("pk_jf", 200, 570, 4).says(mid, "yindao114", "挑战得到的[积分]可以领取奖励。"),
    hand("popDialog_pk_award1", 800, 230),
    hand("removeDialog_pk_award1", 940, 570).says(mid, "yindao115", "[荣誉]可以在商店兑换道具。"),
    hand("popDialog_shop", 330, 260, 4),
    hand("popDialog_shop_sale", 568, 480),
    close("removeDialog_shop_sale"),
    close("removeDialog_shop").last(),
    end("removeDialog_pk_select").then("goto_nuyi"),

    // 14: the wing
    bottom("goto_nuyi", "nuyi").says(left, "yindao116", "你的[怒翼]正在苏醒。"),
    wait("popDialog_wing"),
    hand("removeDialog_wing_story", 860, 560),
    wait("jihuo_wing"),
    hand("removeDialog_success", 1070, 220, 6),
    hand("shengji_wingtab", 860, 560),
    hand("shengji_wing", 860, 560),
    hand("shengji_wing", 120, 560, 4),
    wait("popDialog_preview_wing").says(mid, "yindao122", "怒翼升阶后，[外形]也会改变。"),
    hand("removeDialog_preview_wing", 240, 560, 4),
    wait("popDialog_wing_total").says(mid, "yindao123", "所有已激活怒翼的属性都会[叠加]。"),
    close("removeDialog_wing_total").last(),
    end("removeDialog_wing"),

    // 15: friends
    social("getnewf_hy").says(left, "hy", "去结识几位[好友]吧。"),
    social_entry("hy"),
    hand("dog_friend_wodehaoyou", 900, 570),
    hand("popDialog_find_player", 568, 530).says(mid, "yindao124", "好友之间可以互赠[体力]。"),
    close("removeDialog_find_player").last(),
    end("removeDialog_friend"),

    // 16: stars
    bottom("getnewf_shengxing", "zhuangbei").says(left, "zbsx", "[升星]能让装备发出光芒。"),
    hand("popDialog_equip", 1070, 300, 6).in_weapon_tab("shengxing"),
    hand("dog_equip_shengxing_weapon", 940, 560),
    close("yijianshengxing").last(),
    end("removeDialog_equip").then("gonghuizhan"),

    // 17: the guild war
    social("gonghuizhan").says(left, "", "来看看各大公会争霸的[公会战]。"),
    social_entry("ghz"),
    wait("popDialog_gonghuizhan").last().says(mid, "", "[加入公会]才能参加公会战。"),
    end("removeDialog_gonghuizhan").then("gonghui"),

    // 18: guilds
    bottom("gonghui", "club", either).says(left, "yindao126", "去找一个[公会]吧。"),
    wait("popDialog_club_list").last().says(mid, "yindao127", "可以[申请加入]，也可以自己[创建公会]。"),
    end("removeDialog_club_list"),

    // 19: the eternal tower
    top("getnewf_sl", "maoxian").says(left, "yindao128", "[永恒之塔]开启了，看看你能登上几层。"),
    top_entry("onclick_mainmenu_maoxian", "sl"),
    hand("popDialog_shilian", 900, 560).in("shilian").last(),
    end("popDialog_gameover").on("mission"),

    // 20: the vault
    top("getnewf_jk", "xiuxian").says(left, "yindao129", "缺金币的话，就去[金库]看看。"),
    top_entry("onclick_mainmenu_xiuxian", "jk"),
    hand("popDialog_coinstore", 568, 520),
    close("onclick_jk_free").after(1000).last(),
    end("removeDialog_coinstore"),

    // 21: the hall of kings
    top("getnewf_wzdt", "xiuxian").says(left, "yindao131", "去[王者大厅]膜拜最强的勇士吧。"),
    top_entry("onclick_mainmenu_xiuxian", "wzdt"),
    end("into_king").on("king"),

    // 22: fishing
    top("getnewf_dy", "xiuxian").says(left, "yindao132", "休息一下，去[钓鱼]吧。"),
    top_entry("onclick_mainmenu_xiuxian", "dy"),
    hand("popDialog_fish_rule", 568, 520),
    hand("onclick_xia`er", 980, 520).timed().says(mid, "yindao133", "鱼儿上钩时要及时[收竿]。"),
    wait("popDialog_fish_getaward"),
    close("removeDialog_fish_getaward").last(),
    end("removeDialog_fish"),

    // 23: rerolling
    bottom("getnewf_xilian", "zhuangbei").says(left, "zbxl", "[洗炼]可以改变装备的附加属性。"),
    hand("popDialog_equip", 1070, 380, 6).in_weapon_tab("xilian").last(),
    end("dog_equip_xilian_weapon"),

    // 24: special offers
    top("getnewf_czth", "huodong").says(left, "czth", "[超值特惠]上架了。"),
    top_entry("onclick_mainmenu_huodong", "czth"),
    wait("popDialog_tehui").last().says(mid, "", "特惠礼包[数量有限]，不要错过。"),
    end("removeDialog_tehui"),

    // 25: totems
    bottom("getnewf_tt", "jineng").says(left, "tt", "[图腾]的力量觉醒了。"),
    hand("popDialog_skill", 1070, 220, 6).in("skill"),
    hand("dog_skill_tuteng", 900, 560).says(mid, "yindao134", "[升级图腾]可以永久提升属性。"),
    hand("learn_TuTeng_Btn_Click", 900, 560),
    hand("learn_TuTeng_Btn_Click", 160, 560, 4),
    close("onclick_tuteng_attr").after(1500).last(),
    end("removeDialog_skill"),

    // 26: the gold dungeon
    top("getnewf_jbfb", "maoxian").says(left, "yindao135", "[金币副本]里有大量金币。"),
    top_entry("onclick_mainmenu_maoxian", "jbfb"),
    end("popDialog_coinfeast"),

    // 27: the quiz
    top("getnewf_dt", "xiuxian").says(left, "yindao136", "参加[答题]，答对越多奖励越好。"),
    top_entry("onclick_mainmenu_xiuxian", "dt"),
    end("popDialog_exam"),

    // 28: the fight to the last
    top("getnewf_xzdd", "jingji").says(left, "xzdd", "[血战到底]开启了，坚持到最后吧。"),
    top_entry("onclick_mainmenu_jingji", "xzdd"),
    end("popDialog_xuezhan"),

    // 29: the city guard
    top("getnewf_sh", "maoxian").says(left, "yindao137", "怪物来袭，快去[守护主城]！"),
    top_entry("onclick_mainmenu_maoxian", "sh"),
    hand("popDialog_shouhu", 900, 560).last(),
    end("popDialog_team"),

    // 30: enchanting
    bottom("getnewf_fumo", "zhuangbei").says(left, "zbfm", "[附魔]能为装备注入魔力。"),
    hand("popDialog_equip", 1070, 460, 6).in("equip").last(),
    end("dog_equip_fumo_weapon"),

    // 31: the element trial
    top("getnewf_yssl", "maoxian").says(left, "yssl", "[元素试炼]产出角色进阶的材料。"),
    top_entry("onclick_mainmenu_maoxian", "yssl"),
    hand("popDialog_fuben", 900, 560).in("fuben"),
    wait("popDialog_gameover").on("mission"),
    end("comeintocity").then("goto_juesejinjie"),

    // 32: promotion
    bottom("goto_juesejinjie", "juese").says(left, "jsjj", "材料到手，去[角色进阶]吧。"),
    hand("popDialog_role", 1070, 220, 6),
    wait("dog_role_jinjie").last().says(mid, "yindao139", "每次进阶都会提升[全部属性]。"),
    end("removeDialog_role"),

    // 33: runes
    bottom("getnewf_jnfw", "jineng").says(left, "fw", "[符文]可以强化技能。"),
    hand("popDialog_skill", 1070, 300, 6).in("skill").last(),
    end("dog_skill_fuwen_2"),

    // 34: the rune realm
    top("getnewf_tz", "maoxian").says(left, "klmj", "想要更多符文，就去[符文秘境]。"),
    top_entry("onclick_mainmenu_maoxian", "tz"),
    wait("popDialog_tiaozhan").last().says(mid, "yindao140", "每天都有[免费挑战]的机会。"),
    end("removeDialog_tiaozhan"),

    // 35: gems
    bottom("getnewf_xiangqian", "zhuangbei").says(left, "yindao141", "装备可以[镶嵌宝石]了。"),
    hand("popDialog_equip", 1070, 540, 6).in("equip"),
    hand("dog_equip_xiangqian_weapon", 720, 260),
    hand("popDialog_xiangqian", 480, 240),
    close("removeDialog_xiangqian").last(),
    end("removeDialog_equip").then("zhanyijingying"),

    // 36: elite stages
    top("zhanyijingying", "bigmap", either).says(left, "yindao143", "[精英关卡]的奖励更加丰厚。").runs(preselect_elite_page),
    map_button("bigmap_start", "jingying"),
    end("popDialog_jingying").on("bigmap"),

    // 37: pets
    bottom("getnewf_pet", "chongwu").says(left, "yindao144", "[宠物]会陪你一起战斗。"),
    hand("popDialog_pet", 120, 560, 4),
    wait("popDialog_pet_preview").says(mid, "yindao145", "这里可以[预览]所有宠物。"),
    hand("removeDialog_pet_preview", 240, 560, 4),
    wait("popDialog_pet_connect").says(mid, "yindao146", "集齐指定的宠物可以激活[羁绊]。"),
    close("removeDialog_pet_connect").last(),
    end("removeDialog_pet"),

    // 38: the ice-and-fire battleground
    top("getnewf_icefire", "jingji").says(left, "yindao147", "[冰火战场]开启了。"),
    top_entry("onclick_mainmenu_jingji", "icefire"),
    wait("popDialog_ifm").says(mid, "yindao148", "与队友配合，摧毁敌方的[水晶]。"),
    wait("next").last().says(mid, "", "参战还能获得[兽魂]。"),
    end("removeDialog_ifm").then("shouhun"),

    // 39: the beast-soul shop
    top("shouhun", "daojushop").says(mid, "yindao149", "兽魂可以在[兽魂商店]使用。"),
    top_entry("onclick_mainmenu_daojushop", "shouhun"),
    hand("popDialog_shopshouhun", 330, 260, 4),
    hand("popDialog_rightbuy", 900, 540).last(),
    end("removeDialog_rightbuy"),

    // 40 to 43: tips in main-line stages
    scene_tip("zhuxian_1_6_singlegame_start", "yindao150", "首领就在前方，注意躲开[红色区域]。"),
    scene_tip("next", "yindao151", "及时[格挡]可以打断它的技能。"),
    end("click_girl").on("mission"),

    scene_tip("zhuxian_2_4_singlegame_start", "yindao152", "怒气攒满后，记得释放[必杀技]。"),
    end("click_girl").on("mission"),

    scene_tip("zhuxian_3_1_singlegame_start", "yindao153", "[炸弹人]死亡时会爆炸，离它远一点。"),
    end("click_girl").on("mission"),

    scene_tip("zhuxian_4_7_singlegame_start", "yindao154", "[穿透技能]无法格挡，只能躲开。"),
    end("click_girl").on("mission"),

    // 44: the pet dungeon
    top("getnewf_jcfbpet", "maoxian").says(mid, "yindao155", "新的副本产出[宠物材料]。"),
    top_entry("onclick_mainmenu_maoxian", "jcfb"),
    hand("popDialog_jingcai", 760, 360),
    end("popDialog_jingcaixuanze"),

    // 45: the material dungeons
    top("getnewf_jcfb", "maoxian").says(mid, "yindao156", "[精彩副本]产出各种养成材料。"),
    top_entry("onclick_mainmenu_maoxian", "jcfb"),
    hand("popDialog_jingcai", 380, 360),
    end("popDialog_jingcaixuanze"),

    // 46 to 48: new equipment from main-line rewards
    bottom("onclick_zhuxianlingqu_4", "newequip", either).says(left, "", "得到了[新装备]，快穿上吧。"),
    end("onclick_neweqip"),

    bottom("onclick_zhuxianlingqu_5", "newequip", either),
    end("onclick_neweqip"),

    bottom("onclick_zhuxianlingqu_6", "newequip", either),
    end("onclick_neweqip"),

    // 49: the treasure palace; the time of its lines is 5, not 5000
    top("getnewf_cbdg", "huodong"),
    top_entry("onclick_mainmenu_huodong", "cbdg"),
    hand("popDialog_dig", 200, 570, 4).says(mid, "", "[藏宝地宫]每天开放三次。", 5),
    wait("popDialog_snatch").says(mid, "", "开启宝箱，[同公会成员]也能分到奖励。", 5),
    close("removeDialog_snatch").last(),
    end("removeDialog_dig").with(&Step::depth, 1),

    // 50: the divine artifact
    top("getnewf_shenqi", "bigmap", either).says(mid, "yindao157", "关卡的星星可以点亮[神器]。"),
    map_button("bigmap_start", "shenqi"),
    hand("popDialog_shenqi", 568, 560).on("bigmap").last(),
    end("shenqi_jihuo").on("bigmap"),

    // 51: the wilds and their weapons
    bottom("getnewf_yewai", "divineweapon"),
    wait("popDialog_shenbing").says(mid, "yindao158", "在[野外]击败怪物，收集材料打造[神兵]。", 5000),
    close("next").last(),
    end("removeDialog_shenbing").then("goto_huanrenwu"),

    // 52: the ring quest
    top("goto_huanrenwu", "maoxian"),
    top_entry("onclick_mainmenu_maoxian", "huanrenwu"),
    hand("popDialog_htarget", 800, 520).says(mid, "yindao159", "完成[环任务]可以获得大量经验。"),
    end("huang_qianwang"),

    // 53: divine skills
    bottom("getnewf_pwuhun", "jineng"),
    hand("popDialog_skill", 1070, 380, 6).in("skill"),
    wait("dog_skill_shenji").last().says(mid, "yindao160", "[神技]能让技能的威力更进一步。"),
    end("removeDialog_skill"),

    // 54: fashion
    top("getnewf_shizhuang", "daojushop").says(mid, "yindao161", "去挑一套喜欢的[时装]吧。"),
    top_entry("onclick_mainmenu_daojushop", "shizhuang"),
    end("popDialog_shop_shizhuang"),
};
// clang-format on
static_assert(std::size(steps) > 0 && steps[std::size(steps) - 1].caty == "End", "the last sequence must end");

// Cuts the flat array of steps into sequences in a single walk and returns a table of tables:
// sequences on the outside, step records within. The cuts come only from the end steps, not from
// the numbered comments in the array. No sequence carries a number of its own here; its place in
// the result is its place in the array. A new sequence put in the middle therefore moves all later
// ones, and one added after the last moves none. The order of steps inside a sequence is kept as
// well.
Value sequences() {
    // Receives a sequence only once its end step has been reached, so it never holds a half-filled
    // one. Sequences arrive in array order, which makes the numbers in the array's comments, 1 to
    // 54, their positions counted from one.
    const Value all = Value::table();
    // Declared outside the loop because it gathers records over several passes. The controls,
    // sequence 2, need three: the first image tip, the second with its spoken line, and the end
    // step.
    Value sequence = Value::table();
    // Walks with a pointer instead of a range-based loop, since the search below has to start from
    // the current position and the test for the cut compares positions. The pointer moves on by
    // one step each time, not to the next sequence, so each entry of the array gives exactly one
    // record.
    for (const Step* step = std::begin(steps); step != std::end(steps); ++step) {
        // Looks ahead for the end of the sequence that this step belongs to. The search starts at
        // the step itself, so an end step finds itself and not the end of the next sequence. It
        // always finds something, because the assertion below the array makes sure that the last
        // entry is an end step; without that, the next line could read past the array. Searching
        // anew for each step costs little: the longest sequences, such as the wing's, have 13
        // steps.
        const Step* end = std::find_if(step, std::end(steps), [](const Step& one) { return one.caty == "End"; });
        // The follower of a sequence is noted on its end step alone, yet earlier steps are turned
        // into records before the walk gets there. That is why the end is looked up first and its
        // gotonext handed over with each step. In the treasure draw, all seven steps are passed
        // the value of the seventh. The follower has to match an opening event: sequence 7 ends
        // with "goto_hecheng" and sequence 8 starts on it, so a rename must be made in both
        // places. This push comes before the cut, so the end step is part of its own sequence.
        sequence.push(step_record(*step, end->gotonext));
        // At an end step, hands over the finished table and puts a new empty one in its place;
        // without the new one, the next sequence would be added to the steps of this one. Sequence
        // 46 shows the course: its opening step finds the end one entry further on, so nothing is
        // handed over; at the end step both pointers are equal and a table of two records goes
        // out. Each sequence needs its own end step. If the one of sequence 7 were dropped, its
        // steps would join sequence 8 and take over that sequence's follower, and the assertion,
        // which looks only at the last entry, would still hold.
        if (step == end) all.push(std::exchange(sequence, Value::table()));
    }
    // Nothing is left over at this point. The last entry of the array is an end step, so the final
    // pass has already handed over the last sequence and left only an empty table behind.
    return all;
}

}  // namespace
}  // namespace guide

// Stands outside the inner namespaces, unlike the steps and the code that arranges them, so this
// is the one function here that other files can call. The steps are constants fixed at compile
// time, but the records are made anew on each call.
void load_cfg_guild() {
    // The name is the key under which the sequences are published. It has to stay as it is for
    // those who look the table up, even though its content is the new-player guide. The whole
    // table is built before it is published, so no reader gets to see it with sequences still to
    // come.
    publish("cfg_guild", guide::sequences());
}

}  // namespace sablecrest
