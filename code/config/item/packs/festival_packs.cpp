// The packs and boxes of festivals, banquets and weddings, 341024 to 341225, and the chests of festival letters.
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

// clang-format off
constexpr DropPack enchant_stone_chests[] = {
    // id    name              bln     icon              quality drop  promise
    {341024, "初级附魔石宝箱", "宝箱", "item_baoxiang3", 5, {}, 82402, {{"初级附魔石", 5}}},
    {341025, "中级附魔石宝箱", "宝箱", "item_baoxiang3", 5, {}, 82403, {{"中级附魔石", 5}}},
    {341026, "高级附魔石宝箱", "宝箱", "item_baoxiang3", 6, {}, 82404, {{"高级附魔石", 5}}},
    {341027, "附魔石随机宝箱", "初级", "item_baoxiang3", 4, {}, 82405, {{"初级附魔石"}}},
    {341028, "附魔石随机宝箱", "中级", "item_baoxiang3", 5, {}, 82406, {{"中级附魔石"}, {"初级附魔石"}}},
    {341029, "附魔石随机宝箱", "高级", "item_baoxiang3", 6, {}, 82407, {{"高级附魔石"}, {"中级附魔石"}, {"初级附魔石"}}},
};

constexpr int first_holiday_pack = 341051;
constexpr Literal claim_windows[] = {"12月22日-12月26日", "12月30日-1月3日", "2月9日-2月14日", "2月15日-2月21日"};

constexpr DropPack drop_packs[] = {
    // id    name            bln             icon          quality  drop   promise
    {341050, "烟花礼包",     "高级",         "item_lihe6", 6, {},   82542,
     {{"加护灵石", 10}, {"高级宠物石", 10}, {"升腾圣剂", 10}}},
    {341051, "圣诞礼包",     "高级",         "item_lihe7", 6, glow, 82285, holiday_gift},
    {341052, "元旦礼包",     "高级",         "item_lihe7", 6, glow, 82285, holiday_gift},
    {341185, "天女散花礼包", "天女散花礼包", "item_lihe5", 4, {},   82593,
     {{"升星石", 5}, {"圣羽", 5}, {"琥珀", 20}, {"怒魂", 20}, {"魔眼", 20}, {"藏宝图", 8}, {"进阶精华", 3}, {"一级符文宝箱", 1}}},
};

