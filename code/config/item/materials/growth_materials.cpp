// The materials, vouchers and passes that the permanent features spend.
// Provisional: the wording of the descriptions, the highlight on the sources of 300100 and 300200, and the places that
// 20, 53, 54 and 300600 name in green.
#include "code/config/item/base/families.h"
#include "code/config/item/materials/families.h"
#include "code/config/item/plain_items.h"

namespace sablecrest {
namespace {

// Adds to a page the materials, vouchers and passes whose ids lie in its range, and likewise some
// health potions that stand under other ids. Each row of the first table describes its item in
// full, and add_plain_items turns the chosen rows into records. The second table gives just an id,
// a level and a sort, because the rest comes from health_potion(). The two functions share no
// state, and each reads a table of its own. This green is asked for by six rows: 300008, 300100,
// 300200, 323000, 323001 and 324000.
constexpr Literal off_green = "#20ff02";

// clang-format off
constexpr PlainItem materials[] = {
    // id     name          icon                   quality  lv  price   sort  traits
    //        use and sources
    {    15, "雕琢代券",   "item_lss_duihuanquan",    6,    1,     0,  2000, {.modelid = stone_model, .quality2 = glow, .usedf = ""},
             "可代替钻石进行雕琢。\n[抵扣任意一次雕琢的消耗，且大成功的几率提高10%。"},
    {    16, "免费券",     "item_lss_duihuanquan",    6,    1,   100,   799, {.modelid = stone_model, .quality2 = glow, .usedf = ""},
             "[可抵扣一次幸运转盘抽奖的消耗。"},
    {    20, "聚灵点",     "item_julingdian",         6,    2,     0, 20000, {.usable = true, .uselimitlv = 60, .screen = "juling"},
             "纯净的灵力，用于[聚灵]，可提升角色的[特殊属性]。"},
    {    22, "高级藏宝图", "item_treasuremap2",       6,    1,   100,  2000, {.bln = "藏宝图", .modelid = stone_model, .quality2 = glow, .param = {{"tt", "wabao2"}}},
             "挖宝的必需道具，记载着万年前的宝藏。\n[只能在公会领地使用]", "运营活动、天降宝箱、领地篝火"},
    {    23, "古卷",       "item_huobi_gujuan",       6,    3,   100, 20000, {.bln = "晋职", .modelid = stone_model, .quality2 = glow, .usedf = "{}"},
             "泛黄的卷轴上记载着失传的战技。\n晋职所需的特殊材料。\n"},
    {    47, "至尊附魔券", "item_fumo_zzq",           4,   11,     0, 20000, {.bln = "附魔券", .itemcaty = "fumo", .modelid = stone_model, .usable = true, .usedf = "",
                                                                              .screen = "equip", .screen_args = {{"tab1", "fumo"}}},
             "可抵扣[至尊附魔]消耗的钻石。"},
    {    53, "精铁矿",     "item_shizhuang_jingtie",  5,   14,   100, 20000, {.usable = true, .uselimitlv = 50, .screen = "shop_shizhuang"},
             "稀有的矿石，可用于[提升时装属性]。", "[热销商城]"},
    {    54, "加固石",     "item_jiagushi",           5,   15,   100, 20000, {},
             "[加固矿井]所需的材料。", "[挖矿]时有几率获得"},
    {    61, "涅魔符",     "item_niemofu",            5,   16,     0, 20000, {.modelid = book_model, .usable = true, .screen = "darksuit"},
             "[黑暗套装升级]的必需材料。", "黑暗深渊"},
    {    62, "诅咒石",     "item_zuzhoushi",          6,   17,     0, 20000, {.modelid = book_model, .usable = true, .screen = "darksuit"},
             "用于[黑暗套装魔化]的高级材料。", "黑暗深渊"},
    {    63, "幻域凭证",   "item_hypingzheng",        5,    1,     0,  2000, {.modelid = book_model, .usable = true, .screen = "magicfield", .whereget = {1}},
             "进入[幻域]所需的凭证。", "钻石商城"},
    {    65, "黑暗凭证",   "item_heianpingzheng",     6,    1,     0,  2000, {.modelid = book_model, .usable = true, .uselimitlv = 85, .screen = "darkabyss", .whereget = {1}},
             "进入黑暗深渊所需的凭证。", "钻石商城"},
    {    71, "悬赏令",     "item_xx_xsl",             5,    1,   100,   899, {.modelid = stone_model, .usable = true, .uselimitlv = 60, .screen = "task_reward", .whereget = {929, 930}},
             "发布至尊赏金任务时可少消耗300钻石。赏金任务60级开启。", "普通和至尊赏金任务、挖宝召唤出的怪物、结拜抽奖均有几率获得"},
    {    73, "镶金手杖",   "item_chongwu_xjsz",       5,   18,   100, 20000, {.usable = true, .uselimitlv = 60, .screen = "pet", .screen_args = {{"power", 5'000'000}}},
             "号令宠物的手杖，是[宠物助阵强化]的材料。", "运营活动"},
    {    75, "秘境之钥",   "item_feiy_yh",            6,    1,   100,  2000, {.modelid = stone_model, .quality2 = glow, .usedf = ""},
             "[交给公会领地的NPC]，可换取开启公会副本的地图。"},
    {  6000, "宝石精华",   "item_huobi_bsjh",         6,    1,   100, 20020, {.uselimitlv = 67},
             "从宝石中提炼的精华，可在神石觉醒中强化宝石槽，也可为神圣宝石提供经验。67级开启神石觉醒后可用。", "功勋商城可获得]"},
    {300008, "神魔之心",   "item_sb_smzx",            5,    8,   100,  9999, {.highlight = off_green},
             "[强化神兵的必需材料。]"},
    {300100, "加护灵石",   "item_juexing",            5,    9,   100,  9999, {.highlight = off_green},
             "深埋地底的灵石，宠物可借它守护主人。\n[护主功能75级开启。]", "[挖宝]"},
    {300200, "圣羽",       "item_zhanyi_sy",          5,   10,   100,  9999, {.highlight = off_green},
             "神圣的羽毛，是战翼升级的重要材料。\n[角色80级开启战翼功能。]", "[挖宝]"},
    {300300, "天赋石",     "item_zb_tianfushi",       5,   11,   100,  9999, {.quality2 = glow},
             "提升装备觉醒等级的必需材料。", "功勋商城"},
    {300400, "觉醒石",     "item_zb_juexingshi",      6,   12,   100,  9999, {.quality2 = glow},
             "用于装备觉醒。"},
    {300500, "铁砧",       "item_qianghua_tiezhen",   6,   13,   100,  9999, {.itemcaty = "tiezhen", .whereget = {905}},
             "[强化进阶]所需的材料。", "永恒商店"},
    {300600, "钢炼符",     "item_zhuangbei_glf",      6,   14,   100,  9999, {.whereget = {888}},
             "用于[精炼法阵]。\n[角色65级且全身精炼55级后可用。]", "魔晶商店；热销商城；功勋商城"},
    {300800, "光之沙漏",   "item_sb_shalou",          6,   15,   100,  9999, {},
             "用于传世神兵的激活和进阶。", "运营活动"},
    {300900, "金线",       "item_goldline",           6,   16,   100,  9999, {},
             "缝合羽翼的丝线，用于飞翼升级。50级开启飞翼后可用。\n"},
    {301000, "野望之魂",   "item_tf_ywzh",            6,   17,   100,  9999, {},
             "远古英雄的灵魂，是晋职天赋升级的必需材料。", "国家宝藏"},
    {301001, "霸主之魂",   "item_tf_shzh",            6,   18,   100,  9999, {},
             "远古霸主的灵魂，是晋职天赋技能的必需材料。", "运营活动"},
    {301100, "玄铁",       "item_xuantie",            6,   19,   100,  9999, {},
             "采自天界的矿石，用于锻造神戒。52级开启神戒后可用。", "{结婚副本}"},
    {301500, "碎魄",       "item_suipo",              5,   21,   100,  9999, {},
             "怒翼飞升所需的稀有材料。", "功勋商城"},
    {301900, "星神卷轴",   "item_xingshen",           7,   22,   100,  9999, {.quality2 = glow},
             "怒翼升星的万能材料。"},
    {302000, "天火",       "item_tianhuo",            6,   23,   100,  9999, {},
             "从天空裂隙中坠落的无声火焰，可在[飞翼商城]购买道具。", "{陨落战场}"},
    {302400, "变身券",     "item_huobi_liquan",       6,   24,   100,  9999, {.quality2 = glow, .usable = true, .uselimitlv = 55, .screen = "bsbz"},
             "用于在变身宝藏中抽奖。"},
    {302500, "精灵果实",   "item_jinglingguoshi",     5,   25,   100,  9999, {},
             "普通材料，消耗后可获得变身专精点。"},
    {302600, "易形果实",   "item_yixingguoshi",       6,   26,   100,  9999, {.quality2 = glow},
             "稀有材料，消耗后可获得变身专精点。"},
    {303000, "鹤雪魂灵",   "item_hxhl",               5,   27,   100,  9999, {},
             "陨落的飞翼战士的魂灵，用于[飞翼觉醒]培养。", "{陨落战场}、{天降宝箱}、{飄浮幻境}"},
    {304000, "魂斗石",     "item_hundoushi",          6,   37,   100,  9999, {},
             "凝聚着斗志的石头。40级开启飞翼斗技后可用。", "{陨落战场}、{飄浮幻境}、{幻翼之战}\n"},
    {305000, "星辰之力",   "item_starpower",          6,   38,   100,  9999, {.screen = "xyb"},
             "激活异星的关键材料，产自功勋商店。80级开启星异变后可用。", "功勋商店"},
    {306500, "刺客精髓",   "item_yixingguoshi",       6,   39,   100,  9999, {.quality2 = glow}, "用于强化刺客变身的专精。"},
    {307001, "强身之力",   "bati_sp_green",           6,   40,   100,  9999, {.quality2 = glow}, "用于强化天使之力的强身技能。"},
    {307002, "强袭之力",   "bati_sp_blue",            6,   41,   100,  9999, {.quality2 = glow}, "用于强化天使之力的强袭技能。"},
    {307003, "霸体之力",   "bati_sp_pink",            6,   42,   100,  9999, {.quality2 = glow}, "用于强化天使之力的霸体技能。"},
    {307004, "净化之力",   "bati_sp_orange",          6,   43,   100,  9999, {.quality2 = glow}, "用于强化天使之力的净化技能。"},
    {307005, "回溯之力",   "bati_sp_red",             6,   44,   100,  9999, {.quality2 = glow}, "用于强化天使之力的回溯技能。"},
    {310009, "魔之原力",   "item_chongwu_yuanli1",    4,   51,   100,  9999, {.bln = "原力"},
             "[蓝色、紫色]宠物觉醒后的升级材料。宠物觉醒80级开启。", "功勋商城"},
    {310010, "神之原力",   "item_chongwu_yuanli2",    5,   52,   100,  9999, {.bln = "原力"},
             "[橙色及以上]宠物觉醒后的升级材料。宠物觉醒80级开启。", "功勋商城"},
    {310011, "原力觉醒石", "item_pet_yljx",           6,   53,   100,  9999, {.bln = "原力觉醒", .quality2 = glow},
             "[宠物觉醒]的必需材料。宠物觉醒80级开启。", "功勋商城"},
    {323000, "魔眼",       "item_shengwu_sz",         4,   63,   100,  9999, {.usable = true, .screen = "holy", .whereget = {925}, .highlight = off_green},
             "[用于圣物升级。]"},
    {323001, "琥珀",       "item_shengwu_hp",         5,   64,   100,  9999, {.whereget = {925}, .highlight = off_green},
             "[用于圣物淬炼。]"},
    {324000, "神秘大礼",   "item_suijijl",            6,   68,   100,  9999, {.highlight = off_green},
             "[探索途中发现的神秘大礼，里面藏着未知的奖励。]"},
};

// Copies of item 1 that keep ids occupied: one among the materials, the others among the fashion items.
struct PotionCopy { int id; int lv; int sort; };
// The first row is numbered to fit the materials: its `lv` of 62 falls between the 53 of 310011
// and the 63 of 323000, and it has their sort of 9999. The other eight share `lv` 1 and sort 798.
// To put a real item under one of these ids, take its row out of this table first, or a page
// covering the id would get the item from both tables.
constexpr PotionCopy potion_copies[] = {
    // id     lv  sort
    {322000, 62, 9999},
    {392003,  1,  798},
    {392004,  1,  798},
    {392005,  1,  798},
    {393001,  1,  798},
    {393002,  1,  798},
    {393003,  1,  798},
    {393004,  1,  798},
    {393005,  1,  798},
};
// clang-format on

}  // namespace

// One function serves pages from quite different parts of the id space, since the table runs from
// 15 to 75, then 6000, then 300008 to 324000. The ids have wide gaps, and a range may cover
// numbers that have no row. For example, a range of 300000 to 309999 takes the rows from 300008 to
// 307005 and leaves both the vouchers and the pet materials from 310009 on to other calls.
void add_growth_materials(const Catalogue& page, IdRange ids) {
    // Nothing is added to the rows on the way, so a change to one item belongs in its row: the
    // main fields in their columns, whatever departs from the common form in its traits. The
    // square brackets in the texts mark what is to be highlighted, and a row's `highlight` gives
    // the colour where it sets one. Within the 300000s, `lv` rises along with the id, so a new row
    // there needs a level between those of its neighbours.
    add_plain_items(page, rows_in<materials>(ids));
}

// Kept apart from add_growth_materials because these rows lack a name, an icon and a description.
// A page that needs 322000 among its materials has to call both functions. A range that reaches
// none of the ids in potion_copies adds nothing.
void add_health_potions(const Catalogue& page, IdRange ids) {
    // The family is made once and holds all that the copies have in common, so an edit to
    // health_potion() reaches each of them without a change here.
    const Catalogue potions = page.family(health_potion());
    // These are the three fields in which one copy differs from another. The range works as it
    // does for the materials: 392000 to 392999 adds the three copies from 392003 to 392005, and
    // 393000 to 393999 adds the five from 393001 to 393005.
    for (const auto& [id, lv, sort] : rows_in<potion_copies>(ids)) potions.add({.id = id, .lv = lv, .sort = sort});
}

}  // namespace sablecrest
