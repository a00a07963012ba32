// The growth materials that the tables spend or hand out, and whose live records the client does not have.
// Provisional: the wording of the descriptions.
#include "code/config/item/materials/families.h"
#include "code/config/item/plain_items.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr Traits opening(Literal screen) { return {.usable = true, .screen = screen}; }
// Shared by rows 11200 and 11400, so a change here reaches both. The designated initialisers
// replace the defaults of the members they name and leave the others alone, which is why the stack
// of 99999 is stated here and again in row 320000. The price of 0 is not a trait and stands in the
// two rows themselves.
constexpr Traits dragon_crystal = {.itemcaty = "longjing", .modelid = stone_model, .stack = 99999, .usable = true, .screen = "equipshow"};

// Traits come before the description and the optional source, so a row without traits still needs
// its `{}` to keep the later columns in place: 320002 has empty traits, a description and a
// source, while 300001 has `opening("pet")` and ends at its description. The square brackets are
// part of the text and surround a use; 320001 has two pairs and 320000 has none. `sort` and `lv`
// together do not identify a row: 300002 and 400102 both have 9999 and 2. The id does, and must
// stay unique.
constexpr PlainItem materials[] = {
    // id    name              icon                  quality    lv  price   sort  traits
    //       use and sources
    {  5011, "铁矿石",         "item_cailiao_tiekuang",    2,    1,    30, 20050, {},
             "随处可见的矿石，是[打造装备]的基础材料。"},
    {  5021, "硬木",           "item_cailiao_yingmu",      2,    2,    30, 20050, {},
             "坚韧的木料，是[打造装备]的基础材料。"},
    {  5031, "亚麻布",         "item_cailiao_yamabu",      2,    3,    30, 20050, {},
             "结实的布料，是[打造装备]的基础材料。"},
    {  5071, "厚皮革",         "item_cailiao_pige",        2,    4,    30, 20050, {},
             "鞣制过的兽皮，是[打造装备]的基础材料。"},
    {  5081, "兽骨",           "item_cailiao_shougu",      2,    5,    30, 20050, {},
             "猛兽的骨骼，是[打造装备]的基础材料。"},
    {  5091, "丝线",           "item_cailiao_sixian",      2,    6,    30, 20050, {},
             "柔韧的蚕丝，是[打造装备]的基础材料。"},
    {  5101, "银锭",           "item_cailiao_yinding",     3,    7,    30, 20050, {},
             "提纯过的白银，用于[打造饰品]。"},
    {  5111, "玛瑙",           "item_cailiao_manao",       3,    8,    30, 20050, {},
             "纹理细密的宝石，用于[打造饰品]。"},
    {  5121, "魔法粉尘",       "item_cailiao_fenchen",     3,    9,    30, 20050, {},
             "残留着魔力的粉尘，用于[打造饰品]。"},
    { 11200, "龙晶",           "item_longjing_2",          4,    1,     0,  4001, dragon_crystal,
             "巨龙之力凝成的晶体，用于合成[4阶至8阶装备]。"},
    { 11400, "红色龙晶",       "item_longjing_3",          6,    2,     0,  4001, dragon_crystal,
             "浸透龙血的晶体，用于合成[9阶至11阶装备]。"},
    {300001, "初级宠物石",     "item_chongwushi1",         3,    1,   100,  9999, opening("pet"),
             "蕴含少量灵气的石头，用于[宠物升级]。"},
    {300002, "中级宠物石",     "item_chongwushi2",         4,    2,   100,  9999, opening("pet"),
             "蕴含充沛灵气的石头，用于[宠物升级]。"},
    {300003, "高级宠物石",     "item_chongwushi3",         5,    3,   100,  9999, opening("pet"),
             "蕴含磅礴灵气的石头，用于[宠物升级]。"},
    {300004, "初级神炼石",     "item_shenlianshi1",        3,    4,   100,  9999, opening("pet"),
             "经神火初炼的石头，用于[宠物神炼]。"},
    {300005, "中级神炼石",     "item_shenlianshi2",        4,    5,   100,  9999, opening("pet"),
             "经神火再炼的石头，用于[宠物神炼]。"},
    {300006, "高级神炼石",     "item_shenlianshi3",        5,    6,   100,  9999, opening("pet"),
             "经神火百炼的石头，用于[宠物神炼]。"},
    {300010, "战骑精魄",       "item_zhanqi_jingpo",       5,    8,   100,  9999, opening("horse"),
             "久经沙场的精魄，用于[战骑升级]。"},
    {306000, "宝鉴残页",       "item_club_baojian",        6,   39,   100,  9999, {},
             "古老典籍的残页，可换取[公会宝鉴]的天赋点。"},
    {320000, "兽魂币",         "item_huobi_shouhunbi",     5,   54,   100,  9999, {.stack = 99999},
             "封存着兽魂的钱币，可在商店兑换道具。", "冰火战场"},
    {320001, "神印",           "item_shenqi_shenyin",      5,   55,   100,  9999, {},
             "神明留下的印记，用于[培养神器]和[飞翼斗技升级]。"},
    {320002, "战印",           "item_shenqi_zhanyin",      5,   56,   100,  9999, {},
             "勇士留下的印记，用于[培养神器]。", "跑环任务第1至15环"},
    {320003, "王印",           "item_shenqi_wangyin",      5,   57,   100,  9999, {},
             "王者留下的印记，用于[培养神器]。", "跑环任务第16至30环"},
    // Provisional: the names of the seals 320004 to 320006.
    {320004, "羽印",           "item_shenqi_yuyin",        5,   58,   100,  9999, {},
             "羽族留下的印记，用于[培养神器]。", "领地篝火"},
    {320005, "圣印",           "item_shenqi_shengyin",     5,   59,   100,  9999, {},
             "圣者留下的印记，用于[培养神器]。", "领地篝火、野外BOSS"},
    {320006, "帝印",           "item_shenqi_diyin",        6,   60,   100,  9999, {},
             "帝王留下的印记，用于[培养神器]。", "领地篝火"},
    {321000, "神器精华",       "item_shenqi_jinghua",      5,   61,   100,  9999, {},
             "从远古神器中析出的精华，用于[培养神器]。", "运营活动"},
    {323002, "圣油",           "item_shengwu_sy",          5,   65,   100,  9999, opening("holy"),
             "受过祝福的油膏，与圣物碎片一同用于[圣物精炼]。"},
    {400102, "神魂石",         "item_shenhunshi",          6,    2,   100,  9999, opening("horse"),
             "寄宿着神兽之魂的石头，用于[坐骑觉醒]。"},
    {400201, "魔兽之角",       "item_moshouzhijiao",       5,    3,   100,  9999, {},
             "从魔兽首领身上取下的角，可用于兑换奖励。", "野外BOSS"},
};
// clang-format on

}  // namespace

// The caller's range decides which rows reach `page`, so one table can serve several pages. A
// range that holds none of these ids adds nothing, and two calls with overlapping ranges would add
// the shared rows twice.
void add_provisional_materials(const Catalogue& page, IdRange ids) {
    // The table is a template argument here, which calls for an object with static storage. It
    // must stay at namespace scope or be `static`; an automatic array inside this function would
    // not compile.
    add_plain_items(page, rows_in<materials>(ids));
}

}  // namespace sablecrest