constexpr Pack fixed_packs[] = {
    // id    name            bln             icon               quality  contents
    {341053, "情人节礼包",   "情人节礼包",   "item_lihe7",      6, glow, holiday_gift},
    {341054, "新年礼包",     "新年礼包",     "item_lihe7",      6, glow, holiday_gift},
    {341068, "缤纷材料宝箱", "世界等级",     "item_baoxiang3",  5, {},
     {{36, 2}, {300200, 1}, {323001, 2}, {86, 2}, {323000, 2}, {5, 2}, {80, 2}, {776, 1}}},
    {341069, "尊享材料宝箱", "世界等级",     "item_baoxiang3",  5, glow,
     {{37, 2}, {300003, 5}, {300006, 5}, {54, 10}, {320001, 50}, {53, 2}, {81, 5}, {46, 5}}},
    {341194, "妖姬礼包",     "妖姬礼包",     "item_bluerose",   5, {},   {{341181, 3344}}},
    {341195, "妖姬礼箱",     "妖姬礼箱",     "item_lihe5",      6, {},   {{341181, 9999}}},
    {341196, "玫瑰礼包",     "玫瑰礼包",     "item_rose",       5, {},   {{341182, 520}}},
    {341197, "玫瑰礼箱",     "玫瑰礼箱",     "item_lihe6",      6, {},   {{341182, 1314}}},
    {341198, "龙凤币礼包",   "龙凤币",       "item_huobi_lfb",  6, {},   {{310006, 20}}},
    {341202, "齐心拒敌",     "齐心拒敌",     "item_baoxiang4",  6, {},   {{12001, 1}, {500001, 1}, {341182, 1, "凯丝特玫瑰"}}},
    {341203, "龙凤双心",     "龙凤双心",     "item_baoxiang4",  6, {},   {{12003, 1}, {500001, 1}, {341182, 1, "凯丝特玫瑰"}}},
    {341204, "双玉合璧",     "双玉合璧",     "item_baoxiang4",  6, {},   {{12006, 1}, {500001, 1}, {341182, 1, "凯丝特玫瑰"}}},
    {341205, "宠物材料宝箱", "宠物材料",     "item_baoxiang2",  5, {},   {{300002, 5}, {300005, 5}, {300100, 2}}},
    {341206, "怒翼材料宝箱", "怒翼材料",     "item_baoxiang2",  5, {},   {{86, 10}, {300200, 2}}},
    {341207, "坐骑材料宝箱", "坐骑材料",     "item_baoxiang2",  5, {},   {{300007, 5}, {310001, 30}}},
    {341210, "龙凤培养礼包", "龙凤培养",     "item_hlg.libao2", 6, {},   {{23, 10}, {86, 30}, {300003, 10}}},
    {341211, "龙凤材料礼包", "龙凤材料",     "item_baoxiang4",  6, {},   {{300600, 5}, {305000, 5}, {61, 5}}},
    {341212, "神戒天赋盒",   "神戒天赋盒",   "ring_sui_a_1",    6, {},   {{500001, 1}, {30001, 10}}},
    {341216, "幻境礼包",     "三级",         "item_baoxiang3",  6, {},   {{2240101, 1}, {2240102, 1}, {2240103, 1}}},
    {341217, "幻境礼包",     "二级",         "item_baoxiang3",  6, {},   {{2240101, 1}, {2240102, 1}}},
    {341221, "三级灭世礼包", "三级",         "item_baoxiang3",  6, {},   {{1240101, 1}, {1240102, 1}, {1240103, 1}}},
    {341222, "二级灭世礼包", "二级",         "item_baoxiang3",  6, {},   {{1240101, 1}, {1240102, 1}}},
    {341224, "战神礼包",     "战神礼包",     "item_baoxiang3",  6, {},
     {{30001, 4}, {42, 4}, {36, 1}, {11200, 4}, {5, 1}, {50, 4}}},
    {341225, "战神豪华礼包", "战神豪华礼包", "item_baoxiang3",  6, {},
     {{300500, 10}, {15125, 1}, {300600, 10}, {776, 2}, {36, 20}, {15, 1}}},
};

// The description of 341201 names one of its options twice.
constexpr Pack choice_boxes[] = {
    // id    name            bln          icon               quality  contents
    {341055, "熙雅光明包",   "高级",      "item_lihe9",      6, glow,
     {{37, 3, {}, unlisted}, {776, 1}, {300003, 5}, {300006, 5}, {341012, 1}, {400101, 10}}},
    {341057, "灰影之尊包",   "高级",      "item_lihe10",     6, glow, {{62, 2}, {63, 1}, {73, 50}, {11500, 1}, {301500, 5}}},
    {341199, "普通贺礼宝箱", "普通贺礼",  "item_baoxiang3",  5, {},
     {{86, 5}, {323001, 5}, {300200, 1}, {323000, 5}, {776, 1, "1级宝石宝箱"}, {80, 2}, {36, 2}, {5, 2}}},
    {341200, "高级贺礼宝箱", "高级贺礼",  "item_baoxiang3",  5, glow,
     {{320001, 200}, {300006, 12}, {300003, 12}, {81, 12}, {54, 25}, {53, 8}, {46, 5}, {37, 5}}},
    {341201, "宴会惊喜",     "宴会惊喜",  "item_baoxiang4",  6, {},
     {{300300, 5}, {300600, 5}, {301000, 5}, {303000, 5}, {300300, 5}, {61, 5}, {776, 2}}},
    {341213, "宴会美味",     "宴会美味",  "item_baoxiang3",  5, {},
     {{86, 1}, {323001, 1}, {300200, 1}, {323000, 1}, {80, 1}, {36, 1}, {5, 1}}},
    {341214, "丰收感恩宝箱", "丰收宝箱",  "item_baoxiang3",  5, {},
     {{5, 2}, {36, 10}, {61, 10}, {300007, 10}, {300200, 5}, {300300, 5}, {300600, 5}, {341012, 1}}},
    {341215, "黄金感恩宝箱", "黄金宝箱 ", "item_baoxiang3",  6, {},
     {{38, 3}, {53, 3}, {15125, 2}, {301100, 5}, {303000, 5}, {305000, 3}, {320001, 300}, {320006, 8}}},
    {341218, "神坛纷争宝箱", "神坛纷争",  "item_lihe1",      5, {},   common_materials},
    {341219, "神坛传说宝箱", "神坛传说",  "item_hlg.libao2", 5, glow, rare_materials},
};

