// The boxes whose contents the server draws from a drop table, ids 666 to 1953. Several share one drop whatever their
// descriptions promise.
#include "code/config/item/base/families.h"
#include "code/config/item/running_numbers.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

// Slot boxes, level packs, and the wing and pet packs add this to their id, so 1051 draws from
// drop 4051 and 1089 from 4089; renumbering one of those items moves its drop as well. Dragon
// crystal packs use their own id as the drop, and the remaining tables spell the drop out.
constexpr int drop_offset = 3000;  // from the id to the drop, for 1051 to 1089

// clang-format off
// Their `lv` is their run's. The few that sort apart from the gifts have a number of their own.
struct Box { int id; Literal name; Literal bln; int drop; int quality; ValueView quality2; Literal icon; Apart apart = {}; };

// The adder of each table puts its own words around `promise`, so the same field holds a bare noun
// in one table and a phrase with counts in another.
struct PromisingBox { Box box; Literal promise; };
constexpr PromisingBox glyph_fragment_box =
    {{999, "雕文碎片宝箱", "雕文",     999, 6, {}, "item_baoxiang2", {.sort = 101, .lv = 101}}, "雕文碎片"};
// 777 falls between the level 1 and level 2 gem boxes but stays out of `gem_boxes`, whose loop
// counts gem levels by position: a row for it there would make 778 promise a level 3 gem.
constexpr PromisingBox gem_fragment_box =
    {{777, "宝石碎片宝箱", "宝石碎片", 777, 6, {}, "item_baoxiang3"}, "宝石碎片"};

// Row order is the gem level, since no column states it. Insert or reorder rows only if the levels
// in the descriptions should move with them.
constexpr Box gem_boxes[] = {
    // id  name            bln        drop quality   icon
    {776, "一级宝石宝箱", "1级宝石箱", 776, 4, {},   "item_baoxiang3"},
    {778, "二级宝石宝箱", "2级宝石箱", 778, 4, {},   "item_baoxiang3"},
    {779, "三级宝石宝箱", "3级宝石箱", 779, 4, {},   "item_baoxiang3"},
    {780, "四级宝石宝箱", "4级宝石箱", 780, 4, {},   "item_baoxiang3"},
    {781, "五级宝石宝箱", "5级宝石箱", 781, 5, glow, "item_baoxiang3"},
    {782, "六级宝石宝箱", "6级宝石箱", 782, 5, glow, "item_baoxiang3"},
};

// Each promise brings its own count, so it goes whole into the sentence; `some_fragments`, which
// writes a fixed count, is not used here.
constexpr PromisingBox rune_boxes[] = {
    {{666, "符文碎片宝箱", "符文", 666, 6, {}, "item_baoxiang4"}, "随机1~3个符文碎片"},
    {{667, "符文宝箱",     "符文", 667, 6, {}, "item_baoxiang4"}, "随机1~2个符文碎片，小概率出现1级符文！"},
};

// `contents` feeds the description only. The row's `param` carries nothing but the drop, so a
// change to these amounts alters the text and not what is drawn.
struct StarterBox { Box box; Amounts contents; };
constexpr StarterBox starter_boxes[] = {
    {{701, "装备宝箱",     "装备", 701, 6, {}, "item_baoxiang5"},
     {{"1级升星石", 10}, {"1级强化石", 10}, {"1级强化石", 20}}},
    {{702, "武器强化宝箱", "武器", 702, 6, {}, "item_baoxiang6"},
     {{"1级强化石", 150}, {"1级赤铜", 10}, {"1级寒铁", 10}, {"1级雷晶", 10}, {"2阶武器图纸", 1}}},
    {{703, "副本宝箱",     "副本", 703, 6, {}, "item_baoxiang1"},
     {{"副本凭证", 5}, {"血瓶", 10}}},
    {{704, "头盔强化宝箱", "头盔", 704, 6, {}, "item_baoxiang2"},
     {{"1级强化石", 150}, {"1级赤铜", 10}, {"1级寒铁", 10}, {"1级雷晶", 10}, {"2阶头盔图纸", 1}}},
    {{705, "冒险宝箱",     "冒险", 705, 6, {}, "item_baoxiang3"},
     {{"副本凭证", 5}, {"试炼凭证", 5}, {"守护凭证", 5}}},
    {{706, "装备豪华宝箱", "装备", 706, 6, {}, "item_baoxiang4"},
     {{"2级升星石", 20}, {"2级强化石", 50}, {"2级强化石", 50}}},
    {{707, "铠甲强化宝箱", "铠甲", 707, 6, {}, "item_baoxiang5"},
     {{"1级赤铜", 10}, {"1级寒铁", 10}, {"1级雷晶", 10}, {"2阶铠甲图纸", 1}}},
};

