// The vouchers, relic chests and magic boxes that exchange for one piece of the player's choice.
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

using enum Offer;

// Holds what differs from box to box; add_box supplies the rest, such as the model and usedf. The
// same `options` feed the worded offer and choice_param, so a row that gains or loses an id
// changes the description and the choice together. Only 340009 sets `own_offer`, whose fixed
// sentence does not follow its options.
struct ExchangeBox {
    int id;
    Literal name;
    Literal bln;
    Literal icon;
    Literal itemcaty;
    int quality;
    ValueView quality2;
    Apart apart;  // where it sorts apart from the run over its id
    Offer form;
    Cells options;  // in the order of the description
    ValueView first_line = {};
    Literal own_offer = {};  // what it says in place of its options, in a green span that it leaves open
};

// Provisional: the sentence on the sealed souls of 17 and 364021, and the order in which the vouchers and magic boxes
// list their options.
constexpr Literal sealed_souls = "封印着众多异兽灵魂的魔盒。";

// clang-format off
constexpr ExchangeBox boxes[] = {
    // id    name              bln         icon                   itemcaty quality  sort, lv    form, options, first line
    {14,     "冰妮娅魔盒",     "宠物",     "item_baoxiang3",      "daoju", 6, glow, {1004, 4},  pets,
     {200020, 200013, 200014, 200016, 200017}},
    {17,     "血噬龙魔盒",     "宠物",     "item_baoxiang3",      "daoju", 6, glow, {799, 1},   pets,
     {200023, 200022, 200020, 200013, 200014, 200016, 200017}, sealed_souls},
    {12001,  "高级宠物兑换券", "高级宠物", "item_huobi_cwqgaoji", "daoju", 6, glow, {},         pets,
     {200033, 200028, 200011, 200010, 200012}},
    {12002,  "普通宠物兑换券", "普通宠物", "item_huobi_cwq",      "daoju", 4, glow, {},         pets,
     {200025, 200018, 200030, 200038}},
    {12003,  "高级怒翼兑换券", "高级怒翼", "item_huobi_nyq1",     "daoju", 5, glow, {},         fragments,
     {40200, 40210, 40340, 40360, 40380}},
    {12004,  "神级宠物兑换券", "神级宠物", "item_huobi_cwqgaoji", "daoju", 6, glow, {},         fragments,
     {200014, 200040}},
    {12005,  "普通坐骑兑换券", "普通坐骑", "item_huobi_mount",    "daoju", 4, glow, {},         fragments,
     {400001, 400006, 400004}},
    {12006,  "高级坐骑兑换券", "高级坐骑", "item_huobi_mount",    "daoju", 5, glow, {},         fragments,
     {400002, 400007}},
    {12007,  "神级坐骑兑换券", "神级坐骑", "item_huobi_mount",    "daoju", 6, glow, {},         fragments,
     {400003, 400005}},
    {260001, "圣灵圣物宝箱",   "圣灵圣物", "item_baoxiang3",      "daoju", 6, {},   {799, 1},   relics,
     {250005, 250006}},
    {260002, "灵物圣物宝箱",   "灵物圣物", "item_baoxiang3",      "daoju", 5, {},   {799, 1},   relics,
     {250003, 250004}},
    {260003, "稀有圣物宝箱",   "稀有圣物", "item_baoxiang3",      "daoju", 4, {},   {799, 1},   relics,
     {250001, 250002}},
    {260004, "圣灵圣物宝箱",   "圣灵圣物", "item_baoxiang3",      "daoju", 6, {},   {},         relics,
     {250012, 250011, 250006, 250005}},
    {260005, "灵物圣物宝箱",   "灵物圣物", "item_baoxiang3",      "daoju", 5, {},   {},         relics,
     {250010, 250009, 250004, 250003}},
    {260006, "稀有圣物宝箱",   "稀有圣物", "item_baoxiang3",      "daoju", 4, {},   {},         relics,
     {250008, 250007, 250002, 250001}},
    {340009, "9阶装备兑换券",  "9阶装备",  "item_huobi_zbq2",     "libao", 6, glow, {},         {},
     {11361, 11362, 11363, 11364, 11365, 11366, 11367, 11368}, {}, "可兑换任意9阶装备。"},
    {340104, "高级怒翼兑换券", "高级怒翼", "item_huobi_nyq1",     "libao", 6, glow, {},         slashed,
     {40200, 40210, 40220, 40230, 40310}},
    {364009, "冰蝠之翼宝箱",   "高级怒翼", "item_baoxiang3",      "libao", 6, glow, {},         slashed,
     {40200, 40210, 40220, 40230}},
    {364018, "战神之翼宝箱",   "高级怒翼", "item_baoxiang3",      "libao", 6, glow, {},         slashed,
     {40310, 40240, 40230, 40210, 40200, 40220}},
    {364021, "魔光蛟魔盒",     "宠物",     "item_baoxiang3",      "daoju", 6, glow, {799, 1},   pets,
     {200024, 200023, 200022, 200020, 200013, 200014, 200016, 200017}, sealed_souls},
    {364028, "雄鹰之翼宝箱",   "高级怒翼", "item_baoxiang3",      "libao", 6, glow, {},         slashed,
     {40250, 40310, 40240, 40230, 40210, 40200, 40220}},
    {364035, "神级宠物兑换券", "宠物",     "item_huobi_cwqgaoji", "daoju", 6, glow, {},         pets,
     {200013, 200014, 200016, 200017, 200020, 200022, 200023, 200024}},
    {364036, "高级怒翼兑换券", "高级怒翼", "item_huobi_nyq1",     "libao", 6, glow, {},         slashed,
     {40200, 40210, 40220, 40250, 40310}},
    {364038, "恶魔之翼魔盒",   "恶魔之翼", "item_baoxiang3",      "daoju", 6, glow, {},         slashed,
     {30300, 40100}},
    {364040, "捣蛋鬼魔盒",     "捣蛋鬼",   "item_baoxiang3",      "daoju", 6, glow, {},         slashed,
     {200012, 200028}},
    {364042, "岩海兽魔盒",     "岩海兽",   "item_baoxiang3",      "daoju", 6, glow, {},         slashed,
     {200006, 200007, 200008}},
    {364046, "梦精灵魔盒",     "梦精灵",   "item_baoxiang3",      "libao", 6, glow, {},         slashed,
     {200035, 200039}},
    {364048, "不灭之尘魔盒",   "不灭之尘", "item_diaowen_d_a",    "libao", 6, glow, {},         slashed,
     {710100, 710200, 720100}},
    {364052, "麒异兽魔盒",     "麒异兽",   "item_baoxiang3",      "libao", 6, glow, {},         pets,
     {200010, 200011, 200012, 200028, 200033, 200035}},
    {364054, "天马之翼魔盒",   "天马之翼", "item_baoxiang3",      "libao", 6, glow, {},         wings,
     {40200, 40340}},
    {364064, "新月猫魔盒",     "新月猫",   "item_baoxiang3",      "libao", 6, glow, {},         pets,
     {200045, 200043, 200032, 200037, 200039, 200035}},
};