struct LetterChest { int id; Literal name; int lv; ValueView drop; Literal letters; };
constexpr LetterChest letter_chests[] = {
    // id    name        lv   drop   letters
    {343208, "热血宝箱", 113, 82495, "热、血、再、燃"},
    {343213, "双十宝箱", 114, 82590, "双、十、狂、欢"},
    {343214, "孵蛋宝箱", 115, {},    "龙、巢、孵、蛋"},
};

constexpr Run runs[] = {
    // id    sort lv
    {341024, 78,  36},
    {341050, 78,  58},
    {341185, 78,  82},
    {341194, 78, 100},
    {341199, 78,  83},
    {341210, 78,  92},
    {341218, 78, 105},
};
// clang-format on

// Their lists of what they grant are in near-greens, a shade a series.
constexpr Shade grant_shades[] = {{{341194, 341198}, 6}, {{341216, 341217}, 1}, {{341221, 341222}, 2}};

constexpr Roll hatching_letters = {{341020, 341021, 341022, 341023}};
constexpr IdRange tycoon_chests = {341024, 341026};
constexpr IdRange flower_packs = {341194, 341197};
constexpr IdRange wedding_gifts = {341194, 341198};
constexpr IdRange wedding_packs = {341202, 341212};

static_assert(by_rising_id(runs));

Catalogue numbered(const Catalogue& page, int id) {
    return in_run(page.family({.modelid = 80004, .price = 100}), runs, id);
}

std::string enchant_stone_text(const DropPack& chest) {
    if (tycoon_chests.has(chest.id)) {
        const int points = 100 * (chest.id - tycoon_chests.first + 1);
        return concat(green("开启可获得" + listed(chest.promise)), " 。\n购买可获得", points, "大亨积分。");
    }
    const auto name = [](const Good& good) { return goods_name(good.id); };
    return green("开启可获得若干" + joined(chest.promise, "、", name)) + " 。";
}

std::string holiday_text(int id) {
    return holiday_claim(holiday_gift, claim_windows[id - first_holiday_pack]);
}

Item drop_rest(const DropPack& pack) {
    if (pack.id == 341050) {
        const std::string prizes =
            lines({"随机宠物碎片*1（魔眼蛛、不死者、蛛魔皇、麒异兽、新月猫）", listed(pack.promise, "\n")});
        return {.desc = purpose(lines({"使用后可获得", green(prizes)})), .itemcaty = "libao", .price = 0};
    }
    if (pack.id == 341185) {
        return {.desc = purpose(
                    concat("使用后可从", in_shades(pack.promise, {1, 2, 3, 4, 5, 6, 7, 8}), "中随机获得一项。"))};
    }
    return {.desc = purpose(holiday_text(pack.id))};
}