// `least` and `most` are only printed, as in 10~50 for 801. The range in the text has to be kept
// in step with the drop by hand.
struct MaterialPack { Box box; Literal material; int least; int most; };
constexpr MaterialPack material_packs[] = {
    {{801, "洗炼石礼包",   "礼包", 50004, 6, glow, "item_xilianshi"},     "洗炼石",   10, 50},
    {{802, "附魔石礼包",   "礼包", 50005, 6, glow, "item_fumoshi"},       "附魔石",    5, 10},
    {{803, "进阶精华礼包", "礼包", 50006, 6, glow, "item_jinjiejinghua"}, "进阶精华", 20, 50},
};

// The first source is the recommended one. The champion box sorts with the glyph fragment box, apart from its group.
struct ActivityBox { Box box; Cells whereget; bool headed; Literal contents; Literal source_line; };
// Two pairs share a drop: 852 and 858 use 50007, 861 and 888 use 50019, so a change to either drop
// reaches both of its boxes. `whereget` and the source line are independent columns: 888 repeats
// the wording of 861 but lists no source.
constexpr ActivityBox activity_boxes[] = {
    // id   name             bln      drop   quality   icon               whereget  headed contents, source line
    {{851, "装备碎片宝箱",  "装备",  50008, 5, {},   "item_baoxiang2"}, {8, 902}, true,  "2阶装备、3阶装备和4阶装备碎片", "在“奖励”“活动”“藏宝地宫任务”中可获得"},
    {{852, "怒翼碎片宝箱",  "怒翼",  50007, 6, glow, "item_baoxiang2"}, {8},      true,  "蓝色和紫色怒翼碎片", "在“藏宝地宫任务”“竞技场任务”中可获得"},
    {{952, "怒翼碎片宝箱",  "怒翼",  51007, 6, glow, "item_baoxiang2"}, {},       true,  "怒翼碎片",           "在“钻石商店”中可购买"},
    {{853, "橙色龙晶宝箱",  "龙晶",  50009, 5, {},   "item_baoxiang2"}, {902},    false, "30~80个橙色龙晶",    "参加“血战到底”可获得"},
    {{854, "宝石宝箱",      "宝石",  50010, 5, {},   "item_baoxiang2"}, {902},    true,  "1~3级宝石",          "参加“血战到底”可获得"},
    {{855, "PK之王宝箱",    "橙装",  50014, 6, glow, "item_baoxiang2", {.sort = 101, .lv = 1}}, {902}, false, "6阶装备、7阶装备", "参加“血战到底”可获得"},
    {{856, "4阶装备宝箱",   "4阶",   50015, 6, glow, "item_baoxiang2"}, {903},    false, "1-2件4阶装备",       "参加“公会战”可获得"},
    {{857, "红色怒翼宝箱",  "怒翼",  50016, 6, glow, "item_baoxiang2"}, {903},    true,  "红色怒翼碎片",       "参加“公会战”可获得"},
    {{858, "紫色怒翼宝箱",  "怒翼",  50007, 4, {},   "item_baoxiang2"}, {903},    true,  "蓝色和紫色怒翼碎片", "参加“公会战”可获得"},
    {{859, "蓝装宝箱",      "蓝装",  50017, 3, {},   "item_baoxiang4"}, {8},      true,  "1件1阶装备",         "参加“藏宝地宫”可获得"},
    {{860, "紫装宝箱",      "紫装",  50018, 4, {},   "item_baoxiang4"}, {8},      true,  "1件2-3阶装备",       "参加“藏宝地宫”可获得"},
    {{861, "4阶装备宝箱",   "4阶",   50019, 5, {},   "item_baoxiang2"}, {8, 902}, true,  "1件4阶装备",         "参加“藏宝地宫”“血战到底”可获得"},
    {{862, "5阶装备宝箱",   "5阶",   50023, 6, glow, "item_baoxiang2"}, {},       true,  "1-2件5阶装备",       "参加“活动”可获得"},
    {{863, "1-3阶随机宝箱", "1-3阶", 50024, 4, {},   "item_baoxiang2"}, {902},    true,  "1件1-3阶装备",       "参加“血战到底”可获得"},
    {{864, "2-4阶随机宝箱", "2-4阶", 50025, 5, {},   "item_baoxiang2"}, {903},    true,  "1件2-4阶装备",       "参加“公会战”可获得"},
    {{888, "4阶装备宝箱",   "4阶",   50019, 5, {},   "item_baoxiang2"}, {},       true,  "1件4阶装备",         "参加“藏宝地宫”“血战到底”可获得"},
};

