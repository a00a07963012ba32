// The packs of the discount shop, whose prices the coupons cut, and the VIP material packs: 364001 to 364204.
// Provisional: the wording of page 12's packs, the connecting words of page 13's packs, and the full stops of 364077 to
// 364085.
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

// `own` comes last and has defaults, so a row without anything special ends at its promise. It is
// a struct of its own so that rows can name its fields: C++ does not let named and positional
// initialisers stand in one list.
struct ShopPack : DropPack {
    struct Own {
        // Left out, it counts as not given, and the description stops after the contents.
        InnerOffer offer = {};
        // Read by `add_early_pack` only; in `drop_packs` it would change nothing, since those
        // packs take the model of the series anyway.
        bool usual_model = false;  // the series' model, where the early packs have one of their own
    } own = {};
};

// clang-format off
constexpr ShopPack early_packs[] = {
    // id    name              bln     icon                          quality  drop   promise
    {364001, "怒魂礼包",       "礼包", "item_nuhun",                 5, {},   70105, {{"怒魂", 60}}},
    {364002, "升星石礼包",     "礼包", "item_chujishengxingshi",     5, {},   70106, {{"升星石", 15}}},
    {364003, "洗炼石礼包",     "礼包", "item_xilianshi",             5, {},   70107, {{"洗炼石", 30}}},
    {364004, "初级附魔石礼包", "礼包", "item_fumoshi",               5, {},   70108, {{"初级附魔石", 15}}},
    {364005, "中级附魔石礼包", "礼包", "item_fumoshi",               5, {},   70109, {{"中级附魔石", 10}}},
    {364006, "高级附魔是礼包", "礼包", "item_fumoshi",               5, {},   70110, {{"高级附魔石", 7}}},
    {364007, "精炼石礼包",     "礼包", "item_duanzaoshi",            5, {},   70111, {{"精炼石", 60}}},
    {364008, "进阶精华礼包",   "礼包", "item_jinjiejinghua",         5, {},   70112, {{"进阶精华", 15}}},
    {364010, "星芒石礼包",     "礼包", "item_zhongjishengxingshi",   5, {},   70113, {{"星芒石", 6}}, {.usual_model = true}},
    {364011, "符文礼包",       "礼包", "item_fuwen_wushang_suipian", 5, {},   70114, {{"符文碎片", 30}}, {.usual_model = true}},
    {364012, "冰妮娅魔盒礼包", "礼包", "item_baoxiang3",             6, glow, 70115, {{"冰妮娅魔盒", 10}}, {.offer = {.box = 14}}},
    {364013, "宠物兑换券礼包", "礼包", "item_baoxiang3",             6, glow, 70116, {{"高级宠物兑换券", 10}},
     {.offer = {.form = Offer::pets, .options = {200011, 200010, 200012}}}},
    {364014, "怒翼兑换券礼包", "礼包", "item_baoxiang3",             6, glow, 70117, {{"中级怒翼兑换券", 10}},
     {.offer = {.form = Offer::fragments, .options = {30200, 30300, 40100}}}},
    {364015, "冰蝠宝箱礼包",   "礼包", "item_baoxiang3",             6, glow, 70118, {{"冰蝠之翼宝箱", 10}},
     {.offer = {.box = 364009}}},
    {364016, "影魄兽魔盒礼包", "礼包", "item_baoxiang3",             6, glow, 70121, {{"影魄兽魔盒", 10}},
     {.offer = {.form = Offer::pets, .options = {200022, 200020, 200013, 200014, 200016, 200017}}}},
    {364017, "血噬龙魔盒礼包", "礼包", "item_baoxiang3",             6, glow, 81221, {{"血噬龙魔盒", 10}}, {.offer = {.box = 17}}},
    {364019, "战神超级宝箱",   "礼包", "item_baoxiang3",             6, glow, 82221, {{"战神之翼宝箱", 10}}, {.usual_model = true}},
    {364020, "魔光蛟魔盒礼包", "礼包", "item_baoxiang3",             6, glow, 82222, {{"魔光蛟魔盒", 10}},
     {.offer = {.box = 364021}}},
    {364027, "雄鹰超级宝箱",   "礼包", "item_baoxiang3",             6, glow, 82225, {{"雄鹰之翼宝箱", 10}}, {.usual_model = true}},
};