// clang-format on

std::string box_text(const ExchangeBox& box) {
    // Wins over `form` and `first_line`, neither of which is read in this branch. Box 340009 takes
    // it and says one sentence about gear of a whole tier in place of its eight entries.
    if (!box.own_offer.empty()) return open_span(colour::green, box.own_offer);
    // 17 and 364021 put sealed_souls on a line above their options; other rows that get here pass
    // the default first line.
    return lines({box.first_line, offer_text(box.form, box.options)});
}

void add_box(const Catalogue& page, const ExchangeBox& box) {
    // Tests only `apart.sort`, so an `lv` given without a sort would not keep a box off the run.
    // Box 14 with {1004, 4} goes straight onto the page under sort 1004 with lv 4, whereas 12001
    // with an empty `apart` is placed by in_run from its id.
    const Catalogue family = box.apart.sort ? page : in_run(page, box.id);
    // Designated initialisers must follow the order in which Item declares its members, so a new
    // field has to go in at its declared place. For 12002 this gives quality 4, glow, and a choice
    // among 200025, 200018, 200030 and 200038.
    family.add({.id = box.id,
                .name = box.name,
                .bln = box.bln,
                .desc = purpose(box_text(box)),
                .itemcaty = box.itemcaty,
                .path = box.icon,
                .modelid = stone_model,
                .quality = box.quality,
                .quality2 = box.quality2,
                .lv = box.apart.lv,
                .sort = box.apart.sort,
                .usedf = "ntoone",
                .param = choice_param(box.options)});
}

}  // namespace

// Gives other files the wording of a box's options alone, without the purpose heading,
// `first_line` or `own_offer`. For 17 that is the seven options without the sentence on the sealed
// souls.
std::string offer_of_box(int exchange_box_id) {
    const auto found = rows_in<boxes>({exchange_box_id});
    // Has to stand before found[0], which has no element to read when the id is not in the table.
    if (found.empty()) fail_with("no exchange box {#1}", {exchange_box_id});
    // Each id stands once in `boxes`, so the first row found is the sole one.
    return offer_text(found[0].form, found[0].options);
}

// The range works as a filter over the table: 12001 to 12007 adds seven boxes, 15 to 16 none, and
// an id without a row is no error here, unlike in offer_of_box. Overlapping ranges on one page
// would add the shared boxes once for each call.
void add_exchange_boxes(const Catalogue& page, IdRange ids) {
    for (const ExchangeBox& box : rows_in<boxes>(ids)) add_box(page, box);
}

}  // namespace sablecrest