// `promise` is the whole phrase with its count, printed in green. `whereget` defaults to empty and
// is set just by the three rows from 1019 to 1021.
struct MaterialBox { Box box; Literal promise; Cells whereget = {}; };
// The drops lie 2990 above the ids (1010 draws from 4000, 1021 from 4011), so `drop_offset` does
// not fit and each row states its own.
constexpr MaterialBox material_boxes[] = {
    // id    name              bln           drop  quality   icon               promise
    {{1010, "星魂石宝箱",     "星魂石",     4000, 5, {},   "item_baoxiang2"}, "2个星魂石"},
    {{1011, "星芒石宝箱",     "星芒石",     4001, 5, {},   "item_baoxiang2"}, "1个星芒石"},
    {{1012, "初级附魔石宝箱", "附魔石",     4002, 5, {},   "item_baoxiang2"}, "3个初级附魔石"},
    {{1013, "洗炼石宝箱",     "洗炼石",     4003, 5, {},   "item_baoxiang2"}, "10个洗炼石"},
    {{1014, "初级宠物石宝箱", "初级宠物石", 4004, 5, {},   "item_baoxiang2"}, "25个初级宠物石"},
    {{1015, "中级宠物石宝箱", "中级宠物石", 4005, 5, {},   "item_baoxiang2"}, "5个中级宠物石"},
    {{1016, "初级神炼石宝箱", "初级神炼石", 4006, 5, {},   "item_baoxiang2"}, "25个初级神炼石"},
    {{1017, "中级神炼石宝箱", "中级神炼石", 4007, 5, {},   "item_baoxiang2"}, "5个中级神炼石"},
    {{1018, "升星石宝箱",     "升星石",     4008, 5, {},   "item_baoxiang2"}, "5个升星石"},
    {{1019, "一级怒魂宝箱",   "怒魂",       4009, 4, {},   "item_nuhun"},     "5个怒魂",  {909}},
    {{1020, "二级怒魂宝箱",   "怒魂",       4010, 5, {},   "item_nuhun"},     "10个怒魂", {909}},
    {{1021, "三级怒魂宝箱",   "怒魂",       4011, 6, glow, "item_nuhun"},     "20个怒魂", {909}},
};

// Position sets both id and drop: the first word becomes 1051 with drop 4051, the eighth 1058 with
// drop 4058. A word put in the middle renumbers those after it, and a tenth word would land on
// 1060, the first level pack.
constexpr Literal slot_words[] = {"武器", "肩膀", "头盔", "胸甲", "护腿", "鞋子", "项链", "戒指"};

// There is no drop column because the drop follows from the id. `contents` is text for the
// description, and `daily` adds one word to the offer.
struct LevelPack { int id; Literal name; int level; bool daily; Cells contents; };
constexpr LevelPack level_packs[] = {
    // id   name        level daily  contents
    {1060, "注册礼包",  1, false, {"2000金币", "扫荡券×5"}},
    {1061, "每日礼包",  1, true,  {"10000金币"}},
    {1062, "5级礼包",   5, false, {"1000金币", "血瓶×5"}},
    {1063, "10级礼包", 10, false, {"2000金币", "扫荡券×5"}},
    {1064, "20级礼包", 20, false, {"怒魂×10", "升星石×2"}},
    {1065, "30级礼包", 30, false, {"20000金币", "宝石碎片宝箱×5"}},
    {1066, "40级礼包", 40, false, {"20000金币", "升星石×5"}},
    {1067, "50级礼包", 50, false, {"100钻石", "洗炼石×10"}},
};

