// The packs and boxes of festivals, banquets and weddings, 341024 to 341225, and the chests of festival letters.
// Provisional: the wording of 341024 to 341029, 341050 to 341057, 341068, 341069, 341194 to 341198, 341214 to 341225
// and the letter chests, the four letters of 343214, and the near-greens of 341194 to 341198, 341216, 341217, 341221
// and 341222.
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

// How a drop pack's description puts what it promises.
enum class Drawn {
    claimed,        // a holiday gift, claimed once in its window
    listed_lines,   // 使用后可获得, and in green `first_line` and each entry on lines of their own
    one_in_shades,  // 使用后可从<each in a near-green of its own>中随机获得一项。
};

struct FestivalDrop : DropPack {
    struct Own {
        Drawn drawn = Drawn::claimed;
        Literal window = {};
        // Read by listed_lines alone, as `window` is by claimed; set on a row of another kind it
        // would have no effect.
        Literal first_line = {};
        ValueView itemcaty = {};
        ValueView price = {};
    } own = {};
};

// How a fixed pack's description puts what it grants.
enum class Grant {
    opened,        // 开启礼包可获得<list>。
    claimed,       // a holiday gift, claimed once in its window
    flowers,       // 使用后可获得<n>朵<flower>
    skill_levels,  // 开启礼包可获得<list>。, and the level to which it raises the skill
    pick_one,      // 使用可从：<each in green>/...中选择一个, although all are granted
};

// The rows of fixed_packs and wedding_gifts both have this type and take their wording from
// fixed_text, but they are added by different routes: wedding_gifts go through add_wedding_gift,
// which marks them as not usable.
struct FestivalPack : Pack {
    struct Own {
        Grant grant = Grant::opened;
        int shade = 0;  // the near-green of the list, as `green_shade`
        Literal window = {};
    } own = {};
};

// Paid for in diamonds on opening, and taken back when the event ends.
struct PaidPack : Pack {
    Literal lead;
    // Goes to opened_for as well as into the line on the opening cost, so the amount charged and
    // the amount named cannot drift apart.
    int diamonds;
    // A hundred times `diamonds` in both rows, 8000 for 80 and 10000 for 100, and written out by
    // hand, so a changed cost does not carry over to it.
    int price;
};

// How a choice box puts its options.
enum class Choice {
    rising_shades,  // 使用可从：<in near-greens>中选择一个
    shuffled_shades,
    any_one,  // 使用后可从<each in green>中任选一个。
};

struct FestivalBox : Pack {
    struct Own {
        Choice choice = Choice::rising_shades;
    } own = {};
};

// Those bought in the tycoon event earn its points.
struct EnchantStoneChest : DropPack {
    // Zero marks a chest without points and also picks the other wording in enchant_stone_text,
    // the one that leaves out counts.
    int tycoon_points = 0;
};

// clang-format off
constexpr EnchantStoneChest enchant_stone_chests[] = {
    // id    name              bln     icon              quality drop  promise, tycoon points
    {341024, "初级附魔石宝箱", "宝箱", "item_baoxiang3", 5, {}, 82402, {{"初级附魔石", 5}}, 100},
    {341025, "中级附魔石宝箱", "宝箱", "item_baoxiang3", 5, {}, 82403, {{"中级附魔石", 5}}, 200},
    {341026, "高级附魔石宝箱", "宝箱", "item_baoxiang3", 6, {}, 82404, {{"高级附魔石", 5}}, 300},
    {341027, "附魔石随机宝箱", "初级", "item_baoxiang3", 4, {}, 82405, {{"初级附魔石"}}},
    {341028, "附魔石随机宝箱", "中级", "item_baoxiang3", 5, {}, 82406, {{"中级附魔石"}, {"初级附魔石"}}},
    {341029, "附魔石随机宝箱", "高级", "item_baoxiang3", 6, {}, 82407, {{"高级附魔石"}, {"中级附魔石"}, {"初级附魔石"}}},
};