std::string fixed_text(const Pack& pack) {
    const GoodsView all = pack.contents;
    const std::string colour = shade_of(grant_shades, pack.id);
    if (flower_packs.has(pack.id))
        return "使用后可获得" + span(colour, concat(all[0].num, "朵", goods_name(all[0].id)));
    if (wedding_packs.has(pack.id)) return "开启礼包可获得" + in_shades(all, {0, 1, 1});
    switch (pack.id) {
        case 341053:
        case 341054: return holiday_text(pack.id);
        case 341221:
        case 341222:
            return concat(opening_gives(all, "。", colour), "\n可将雷霆飞翼的“灭世”技能提升至", all.size(), "级。");
        case 341224:
        case 341225: return pick_one(each_green(all, "/"));  // although all six are granted
        default: return opening_gives(all, "。", colour);
    }
}

void add_paid_pack(const Catalogue& series, const Pack& pack, Literal lead, int diamonds, int price) {
    add_fixed_pack(
        opened_for(series, diamonds), pack,
        {.desc = purpose(lines({concat(lead, green(listed(pack.contents))), concat("开启礼包消耗", diamonds, "钻石"),
                                concat("活动结束后会对", pack.name, "回收")})),
         .itemcaty = "libao",
         .modelid = 200013,
         .price = price,
         .param = granting(pack.contents, {{"panduan2", true}})});
}

Item fixed_rest(const Pack& pack) {
    const Value desc = purpose(fixed_text(pack));
    if (wedding_gifts.has(pack.id)) {
        return {.desc = desc, .itemcaty = "libao", .modelid = 80003, .price = 0, .usable = false};
    }
    if (wedding_packs.has(pack.id)) return {.desc = desc, .itemcaty = "libao", .modelid = 80002, .price = 0};
    return {.desc = desc};
}

void add_festival_pack(const Catalogue& series, const Pack& pack) {
    switch (pack.id) {
        case 341210: return add_paid_pack(series, pack, "使用后可获得", 80, 8000);
        case 341211: return add_paid_pack(series, pack, "使用可可获得", 100, 10000);
        default: return add_fixed_pack(series, pack, fixed_rest(pack));
    }
}

std::string choice_text(const Pack& box) {
    if (box.id == 341201) return concat("使用后可从", each_green(box.contents), "中任选一个。");
    if (box.id == 341200 || box.id == 341219) return pick_one(in_shades(box.contents, shuffled_shades));
    return pick_one(in_shades(box.contents, rising_shades));
}

void add_letter_chest(const Catalogue& page, const LetterChest& chest) {
    page.add({.id = chest.id,
              .name = chest.name,
              .bln = "宝箱",
              .desc = purpose(lines({green(concat("开启宝箱可获得丰厚道具，并随机获得", chest.letters, "中的一个字。")),
                                     concat(source_heading, "主线、野外 。")})),
              .itemcaty = "libao",
              .path = "item_baoxiang2",
              .modelid = 80002,
              .quality = 6,
              .quality2 = glow,
              .lv = chest.lv,
              .sort = 78,
              .usedf = chest.drop ? Literal("adddj") : Literal("addgqdl"),
              .param = chest.drop ? record({{"drop", chest.drop}}) : rolls_param({hatching_letters})});
}

}  // namespace

void add_festival_packs(const Catalogue& page, IdRange ids) {
    for (int id = ids.first; id <= ids.last; ++id) {
        const Catalogue series = numbered(page, id);
        for (const DropPack& chest : rows_in<enchant_stone_chests>({id})) {
            add_drop_pack(series, chest, {.desc = purpose(enchant_stone_text(chest)), .modelid = 80003});
        }
        for (const DropPack& pack : rows_in<drop_packs>({id})) add_drop_pack(series, pack, drop_rest(pack));
        for (const Pack& pack : rows_in<fixed_packs>({id})) add_festival_pack(series, pack);
        for (const Pack& box : rows_in<choice_boxes>({id}))
            add_choice_box(series, box, {.desc = purpose(choice_text(box))});
        for (const LetterChest& chest : rows_in<letter_chests>({id})) add_letter_chest(page, chest);
    }
}

}  // namespace sablecrest