// Wing packs and pet packs take turns, in one run of ids and of `lv`. A wing pack holds the fragments of a whole wing.
struct WingPack { int id; int wing; };
// 1081 and 1083 name the same wing, so they show the same name, icon and fragment count and differ
// only in id and drop, 4081 against 4083.
constexpr WingPack wing_packs[] = {{1081, 30200}, {1083, 30200}, {1085, 40100}, {1087, 40200}};

// `described_as` replaces the name inside the description only; the pack's title and `bln` keep
// `name`. `fragments` is likewise just the number printed, unlike the wing packs, whose number is
// looked up.
struct PetPack { int id; int pet; Literal name; Literal icon; int modelid; int fragments; ValueView described_as = {}; };
constexpr PetPack pet_packs[] = {
    // id  pet      name          icon      model         fragments
    {1082, 100006, "魔眼幽白虎", "pet_3",  200003,        75},
    {1084, 100011, "辰星雷刃豹", "pet_7",  prize_model,   75},
    {1086, 100012, "梦境火焱鬼", "pet_12", 200012,        75},
    {1088, 100013, "风霜双头龙", "pet_13", bundle_model, 100},
    {1089, 100014, "火焰圣天使", "pet_14", bundle_model, 100, "审判天使"},
};

// The drops are 2999 above the ids. With `drop_offset`, 1091 would get 4091, which is the drop of
// 1092.
constexpr PromisingBox refining_stone_boxes[] = {
    {{1091, "低级精炼石宝箱", "精炼石", 4090, 5, {}, "item_baoxiang2"}, "5个精炼石"},
    {{1092, "精炼石宝箱",     "精炼石", 4091, 5, {}, "item_baoxiang2"}, "15个精炼石"},
};

// A sentence, and the chances of gems that it names or a green line.
struct CultivationBox {
    Box box;
    // Either a complete description or `cultivating`, which needs a chance after it.
    Literal sentence;
    // The fields are not independent: `cultivation_text` looks at `gem_chance` first, and that
    // decides which of the others it reads.
    struct Own {
        Literal gem_chance = "";         // of a level 1 gem
        // Read only when `gem_chance` is set too; alone it would not show.
        Literal second_gem_chance = "";  // of a level 2 gem
        // The green line, printed only in rows without a `gem_chance`.
        ValueView highlight = {};
        Cells whereget = {};
    } own = {};
};
// Breaks off at the verb so that a chance and the gem can follow. A row that uses it must set
// `gem_chance`, or its description ends in mid-sentence.
constexpr Literal cultivating = "打开后随机获得一种培养材料，有";
// 1401, 1402 and 1405 share drop 802, so a change to that drop reaches all three, whatever chance
// their texts name.
constexpr CultivationBox cultivation_boxes[] = {
    // id   name            bln    drop quality   icon               sentence, own
    {{1401, "初级培养宝箱", "初级", 802, 4, {},   "item_baoxiang1"}, cultivating, {.gem_chance = "极低概率开出"}},
    {{1402, "中级培养宝箱", "中级", 802, 5, {},   "item_baoxiang2"}, cultivating, {.gem_chance = "较高概率开出"}},
    {{1403, "高级培养宝箱", "高级", 803, 6, {},   "item_baoxiang3"}, cultivating,
     {.gem_chance = "极高概率开出", .second_gem_chance = "较低概率开出"}},
    // Provisional: the wording of the descriptions of 1404 to 1407.
    {{1404, "随机培养宝箱", "随机", 801, 6, {},   "item_baoxiang4"}, "打开后随机获得一种培养材料。",
     {.whereget = {8}}},
    {{1405, "幸运宝箱",     "随机", 802, 6, {},   "item_baoxiang5"}, "VIP幸运礼包，打开后随机获得一种培养材料。"},
    {{1406, "强化宝箱",     "强化", 804, 6, {},   "item_baoxiang5"}, "公会强化礼包，打开后随机获得一种强化材料。"},
    {{1407, "黑暗巨龙宝箱", "进阶", 805, 6, glow, "item_baoxiang2"}, "装有众多宝物，打开后可获得2阶武器进阶材料。",
     {.highlight = "首次击杀黑暗巨龙可获得"}},
};