constexpr FestivalDrop drop_packs[] = {
    // id    name            bln             icon          quality  drop   promise
    {341050, "烟花礼包",     "高级",         "item_lihe6", 6, {},   82542,
     {{"加护灵石", 10}, {"高级宠物石", 10}, {"升腾圣剂", 10}},
     {.drawn = Drawn::listed_lines, .first_line = "随机宠物碎片*1（魔眼蛛、不死者、蛛魔皇、麒异兽、新月猫）",
      .itemcaty = "libao", .price = 0}},
    {341051, "圣诞礼包",     "高级",         "item_lihe7", 6, glow, 82285, holiday_gift, {.window = "12月22日-12月26日"}},
    {341052, "元旦礼包",     "高级",         "item_lihe7", 6, glow, 82285, holiday_gift, {.window = "12月30日-1月3日"}},
    {341185, "天女散花礼包", "天女散花礼包", "item_lihe5", 4, {},   82593,
     {{"升星石", 5}, {"圣羽", 5}, {"琥珀", 20}, {"怒魂", 20}, {"魔眼", 20}, {"藏宝图", 8}, {"进阶精华", 3}, {"一级符文宝箱", 1}},
     {.drawn = Drawn::one_in_shades}},
};

// The ranks of a skill pack build on each other: 341222 holds the skill items for two levels, and
// 341221 the same two and a third. fixed_text counts the entries to name the level, so anything
// else added to such a row would raise the level it claims.
constexpr FestivalPack fixed_packs[] = {
    // id    name            bln             icon               quality  contents
    {341053, "情人节礼包",   "情人节礼包",   "item_lihe7",      6, glow, holiday_gift, {.grant = Grant::claimed, .window = "2月9日-2月14日"}},
    {341054, "新年礼包",     "新年礼包",     "item_lihe7",      6, glow, holiday_gift, {.grant = Grant::claimed, .window = "2月15日-2月21日"}},
    {341068, "缤纷材料宝箱", "世界等级",     "item_baoxiang3",  5, {},
     {{36, 2}, {300200, 1}, {323001, 2}, {86, 2}, {323000, 2}, {5, 2}, {80, 2}, {776, 1}}},
    {341069, "尊享材料宝箱", "世界等级",     "item_baoxiang3",  5, glow,
     {{37, 2}, {300003, 5}, {300006, 5}, {54, 10}, {320001, 50}, {53, 2}, {81, 5}, {46, 5}}},
    {341216, "幻境礼包",     "三级",         "item_baoxiang3",  6, {},   {{2240101, 1}, {2240102, 1}, {2240103, 1}},
     {.shade = 1}},
    {341217, "幻境礼包",     "二级",         "item_baoxiang3",  6, {},   {{2240101, 1}, {2240102, 1}}, {.shade = 1}},
    {341221, "三级灭世礼包", "三级",         "item_baoxiang3",  6, {},   {{1240101, 1}, {1240102, 1}, {1240103, 1}},
     {.grant = Grant::skill_levels, .shade = 2}},
    {341222, "二级灭世礼包", "二级",         "item_baoxiang3",  6, {},   {{1240101, 1}, {1240102, 1}},
     {.grant = Grant::skill_levels, .shade = 2}},
    {341224, "战神礼包",     "战神礼包",     "item_baoxiang3",  6, {},
     {{30001, 4}, {42, 4}, {36, 1}, {11200, 4}, {5, 1}, {50, 4}}, {.grant = Grant::pick_one}},
    {341225, "战神豪华礼包", "战神豪华礼包", "item_baoxiang3",  6, {},
     {{300500, 10}, {15125, 1}, {300600, 10}, {776, 2}, {36, 20}, {15, 1}}, {.grant = Grant::pick_one}},
};

// Wedding gifts, handed on and not used.
constexpr FestivalPack wedding_gifts[] = {
    // id    name            bln             icon               quality  contents, own
    {341194, "妖姬礼包",     "妖姬礼包",     "item_bluerose",   5, {},   {{341181, 3344}},
     {.grant = Grant::flowers, .shade = 6}},
    {341195, "妖姬礼箱",     "妖姬礼箱",     "item_lihe5",      6, {},   {{341181, 9999}},
     {.grant = Grant::flowers, .shade = 6}},
    {341196, "玫瑰礼包",     "玫瑰礼包",     "item_rose",       5, {},   {{341182, 520}},
     {.grant = Grant::flowers, .shade = 6}},
    {341197, "玫瑰礼箱",     "玫瑰礼箱",     "item_lihe6",      6, {},   {{341182, 1314}},
     {.grant = Grant::flowers, .shade = 6}},
    {341198, "龙凤币礼包",   "龙凤币",       "item_huobi_lfb",  6, {},   {{310006, 20}}, {.shade = 6}},
};