// `promise` is only what the description lists, while `drop` decides what the pack gives, so a
// change to one of them does not change the other. An `offer` is written either as the id of a
// box, whose own offer is then quoted, or as a form with its fragments, as at 364050.
constexpr ShopPack drop_packs[] = {
    // id    name                  bln           icon                 quality  drop   promise
    {364037, "天使之翼礼包",       "天使之翼",   "item_baoxiang3",    6, glow, 82264, {{"天使之翼碎片", 5}}},
    {364039, "恶魔魔盒礼包",       "恶魔之翼",   "item_baoxiang3",    6, glow, 82265, {{"恶魔之翼魔盒", 5}}},
    {364041, "捣蛋鬼魔盒礼包",     "捣蛋鬼",     "item_baoxiang3",    6, glow, 82266, {{"捣蛋鬼魔盒", 5}}},
    {364043, "岩海兽魔盒礼包",     "岩海兽",     "item_baoxiang3",    6, glow, 82267, {{"岩海兽魔盒", 5}}},
    {364044, "雕文魔盒礼包",       "1级雕文",    "item_baoxiang3",    6, glow, 82268, {{"1级雕文魔盒", 5}}},
    {364045, "梦精灵魔盒礼包",     "梦精灵",     "item_baoxiang3",    6, glow, 82300, {{"梦精灵魔盒", 5}}},
    {364047, "不灭之尘魔盒礼包",   "不灭之尘",   "item_diaowen_d_a",  6, glow, 82301, {{"不灭之尘魔盒", 10}}},
    {364049, "高级宠物兑换券礼包", "高级宠物",   "item_baoxiang3",    6, glow, 82302, {{"高级宠物兑换券", 5}}, {.offer = {.box = 12001}}},
    {364050, "宠物兑换券礼包",     "宠物",       "item_baoxiang3",    6, glow, 82303, {{"宠物兑换券", 5}},
     {.offer = {.form = Offer::pets, .options = {200006, 200008, 200009, 200007}}}},
    {364051, "麒异兽魔盒礼包",     "麒异兽",     "item_baoxiang3",    6, glow, 82332, {{"麒异兽魔盒", 5}}, {.offer = {.box = 364052}}},
    {364053, "天马之翼魔盒礼包",   "天马之翼",   "item_baoxiang3",    6, glow, 82333, {{"天马之翼魔盒", 5}},
     {.offer = {.box = 364054, .on_the_line = true}}},
    {364055, "不灭之尘魔盒礼包",   "凌羽之翼",   "item_diaowen_d_b",  6, glow, 82334, {{"凌羽之翼不灭之尘", 10}}},
    {364056, "呜布怪碎片礼包",     "呜布怪",     "item_baoxiang3",    6, glow, 82335, {{"呜布怪碎片", 10}}},
    {364057, "圣羽礼包",           "圣羽",       "item_zhanyi_sy",    6, glow, 82336, {{"圣羽", 10}}},
    {364058, "双头龙碎片礼包",     "双头龙",     "pet_13",            6, glow, 82389, {{"双头龙碎片", 5}}},
    {364059, "高级怒翼兑换券礼包", "高级怒翼",   "item_huobi_nyq1",   6, glow, 82390, {{"高级怒翼兑换券", 5}}, {.offer = {.box = 12003}}},
    {364060, "普通宠物兑换券礼包", "普通宠物",   "item_huobi_cwq",    6, glow, 82429, {{"普通宠物兑换券", 5}}, {.offer = {.box = 12002}}},
    {364061, "高级宠物石礼包",     "高级宠物石", "item_baoxiang3",    6, glow, 82430, {{"高级宠物石", 20}}},
    {364062, "高级神炼石礼包",     "高级神炼石", "item_baoxiang3",    6, glow, 82431, {{"高级神炼石", 20}}},
    {364063, "加护灵石礼包",       "加护灵石",   "item_baoxiang3",    6, glow, 82432, {{"加护灵石", 20}}},
    {364065, "新月猫魔盒礼包",     "新月猫",     "item_baoxiang3",    6, glow, 82433, {{"新月猫魔盒", 5}}, {.offer = {.box = 364064}}},
    {364066, "魔噬之翼碎片礼包",   "魔噬之翼",   "item_baoxiang3",    6, glow, 82434, {{"魔噬之翼碎片", 5}}},
    {364067, "冰凰之翼碎片礼包",   "冰凰之翼",   "item_baoxiang3",    6, glow, 82435, {{"冰凰之翼碎片", 5}}},
    {364068, "魔光之翼碎片礼包",   "魔光之翼",   "item_baoxiang3",    6, glow, 82436, {{"魔光之翼碎片", 5}}},
    {364069, "杰克之翼碎片礼包",   "杰克之翼",   "item_baoxiang3",    6, glow, 82437, {{"杰克之翼碎片", 5}}},
    {364070, "圣羽礼包",           "圣羽",       "item_baoxiang3",    6, glow, 82438, {{"圣羽", 20}}},
    {364071, "怒魂礼包",           "怒魂",       "item_baoxiang3",    6, glow, 82439, {{"怒魂", 20}}},
    {364072, "蛇祭司礼包",         "蛇祭司",     "pet_34",            6, glow, 82572, {{"蛇祭司碎片", 5}}},
    {364073, "魔眼蛛礼包",         "魔眼蛛",     "pet_37",            6, glow, 82573, {{"魔眼蛛碎片", 5}}},
    {364074, "谍网者礼包",         "谍网者",     "pet_42",            6, glow, 82574, {{"谍网者碎片", 5}}},
    {364075, "高级宠物石礼包",     "高级宠物石", "item_chongwushi3",  6, glow, 82575, {{"高级宠物石", 50}}},
    {364076, "高级神炼石礼包",     "高级神炼石", "item_shenlianshi3", 6, glow, 82576, {{"高级神炼石", 50}}},
};