// `first_id` is the id of the smallest pack; the larger ones follow it one by one. `coloured`
// selects between the two layouts of `crystal_description`.
struct Crystal { int first_id; Literal name; int quality; ValueView quality2; Literal icon; bool coloured; };
constexpr Crystal crystals[] = {
    // id  name       quality  icon               coloured
    {1881, "龙晶",     4, {},   "item_longjing_2", false},
    {1886, "橙色龙晶", 5, {},   "item_longjing_2", true},
    {1891, "红色龙晶", 6, glow, "item_longjing_3", true},
};
// The position is added to `first_id`. The crystals start five ids apart, exactly the number of
// amounts, so a sixth amount would make the last pack of one crystal take the first id of the
// next: 1881 + 5 is 1886.
constexpr int crystal_amounts[] = {500, 1000, 5000, 10000, 50000};

// The four rows share drop 1881, which the first dragon crystal pack uses as well, so a change to
// that drop reaches five items.
constexpr PromisingBox wing_and_equipment_boxes[] = {
    {{1900, "怒翼宝箱",     "宝箱", 1881, 6, {}, "item_baoxiang2"}, "怒翼碎片"},
    {{1951, "紫色装备宝箱", "宝箱", 1881, 6, {}, "item_baoxiang2"}, "装备碎片"},
    {{1952, "橙色装备宝箱", "宝箱", 1881, 6, {}, "item_baoxiang2"}, "装备碎片"},
    {{1953, "红色装备宝箱", "宝箱", 1881, 6, {}, "item_baoxiang2"}, "装备碎片"},
};
// clang-format on

Catalogue drop_boxes(const Catalogue& page) {
    // Each adder below gets its rows through this family, directly or by way of `add_box`, so a
    // column added here reaches all the boxes and packs.
    return gifts(page).family({.usedf = "adddj"});
}

// `more` holds the description and whatever else the row lacks.
void add_box(const Catalogue& page, const Box& box, const Item& more) {
    // `more` becomes a family for a single row, which is how two partly filled items are joined:
    // its columns lie over those of the gifts, and the table's columns are then added as the row.
    // That lets a caller pass a `sort` of 250 in place of the gifts' 300.
    const Catalogue family = drop_boxes(page).family(more);
    // `lv` and `sort` are handed over for each box, but just two tables' rows fill them: 999 with
    // 101 and 101, and 855 with 1 and 101. A caller should not set in `more` a column that is
    // listed here.
    family.add({.id = box.id,
                .name = box.name,
                .bln = box.bln,
                .path = box.icon,
                .quality = box.quality,
                .quality2 = box.quality2,
                .lv = box.apart.lv,
                .sort = box.apart.sort,
                .param = drop_param(box.drop)});
}

// The count of 1~3 is fixed in the text, and the result has no purpose heading; both callers use
// it as the whole description.
std::string some_fragments(Literal kind) {
    return concat("使用可获得：\n随机1~3个", kind, "\n");
}

// With 75 and 魔眼幽白虎, the green part reads 75个魔眼幽白虎碎片. Wing and pet packs share this sentence, so a
// change of wording reaches both.
std::string fragments_promised(int count, ValueView name) {
    return purpose(concat("开启礼包可获得", green(concat(count, "个", name, "碎片")), "。"));
}

void add_wing_pack(const Catalogue& packs, const WingPack& pack) {
    // Has to be a named local declared ahead of the wing lookups: an unnamed temporary would be
    // destroyed at the end of this statement, before they run.
    const Referrer referrer("item", pack.id);
    const Literal name = wing_name(pack.wing);
    // Name, icon and fragment count all come from the wing itself, so the pack follows any change
    // there. Only the id, and through it the drop, belongs to the pack: 1081 gives 4081.
    packs.add({.id = pack.id,
               .name = concat(name, "礼包"),
               .bln = name,
               .desc = fragments_promised(wing_partreq(pack.wing), name),
               .path = wing_small_icon(pack.wing),
               .uselimitlv = 14,
               .param = drop_param(pack.id + drop_offset, preview("wing", pack.wing))});
}

// Takes everything from its row and looks nothing up about the pet, so name, icon, model and count
// must be updated in the table when the pet changes.
void add_pet_pack(const Catalogue& packs, const PetPack& pack) {
    packs.add({.id = pack.id,
               .name = concat(pack.name, "礼包"),
               .bln = pack.name,
               .desc = fragments_promised(pack.fragments, pack.described_as.text_or(pack.name)),
               .path = pack.icon,
               .modelid = pack.modelid,
               .uselimitlv = 25,
               .param = drop_param(pack.id + drop_offset, preview("pet", pack.pet))});
}