// Their lists stand in green, and near-green after the first entry.
constexpr Pack wedding_packs[] = {
    // id    name            bln             icon               quality  contents
    {341202, "齐心拒敌",     "齐心拒敌",     "item_baoxiang4",  6, {},   {{12001, 1}, {500001, 1}, {341182, 1, "凯丝特玫瑰"}}},
    {341203, "龙凤双心",     "龙凤双心",     "item_baoxiang4",  6, {},   {{12003, 1}, {500001, 1}, {341182, 1, "凯丝特玫瑰"}}},
    {341204, "双玉合璧",     "双玉合璧",     "item_baoxiang4",  6, {},   {{12006, 1}, {500001, 1}, {341182, 1, "凯丝特玫瑰"}}},
    {341205, "宠物材料宝箱", "宠物材料",     "item_baoxiang2",  5, {},   {{300002, 5}, {300005, 5}, {300100, 2}}},
    {341206, "怒翼材料宝箱", "怒翼材料",     "item_baoxiang2",  5, {},   {{86, 10}, {300200, 2}}},
    {341207, "坐骑材料宝箱", "坐骑材料",     "item_baoxiang2",  5, {},   {{300007, 5}, {310001, 30}}},
    {341212, "神戒天赋盒",   "神戒天赋盒",   "ring_sui_a_1",    6, {},   {{500001, 1}, {30001, 10}}},
};

constexpr PaidPack paid_packs[] = {
    // id    name            bln             icon               quality  contents, lead, diamonds, price
    {341210, "龙凤培养礼包", "龙凤培养",     "item_hlg.libao2", 6, {},   {{23, 10}, {86, 30}, {300003, 10}}, "使用后可获得", 80,  8000},
    {341211, "龙凤材料礼包", "龙凤材料",     "item_baoxiang4",  6, {},   {{300600, 5}, {305000, 5}, {61, 5}}, "使用可可获得", 100, 10000},
};

// The description of 341201 names one of its options twice.
constexpr FestivalBox choice_boxes[] = {
    // id    name            bln          icon               quality  contents
    {341055, "熙雅光明包",   "高级",      "item_lihe9",      6, glow,
     {{37, 3, {}, unlisted}, {776, 1}, {300003, 5}, {300006, 5}, {341012, 1}, {400101, 10}}},
    {341057, "灰影之尊包",   "高级",      "item_lihe10",     6, glow, {{62, 2}, {63, 1}, {73, 50}, {11500, 1}, {301500, 5}}},
    {341199, "普通贺礼宝箱", "普通贺礼",  "item_baoxiang3",  5, {},
     {{86, 5}, {323001, 5}, {300200, 1}, {323000, 5}, {776, 1, "1级宝石宝箱"}, {80, 2}, {36, 2}, {5, 2}}},
    {341200, "高级贺礼宝箱", "高级贺礼",  "item_baoxiang3",  5, glow,
     {{320001, 200}, {300006, 12}, {300003, 12}, {81, 12}, {54, 25}, {53, 8}, {46, 5}, {37, 5}},
      {.choice = Choice::shuffled_shades}},
    {341201, "宴会惊喜",     "宴会惊喜",  "item_baoxiang4",  6, {},
     {{300300, 5}, {300600, 5}, {301000, 5}, {303000, 5}, {300300, 5}, {61, 5}, {776, 2}}, {.choice = Choice::any_one}},
    {341213, "宴会美味",     "宴会美味",  "item_baoxiang3",  5, {},
     {{86, 1}, {323001, 1}, {300200, 1}, {323000, 1}, {80, 1}, {36, 1}, {5, 1}}},
    {341214, "丰收感恩宝箱", "丰收宝箱",  "item_baoxiang3",  5, {},
     {{5, 2}, {36, 10}, {61, 10}, {300007, 10}, {300200, 5}, {300300, 5}, {300600, 5}, {341012, 1}}},
    {341215, "黄金感恩宝箱", "黄金宝箱 ", "item_baoxiang3",  6, {},
     {{38, 3}, {53, 3}, {15125, 2}, {301100, 5}, {303000, 5}, {305000, 3}, {320001, 300}, {320006, 8}}},
    {341218, "神坛纷争宝箱", "神坛纷争",  "item_lihe1",      5, {},   common_materials},
    {341219, "神坛传说宝箱", "神坛传说",  "item_hlg.libao2", 5, glow, rare_materials, {.choice = Choice::shuffled_shades}},
};