// Here a single list feeds both the record and the description, so the two agree without further
// care. The third value at 364092 gives the words for that entry.
constexpr Pack fixed_packs[] = {
    // id    name                bln         icon                      quality  contents
    {364077, "霸王龙碎片礼包",   "霸王龙",   "pet_16",                 6, glow, {{200016, 5}}},
    {364078, "不死者碎片礼包",   "不死者",   "pet_40",                 6, glow, {{200043, 5}}},
    {364079, "蛛魔皇碎片礼包",   "蛛魔皇",   "pet_32",                 6, glow, {{200032, 5}}},
    {364080, "冰蝠之翼碎片礼包", "冰蝠之翼", "nuyi_d5",                6, glow, {{40230, 5}}},
    {364081, "1星雕文宝箱",      "1星雕文",  "item_diaowen_shengming", 6, glow, {{620000, 20}}},
    {364082, "圣天使碎片礼包",   "圣天使",   "pet_14",                 6, glow, {{200014, 5}}},
    {364083, "毒藤妖碎片礼包",   "毒藤妖",   "pet_43",                 6, glow, {{200042, 5}}},
    {364084, "魔眼蛛碎片礼包",   "魔眼蛛",   "pet_37",                 6, glow, {{200037, 5}}},
    {364085, "华羽凰碎片礼包",   "华羽凰",   "pet_36",                 6, glow, {{200036, 5}}},
    {364086, "新月猫碎片礼包",   "新月猫",   "pet_45",                 6, glow, {{200045, 5}}},
    {364087, "夜煞魔碎片礼包",   "夜煞魔",   "pet_41",                 6, glow, {{200040, 5}}},
    {364088, "冰妮娅碎片礼包",   "冰妮娅",   "pet_20",                 6, glow, {{200020, 5}}},
    {364089, "魔光蛟碎片礼包",   "魔光蛟",   "pet_24",                 6, glow, {{200024, 5}}},
    {364090, "幽魂狼碎片礼包",   "幽魂狼",   "pet_48",                 6, glow, {{200048, 5}}},
    {364091, "血噬龙碎片礼包",   "血噬龙",   "pet_23",                 6, glow, {{200023, 5}}},
    {364092, "魔炎怪碎片礼包",   "魔炎怪",   "pet_31",                 6, glow, {{200031, 5, "魔炎怪碎片"}}},
    {364093, "珑心怪碎片礼包",   "珑心怪",   "pet_29",                 6, glow, {{200029, 5}}},
    {364094, "究极塔碎片礼包",   "究极塔",   "pet_47",                 6, glow, {{200047, 5}}},
    {364095, "罪魔神碎片礼包",   "罪魔神",   "pet_51",                 6, glow, {{200051, 5}}},
};

// The two counts appear only in the description; what the pack gives comes from `drop`. A new
// count therefore has to match the drop table.
struct VipPack { int id; int vip; int drop; int refining_stones; int sweep_tickets; };
constexpr VipPack vip_packs[] = {
    // id    vip drop   stones tickets
    {364110, 10, 81110, 15,    35},
    {364111, 11, 81111, 20,    35},
    {364112, 12, 81112, 20,    40},
    {364113, 13, 81113, 25,    45},
    {364114, 14, 81114, 30,    50},
    {364115, 15, 81115, 35,    55},
};

// `stones` and `chance_of` are also words for the description only, and `drop` decides the
// contents. `chance_of` is printed as it stands, so any count must be part of the text.
struct StoneBox { int id; Literal name; int drop; int stones; Literal chance_of; };
constexpr StoneBox stone_boxes[] = {
    // id     name         drop  stones chance of
    {364201, "英雄传说盒", 82210, 2,    "一圣羽"},
    {364202, "羽石宝藏盒", 82211, 3,    "圣羽"},
    {364203, "圣光之掩盒", 82212, 4,    "圣羽"},
    {364204, "远古灵界盒", 82213, 5,    "圣羽"},
};
// clang-format on