// Builds one of three forms: the sentence with an optional green line, the sentence with a level 1
// gem, or the sentence with gems of both levels. The caller adds the purpose heading.
std::string cultivation_text(const CultivationBox& box) {
    constexpr Literal purple = "#d200ff";
    const CultivationBox::Own& own = box.own;
    // This test comes first because the two returns after it both print `gem_chance`. 1407 takes
    // this path with its highlight, 1404 without one.
    if (own.gem_chance.empty()) return lines({box.sentence, own.highlight ? Value(green(own.highlight)) : Value()});
    // For 1401 this gives the opening, then 极低概率开出, then the level 1 gem in purple.
    if (own.second_gem_chance.empty()) return concat(box.sentence, own.gem_chance, span(purple, "1级宝石。"));
    return concat(box.sentence, own.gem_chance, span(purple, "1级宝石。\n"), "，有", own.second_gem_chance,
                  span(purple, "2级宝石。"));
}

// `smallest` matters for coloured crystals only. 1886 ends with the line on what the currency
// buys, while 1887 to 1890 end with the line on where the crystals come from.
std::string crystal_description(const Crystal& crystal, int amount, bool smallest) {
    const std::string use =
        lines({concat("使用可获得", crystal.name, "。"), green(concat("+", amount, " ", crystal.name))});
    // The plain crystal puts its use under the purpose heading and adds the shared source section.
    // The coloured ones have neither and close with one orange line.
    if (!crystal.coloured) return lines({purpose(use), from_rewards()});
    return lines({use, smallest ? orange("游戏的特殊货币，可在龙晶商店购买珍稀装备。")
                                : orange("在“奖励”“活动”“熔炼”中可获得")});
}

}  // namespace

void add_fragment_and_gem_boxes(const Catalogue& page) {
    add_box(page, glyph_fragment_box.box, {.desc = some_fragments(glyph_fragment_box.promise)});
    add_box(page, gem_fragment_box.box, {.desc = some_fragments(gem_fragment_box.promise)});
    // Raised before use, so 776 reads level 1 and 782 level 6.
    int level = 0;
    for (const Box& box : gem_boxes) {
        const std::string gem = open_span(colour::green, concat(++level, "级随机属性宝石。"));
        add_box(page, box, {.desc = purpose(lines({"打开可获得", gem}))});
    }
}

void add_rune_boxes(const Catalogue& page) {
    for (const auto& [box, promise] : rune_boxes) {
        // Both boxes name the same single source, so it stands here and not in the table.
        add_box(page, box, {.desc = purpose(concat("打开可获得", promise)), .whereget = list({5})});
    }
}

void add_starter_boxes(const Catalogue& page) {
    for (const auto& [box, contents] : starter_boxes) {
        add_box(page, box, {.desc = lines({"使用可获得：", counted(contents, "\n", "×")})});
    }
}

void add_material_packs(const Catalogue& page) {
    for (const auto& [box, material, least, most] : material_packs) {
        // Only the range and the material are orange; the words before them keep the default
        // colour. 802 shows 5~10个附魔石.
        add_box(page, box,
                {.desc = lines({purpose(concat("使用可随机获得", material, "。")),
                                "随机获得" + orange(concat(least, "~", most, "个", material)), from_rewards()}),
                 .whereget = list({10})});
    }
}

void add_activity_boxes(const Catalogue& page) {
    for (const ActivityBox& row : activity_boxes) {
        // Kept in a variable because it is used twice, as the source list and to pick the
        // recommendation. Indexing starts at 1, so 851 with sources 8 and 902 recommends 8.
        const Value whereget = list(row.whereget);
        add_box(page, row.box,
                {.desc = lines({when(row.headed, purpose_heading), orange(concat("随机获得：", row.contents)),
                                orange(row.source_line)}),
                 .whereget = whereget,
                 .recom = list({whereget[1]})});
    }
}

void add_material_boxes(const Catalogue& page) {
    for (const auto& [box, promise, whereget] : material_boxes) {
        // `recom` is set to the empty table for each row, including the three that do list a
        // source; the activity boxes take theirs from the list instead.
        add_box(page, box,
                {.desc = purpose(lines({"使用可获得：", green(promise), ""})),
                 .whereget = list(whereget),
                 .recom = EMPTY.get()});
    }
}