// `drop` decides how the chest opens: a table number sends it to that drop table, an empty one to
// a roll over hatching_letters. `letters` is display text and has to be kept in step with what the
// chest really yields.
struct LetterChest { int id; Literal name; ValueView drop; Literal letters; };
constexpr LetterChest letter_chests[] = {
    // id    name        drop   letters
    {343208, "热血宝箱", 82495, "热、血、再、燃"},
    {343213, "双十宝箱", 82590, "双、十、狂、欢"},
    {343214, "孵蛋宝箱", {},    "龙、巢、孵、蛋"},
};

// clang-format on

constexpr Roll hatching_letters = {{341020, 341021, 341022, 341023}};

// Sets the model and the price of 100 on the family before in_run places the id, so add functions
// that need another model or price pass their own with the item. Called anew for each id, since
// the run depends on it.
Catalogue numbered(const Catalogue& page, int id) {
    return in_run(page.family({.modelid = material_model, .price = 100}), id);
}

// Two wordings for one table. 341024 lists its promise with the count of 5 and adds a line with
// 100 points; 341029, with no points, names its three stones after 若干, which stands in place of a
// count.
std::string enchant_stone_text(const EnchantStoneChest& chest) {
    if (chest.tycoon_points) {
        return concat(green("开启可获得" + listed(chest.promise)), " 。\n购买可获得", chest.tycoon_points,
                      "大亨积分。");
    }
    const auto name = [](const Good& good) { return goods_name(good.id); };
    return green("开启可获得若干" + joined(chest.promise, "、", name)) + " 。";
}

// No default label, so a compiler that checks switches can point out a new enumerator not handled
// here. `claimed` breaks out to the return at the end, which also gives the function a result on
// each path.
std::string drop_text(const FestivalDrop& pack) {
    switch (pack.own.drawn) {
        case Drawn::listed_lines:
            // Two joins, because the lead keeps the plain colour while the inner lines share one
            // green span. For 341050 that makes the lead and four green lines: the random pet
            // fragment, then three goods.
            return lines({"使用后可获得", green(lines({pack.own.first_line, listed(pack.promise, "\n")}))});
        case Drawn::one_in_shades:
            // One shade number for each of the eight goods of 341185, in their order; a change to
            // the length of that promise calls for a change here.
            return concat("使用后可从", in_shades(pack.promise, {1, 2, 3, 4, 5, 6, 7, 8}), "中随机获得一项。");
        case Drawn::claimed: break;
    }
    // Words holiday_gift itself and not `pack.promise`. A claimed row therefore has to promise
    // holiday_gift too, as 341051 and 341052 do, or its text would speak of other goods.
    return holiday_claim(holiday_gift, pack.own.window);
}

Item drop_rest(const FestivalDrop& pack) {
    return {.desc = purpose(drop_text(pack)), .itemcaty = pack.own.itemcaty, .price = pack.own.price};
}

std::string fixed_text(const FestivalPack& pack) {
    const GoodsView all = pack.contents;
    const std::string colour = green_shade(pack.own.shade);
    switch (pack.own.grant) {
        // Reads the first entry alone, so a flower pack holds one kind of flower: 341196 becomes
        // 520朵 and the name of 341182. A second entry would go unnamed.
        case Grant::flowers: return "使用后可获得" + span(colour, concat(all[0].num, "朵", goods_name(all[0].id)));
        case Grant::claimed: return holiday_claim(holiday_gift, pack.own.window);
        case Grant::skill_levels:
            // The level is the number of entries, three for 341221 and two for 341222, which holds
            // as long as a pack carries one item for each level from the first up.
            return concat(opening_gives(all, "。", colour), "\n可将雷霆飞翼的“灭世”技能提升至", all.size(), "级。");
        case Grant::pick_one: return pick_one(each_green(all, "/"));  // although all six are granted
        case Grant::opened: break;
    }
    return opening_gives(all, "。", colour);
}

// Differs from the other fixed packs of this file in passing its own `.param`: panduan2 has to go
// in beside the contents, so granting is called here with both. opened_for is applied to the
// series first, so that the pack is added to the catalogue it returns.
void add_paid_pack(const Catalogue& series, const PaidPack& pack) {
    add_fixed_pack(opened_for(series, pack.diamonds), pack,
                   {.desc = purpose(lines({concat(pack.lead, green(listed(pack.contents))),
                                           concat("开启礼包消耗", pack.diamonds, "钻石"),
                                           concat("活动结束后会对", pack.name, "回收")})),
                    .itemcaty = "libao",
                    .modelid = bundle_model,
                    .price = pack.price,
                    .param = granting(pack.contents, {{"panduan2", true}})});
}