std::string description(const ShopPack& pack) {
    // The test keeps a pack without an inner box at one sentence, as for 364001.
    // `with_inner_offer` would go on to write an exchange with nothing in it. For 364013 it adds a
    // second line that begins with 高级宠物兑换券 and lists the three pets, and for 364053 the offer
    // follows on the same line after a full stop.
    if (!pack.own.offer.given()) return purpose(opening_gives(pack.promise));
    return purpose(with_inner_offer(pack.promise, pack.own.offer));
}

// The early packs show `bundle_model` unless the row asks for the usual one. In that case `when`
// leaves the field open, and the model of the series holds, as for 364010 and 364011.
void add_early_pack(const Catalogue& packs, const ShopPack& pack) {
    add_drop_pack(in_run(packs, pack.id), pack,
                  {.desc = description(pack), .modelid = when(!pack.own.usual_model, bundle_model)});
}

// What the VIP packs and the stone boxes have in common. It starts from `page` and not from the
// series of the other packs, so it does not take over their `itemcaty`. The `sort` is fixed at 77,
// since these items are not passed through `in_run`.
Catalogue material_boxes(const Catalogue& page) {
    return page.family({.path = "item_baoxiang3",
                        .modelid = material_model,
                        .quality = 4,
                        .quality2 = glow,
                        .sort = 77,
                        .usedf = "adddj"});
}

// The row 364110 becomes VIP10材料礼包 with 15 洗炼石 and 35 扫荡券 in its text and the drop table 81110 in
// its record. The `bln` is the same for all levels, so only the name tells them apart.
void add_vip_pack(const Catalogue& page, const VipPack& pack) {
    // The list is closed with two spaces, added below inside the coloured span, so they belong to
    // the text of the description.
    const std::string contents = counted({{"洗炼石", pack.refining_stones}, {"扫荡券", pack.sweep_tickets}});
    material_boxes(page).add({.id = pack.id,
                              .name = concat("VIP", pack.vip, "材料礼包"),
                              .bln = "VIP礼包",
                              .desc = purpose("使用可获得" + wide_span(colour::green, contents + "  ")),
                              .param = drop_param(pack.drop)});
}

// The description has four lines: a plain heading and a coloured line for the sure stones, then
// the same for the chance. For 364201 the second line is 2个加护灵石 and the fourth 一圣羽.
void add_stone_box(const Catalogue& page, const StoneBox& box) {
    material_boxes(page).add(
        {.id = box.id,
         .name = box.name,
         .bln = box.name,
         .desc = purpose(lines({"使用可获得", wide_span(colour::green, concat(box.stones, "个加护灵石")), "有几率获得",
                                wide_span(colour::green, box.chance_of)})),
         .param = drop_param(box.drop)});
}

}  // namespace

// Packs from the first three tables go through `in_run`, which gives them the `sort` of the run
// that their id stands in. An id before the first run is refused there, so a new row needs a run
// that covers it.
void add_shop_packs(const Catalogue& page, IdRange ids) {
    // Only the packs of the first three tables build on this series; the VIP packs, stone boxes
    // and exchange boxes get `page` itself and bring their own fields.
    const Catalogue packs = page.family({.itemcaty = "libao", .modelid = stone_model, .sort = 77});
    // Goes id by id, last one included, so that the items are added in the order of their ids
    // whichever source they come from. The tables here do not overlap, but exchange boxes may have
    // ids between their rows, so running through one table after another would not keep that
    // order.
    for (int id = ids.first; id <= ids.last; ++id) {
        // `{id}` narrows the range to the one id, so each of these loops finds a single row or
        // none.
        for (const ShopPack& pack : rows_in<early_packs>({id})) add_early_pack(packs, pack);
        for (const ShopPack& pack : rows_in<drop_packs>({id})) {
            // No model is given here, so these packs keep the `stone_model` of the series, unlike
            // most of the early ones.
            add_drop_pack(in_run(packs, id), pack, {.desc = description(pack)});
        }
        for (const Pack& pack : rows_in<fixed_packs>({id})) {
            // The description is made from the contents themselves, with the default full stop and
            // green, and has no place for an inner offer.
            add_fixed_pack(in_run(packs, id), pack, {.desc = purpose(opening_gives(pack.contents))});
        }
        for (const VipPack& pack : rows_in<vip_packs>({id})) add_vip_pack(page, pack);
        for (const StoneBox& box : rows_in<stone_boxes>({id})) add_stone_box(page, box);
        // Asked for every id, also for those that a table above has already served. The boxes that
        // packs name in their `offer`, such as 364021 for 364020, are not rows of the tables here.
        add_exchange_boxes(page, {id});
    }
}

}  // namespace sablecrest