void add_slot_boxes(const Catalogue& page) {
    const Catalogue boxes = drop_boxes(page).family({.path = "item_baoxiang2", .quality = 4});
    for (int place = 0; place < std::ssize(slot_words); ++place) {
        const int id = 1051 + place;
        // Serves as `bln`, as the green text and, with 宝箱 after it, as the name, so these cannot
        // drift apart. The first word gives 1-3阶武器.
        const std::string contents = concat("1-3阶", slot_words[place]);
        boxes.add({.id = id,
                   .name = contents + "宝箱",
                   .bln = contents,
                   .desc = purpose(lines({"使用后随机获得：", green(contents), ""})),
                   .param = drop_param(id + drop_offset)});
    }
}

void add_level_packs(const Catalogue& page) {
    for (const LevelPack& pack : level_packs) {
        // The second placeholder is empty except for the daily pack, whose offer then reads
        // 等级达到1级每日可领取.
        const std::string offer =
            format("活动期间，安卓用户等级达到%d级%s可领取礼包1份！使用可获得：", pack.level, pack.daily ? "每日" : "");
        // The box is built on the spot by position, so this call must change together with the
        // field order of `Box`. The pack's name doubles as its `bln`.
        add_box(page, {pack.id, pack.name, pack.name, pack.id + drop_offset, 5, {}, "item_baoxiang2"},
                {.desc = purpose(offer + open_span(colour::green, "\n" + lines(pack.contents)))});
    }
}

// Both ends of the range are included, so a caller can split the run at any id by starting the
// next call one higher.
void add_wing_and_pet_packs(const Catalogue& page, int first_id, int last_id) {
    const Catalogue packs = drop_boxes(page).family({.quality = 6, .quality2 = glow});
    // Goes by id and not by table, which is what interleaves the wing and pet rows: 1081 is a
    // wing, 1082 a pet, and so on. An id found in neither table adds nothing, and an id must not
    // stand in both, or it would be added twice.
    for (int id = first_id; id <= last_id; ++id) {
        for (const WingPack& pack : wing_packs) {
            if (pack.id == id) add_wing_pack(packs, pack);
        }
        for (const PetPack& pack : pet_packs) {
            if (pack.id == id) add_pet_pack(packs, pack);
        }
    }
}

void add_refining_stone_boxes(const Catalogue& page) {
    for (const auto& [box, promise] : refining_stone_boxes) {
        // `modelid` is given here to take the place of the pack model that `gifts` sets.
        add_box(page, box, {.desc = purpose(concat("开启可获得", green(promise), "。")), .modelid = bundle_model});
    }
}

void add_cultivation_boxes(const Catalogue& page) {
    for (const CultivationBox& row : cultivation_boxes) {
        // A source list is passed only when the row has one, which is the case for 1404 alone. The
        // `sort` of 250 keeps these boxes apart from the gifts at 300.
        add_box(page, row.box,
                {.desc = purpose(cultivation_text(row)),
                 .sort = 250,
                 .whereget = when(row.own.whereget.size() > 0, list(row.own.whereget))});
    }
}

void add_dragon_crystal_packs(const Catalogue& page) {
    const Catalogue packs = drop_boxes(page).family({.sort = 250});
    for (const Crystal& crystal : crystals) {
        for (int place = 0; place < std::ssize(crystal_amounts); ++place) {
            // Also the drop, with no offset: the third pack of the red crystal is 1893 and draws
            // from drop 1893.
            const int id = crystal.first_id + place;
            // The smallest pack of each crystal is the one with a source; the four larger ones
            // leave `whereget` unset.
            packs.add({.id = id,
                       .name = concat(crystal.name, "礼包"),
                       .bln = concat(crystal_amounts[place], "点"),
                       .desc = crystal_description(crystal, crystal_amounts[place], place == 0),
                       .path = crystal.icon,
                       .quality = crystal.quality,
                       .quality2 = crystal.quality2,
                       .param = drop_param(id),
                       .whereget = when(place == 0, list({10}))});
        }
    }
}

void add_wing_and_equipment_boxes(const Catalogue& page) {
    for (const auto& [box, promise] : wing_and_equipment_boxes) {
        // Sorted at 250 like the cultivation boxes and crystal packs, so the four share that sort
        // with them and not with the gifts at 300.
        add_box(page, box, {.desc = purpose("使用可获得：" + green(promise)), .sort = 250, .whereget = list({5})});
    }
}

}  // namespace sablecrest