// Shares fixed_text with the usable packs, so a gift still tells what it would open into, but is
// added with `usable` false and a price of 0 in place of the family's 100.
void add_wedding_gift(const Catalogue& series, const FestivalPack& pack) {
    add_fixed_pack(
        series, pack,
        {.desc = purpose(fixed_text(pack)), .itemcaty = "libao", .modelid = stone_model, .price = 0, .usable = false});
}

void add_wedding_pack(const Catalogue& series, const Pack& pack) {
    // The numbers in in_shades go by position: 0 for the first entry, 1 for the next two. No row
    // of wedding_packs has more than three entries, and the pairs of 341206 and 341212 leave the
    // last number over.
    add_fixed_pack(series, pack,
                   {.desc = purpose("开启礼包可获得" + in_shades(pack.contents, {0, 1, 1})),
                    .itemcaty = "libao",
                    .modelid = pack_model,
                    .price = 0});
}

std::string choice_text(const FestivalBox& box) {
    switch (box.own.choice) {
        case Choice::any_one: return concat("使用后可从", each_green(box.contents), "中任选一个。");
        case Choice::shuffled_shades: return pick_one(in_shades(box.contents, shuffled_shades));
        case Choice::rising_shades: break;
    }
    return pick_one(in_shades(box.contents, rising_shades));
}

// `drop` is tested twice and both tests must agree, for usedf says how `param` is to be read.
// 343208 gets adddj with a record of drop 82495; 343214 has no table and gets addgqdl with a roll
// over the ids 341020 to 341023.
void add_letter_chest(const Catalogue& page, const LetterChest& chest) {
    in_run(page, chest.id)
        .add({.id = chest.id,
              .name = chest.name,
              .bln = "宝箱",
              .desc = purpose(lines({green(concat("开启宝箱可获得丰厚道具，并随机获得", chest.letters, "中的一个字。")),
                                     concat(source_heading, "主线、野外 。")})),
              .itemcaty = "libao",
              .path = "item_baoxiang2",
              .modelid = pack_model,
              .quality = 6,
              .quality2 = glow,
              .usedf = chest.drop ? Literal("adddj") : Literal("addgqdl"),
              .param = chest.drop ? record({{"drop", chest.drop}}) : rolls_param({hatching_letters})});
}

}  // namespace

// Walks the ids and asks every table about each, so items are added in id order although
// neighbours lie in different tables: 341052 comes from drop_packs, 341053 from fixed_packs,
// 341055 from choice_boxes. No id stands in two tables, and one that is in none, such as 341056,
// adds nothing.
void add_festival_packs(const Catalogue& page, IdRange ids) {
    for (int id = ids.first; id <= ids.last; ++id) {
        const Catalogue series = numbered(page, id);
        for (const EnchantStoneChest& chest : rows_in<enchant_stone_chests>({id})) {
            add_drop_pack(series, chest, {.desc = purpose(enchant_stone_text(chest)), .modelid = stone_model});
        }
        for (const FestivalDrop& pack : rows_in<drop_packs>({id})) add_drop_pack(series, pack, drop_rest(pack));
        for (const FestivalPack& pack : rows_in<fixed_packs>({id})) {
            add_fixed_pack(series, pack, {.desc = purpose(fixed_text(pack))});
        }
        for (const FestivalPack& pack : rows_in<wedding_gifts>({id})) add_wedding_gift(series, pack);
        for (const Pack& pack : rows_in<wedding_packs>({id})) add_wedding_pack(series, pack);
        for (const PaidPack& pack : rows_in<paid_packs>({id})) add_paid_pack(series, pack);
        for (const FestivalBox& box : rows_in<choice_boxes>({id}))
            add_choice_box(series, box, {.desc = purpose(choice_text(box))});
        // Gets the page and not the series: add_letter_chest calls in_run itself, and through the
        // series it would also meet the family price of 100.
        for (const LetterChest& chest : rows_in<letter_chests>({id})) add_letter_chest(page, chest);
    }
}

}  // namespace sablecrest
