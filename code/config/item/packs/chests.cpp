// The chests that stand outside the long runs of packs: rewards of dungeons, bounties and hunts, and gambles for gold.
// Provisional: the wording of 64, 344000, 344001, 14022, 310005, 306800 to 307102, 630001 to 630004, the bounty chests
// and the territory instances; the pets of 630004, the rare option of 307101 and 307102, the name 升腾药剂 in 307000,
// the fragment chests 344006 to 344008, and the near-greens of 14022 and 630001 to 630004.
#include <algorithm>

#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

// How a drop chest's description says what it may give.
enum class Yield {
    told,             // `text` as it stands
    opened,           // 开启可获得<`text` in green>。
    at_random,        // 使用可随机获得：<`text` in its shade>
    one_of_counted,   // 使用可随机获得：<`amounts` with their counts, in its shade>中的一项。
    a_pet_fragment,   // 使用可随机获得：<`text` in its shade>中一种宠物的<碎片*1>。
    a_wing_fragment,  // 使用可获得：<each of `certain` in green>`and_also`<a flying-wing fragment>。
    used_at_random,   // 使用后随机获得<`text` in green>
};

// The inner braces of a row fill the `DropPack` base, and the values after them fill the members
// below in order. Designators in `own` must keep the order of declaration, or the row does not
// compile.
struct DropChest : DropPack {
    Literal itemcaty;
    int modelid;
    Apart apart;  // where it sorts apart from the run over its id
    ValueView source = {};
    // Which members count depends on `yield`: `amounts` is read for `one_of_counted`, `certain`
    // and `and_also` for `a_wing_fragment`, and `text` for the others. A member that the chosen
    // yield does not read is silently ignored. A row that names no yield, such as 344004, gets the
    // wording of `at_random`.
    struct Own {
        Yield yield = Yield::at_random;
        Literal text = "";
        Amounts amounts = {};
        Goods certain = {};
        Literal and_also = "";
        int shade = 0;  // as `green_shade`
        ValueView stack = {};
        ValueView uselimitlv = {};
    } own = {};
};

// clang-format off
constexpr DropChest drop_chests[] = {
    // id     name            bln             icon                      quality  drop    itemcaty model           sort, lv  source
    {{64,     "地暮之盒",     "宝箱",         "item_heiantz_hamh",      6, {},   81051}, "daoju", book_model,     {99, 1},  927,
     {.yield = Yield::told, .text = "蕴藏着远古力量的盒子，似乎能源源不断地取出涅魔符和诅咒石。"}},
    {{14022,  "结拜好运宝箱", "结拜",         "item_baoxiang3",         5, {},   82604}, "daoju", material_model, {},       {},
     {.yield = Yield::one_of_counted,
      .amounts = {{"怒魂", 200}, {"聚灵点", 300}, {"一级符文宝箱", 2}, {"幻域凭证", 1}, {"情谊币", 150}}, .shade = 7}},
    {{344000, "怒翼碎片宝箱", "怒翼",         "item_baoxiang2",         6, glow, 81021}, "libao", pack_model,     {},       926,
     {.yield = Yield::opened, .text = "高品质怒翼碎片"}},
    {{344001, "宠物碎片宝箱", "宠物",         "item_baoxiang2",         6, glow, 81022}, "libao", pack_model,     {},       926,
     {.yield = Yield::opened, .text = "高品质宠物碎片"}},
    {{344004, "普通赏金宝箱", "宠物",         "item_baoxiang3",         5, glow, 82256}, "libao", pack_model,     {},       {},
     {.text = "蓝色或紫色宠物碎片*3", .uselimitlv = 5}},
    {{344005, "至尊赏金宝箱", "宠物",         "item_baoxiang3",         6, glow, 82257}, "libao", pack_model,     {},       {},
     {.text = "橙色宠物碎片*5", .uselimitlv = 5}},
    {{344006, "坐骑碎片宝箱", "坐骑",         "item_baoxiang2",         6, glow, 82408}, "libao", pack_model,     {},       926,
     {.yield = Yield::used_at_random, .text = "橙色坐骑碎片或紫色坐骑碎片"}},
    {{344007, "怒翼碎片宝箱", "怒翼",         "item_baoxiang2",         6, glow, 82410}, "libao", pack_model,     {},       926,
     {.text = "九段怒翼碎片"}},
    {{344008, "宠物碎片宝箱", "宠物",         "item_baoxiang2",         6, glow, 82409}, "libao", pack_model,     {},       926,
     {.text = "橙色宠物碎片"}},
    {{344009, "飞翼碎片宝箱", "飞翼",         "item_baoxiang2",         6, glow, 82558}, "libao", pack_model,     {},       926,
     {.yield = Yield::a_wing_fragment, .certain = {{"金线", 10}}, .and_also = "，并可获得"}},
    {{364350, "陨落宝箱",     "陨落宝箱",     "item_baoxiang5",         4, {},   82579}, "libao", bundle_model,   {},       {},
     {.yield = Yield::a_wing_fragment, .certain = {{"金线", 10}, {"怒魂", 20}}, .and_also = "，并可随机获得"}},
    {{630001, "原力觉醒礼盒", "原力觉醒礼盒", "item_libao_juexing",     5, glow, 82600}, "libao", bundle_model,   {},       {},
     {.text = "任意等级的宠物觉醒原力*1", .shade = 5, .stack = 999}},
    {{630002, "宠物石礼盒",   "宠物石礼盒",   "item_libao_chongwushi",  5, {},   82601}, "libao", bundle_model,   {},       {},
     {.text = "初级、中级或高级宠物石*1", .shade = 5, .stack = 999}},
    {{630003, "神炼石礼盒",   "神炼石礼盒",   "item_libao_shenlianshi", 5, {},   82602}, "libao", bundle_model,   {},       {},
     {.text = "初级、中级或高级神炼石*1", .shade = 5, .stack = 999}},
    {{630004, "迷魂宠物礼盒", "迷魂宠物礼盒", "item_baoxiang3",         5, glow, 82603}, "libao", bundle_model,   {},       {},
     {.yield = Yield::a_pet_fragment,
      .text = "碎空兽、雷刃豹、火焱鬼、捣蛋鬼、仙踪麋、麒异兽、梦精灵、蛛魔皇、不死者、魔眼蛛、新月猫、蛇祭司",
      .shade = 3, .stack = 999}},
};

// Of the underground palace and the snowfield. Among the options, `rare` stand in a yellow of their own.
struct ChoiceChest : Pack {
    struct Own {
        // Matched against the options by id, not by position, so reordering the contents does no
        // harm. It affects the colour in the description; the option itself must still stand in
        // the contents.
        Cells rare = {};
        ValueView itemcaty = {};
        // Applies where a row leaves `own` empty, as the three palace chests do. The two snowfield
        // packs set 0 instead.
        int price = 100;
    } own = {};
};
constexpr ChoiceChest choice_chests[] = {
    // id    name            bln         icon               quality  contents
    {306800, "地宫争锋宝箱", "跨服地宫", "item_baoxiang3",  4, glow,
     {{36, 2}, {42, 4}, {43, 2}, {80, 4}, {86, 8}, {30001, 10}, {300003, 4}, {320001, 8}},
     {}},
    {306900, "地宫王者宝箱", "跨服地宫", "item_baoxiang3",  5, glow,
     {{23, 6}, {37, 2}, {45, 2}, {81, 3}, {300006, 6}, {300500, 6}, {300600, 6}, {320004, 4}},
     {}},
    {307000, "地宫至尊宝箱", "跨服地宫", "item_baoxiang3",  6, glow,
     {{38, 1}, {46, 2}, {61, 5}, {300007, 6, "升腾药剂"}, {300300, 2}, {300900, 6}, {301000, 4}, {304000, 3}},
     {}},
    {307101, "雪地培养礼包", "雪地培养", "item_hlg.libao2", 6, {},
     {{86, 25}, {300003, 10}, {300006, 10}, {300007, 10}, {300900, 10}, {301001, 1}, {400101, 10}, {"coin", 500'000}},
     {.rare = {301001}, .itemcaty = "libao", .price = 0}},
    {307102, "雪地材料礼包", "雪地材料", "item_baoxiang4",  6, {},
     {{5, 1}, {36, 1}, {53, 1}, {80, 1}, {6000, 1}, {300300, 1}, {300500, 1}, {300600, 1}, {301000, 1}, {301100, 1}, {304000, 1}, {320005, 1}},
     {.rare = {320005}, .itemcaty = "libao", .price = 0}},
};

// Their descriptions state the range from the certain entries to all of them.
struct LuckyPack { int id; Literal name; Literal bln; Literal yield; Rolls rolls; };
// The text of the range is written by hand and must be changed together with the rolls. For 310003
// the certain entry gives 200,000, and the rest add three times 400,000 and 600,000, which makes
// 2,000,000. In 310004 the uneven last amount of 2,890,000 brings the sum to exactly 10,000,000.
constexpr LuckyPack coin_packs[] = {
    {310003, "碎碎念礼包", "碎碎念礼包", "20万~200万",
     {{{"coin"}, 200'000}, {{"coin"}, 400'000, 80'000}, {{"coin"}, 400'000, 60'000}, {{"coin"}, 400'000, 40'000},
      {{"coin"}, 600'000, 20'000}}},
    {310004, "胆大猫礼包", "胆大猫礼包", "1万~1000万",
     {{{"coin"}, 10'000}, {{"coin"}, 100'000, 90'000}, {{"coin"}, 1'000'000, 80'000}, {{"coin"}, 1'000'000, 70'000},
      {{"coin"}, 1'000'000, 60'000}, {{"coin"}, 1'000'000, 50'000}, {{"coin"}, 1'000'000, 40'000},
      {{"coin"}, 1'000'000, 30'000}, {{"coin"}, 1'000'000, 20'000}, {{"coin"}, 2'890'000, 10'000}}},
};

// One roll's list of ids, shared by the three rolls of 370008 so that they offer the same four
// pieces.
constexpr Cells first_armour = {16011, 16012, 16013, 16014};
// The counts in the text follow the same rule as for the coin packs. 370006 has 4 for certain and
// two chances of 1 more, hence 4~6; 370008 has two certain rolls and one by chance, hence 2~3.
constexpr LuckyPack material_chests[] = {
    {370006, "升腾圣剂宝箱", "升腾圣剂", "4~6个升腾圣剂",    {{{300007}, 4}, {{300007}, 1, 33'333}, {{300007}, 1, 66'666}}},
    {370008, "坐骑装甲宝箱", "坐骑装甲", "2~3个1星坐骑装甲", {{first_armour}, {first_armour}, {first_armour, 1, 50'000}}},
    {370009, "怒魂礼包",     "怒魂",     "10个怒魂",         {{{86}, 10}}},
};
// clang-format on

constexpr int coin_box = 310005;

// Leaves the sentence open after the coloured part, so that callers can append their own ending.
// The function can share its name with `Yield::at_random` because the enumerators are scoped.
std::string at_random(ValueView yield, std::string_view colour = colour::green) {
    return "使用可随机获得：" + span(colour, yield);
}

// The certain goods come first, then `and_also` as the link, then the flying-wing fragments joined
// by 或 as alternatives. The link brings its own comma, so a row must include it: 344009 and 364350
// both begin theirs with one.
std::string with_flying_wing_fragment(Goods certain, Literal and_also) {
    return concat("使用可获得：", each_green(certain), and_also, each_green(flying_wing_fragments, "或"), "。");
}

std::string drop_text(const DropChest& chest) {
    const DropChest::Own& own = chest.own;
    // The shade reaches `one_of_counted`, `a_pet_fragment` and `at_random`. The other yields use
    // plain green or keep the text as written, so setting a shade on their rows changes nothing.
    const std::string colour = green_shade(own.shade);
    switch (own.yield) {
        case Yield::told: return std::string(own.text);
        case Yield::opened: return concat("开启可获得", green(own.text), "。");
        case Yield::one_of_counted: return at_random(counted(own.amounts), colour) + "中的一项。";
        case Yield::a_pet_fragment:
            // The fragment takes the shade after the one of the pet names: 630004 has shade 3, so
            // its names use shade 3 and the fragment shade 4. Both numbers must be ones that
            // `green_shade` accepts.
            return at_random(own.text, colour) +
                   concat("中一种宠物的", span(green_shade(own.shade + 1), "碎片*1"), "。");
        case Yield::a_wing_fragment: return with_flying_wing_fragment(own.certain, own.and_also);
        case Yield::used_at_random: return "使用后随机获得" + green(own.text);
        // Leaves the switch for the shared return below. With no `default` label, a compiler that
        // checks switches can point out a new enumerator that was not handled; at run time it
        // would get this same wording.
        case Yield::at_random: break;
    }
    return at_random(own.text, colour);
}

void add_drop_chest(const Catalogue& page, const DropChest& chest) {
    // A sort other than 0 keeps the chest on the page itself instead of in the run for its id. Of
    // the rows above, 64 alone does so, with sort 99 and lv 1.
    add_drop_pack(chest.apart.sort ? page : in_run(page, chest.id), chest,
                  {.desc = purpose(drop_text(chest)),
                   .itemcaty = chest.itemcaty,
                   .modelid = chest.modelid,
                   .lv = chest.apart.lv,
                   .sort = chest.apart.sort,
                   .stack = chest.own.stack,
                   .uselimitlv = chest.own.uselimitlv,
                   .whereget = when(chest.source.is_number(), list({chest.source}))});
}

// The description is built from the same contents that are handed on with the chest, so an added
// option shows up in the text by itself. The slash stands between options, outside their colour
// spans.
void add_choice_chest(const Catalogue& page, const ChoiceChest& chest) {
    const std::string options = joined(chest.contents, "/", [&](const Good& option) {
        const bool rare = std::ranges::count(chest.own.rare, option.id) > 0;
        return span(rare ? Literal("#e2ff11") : colour::green, entry_text(option));
    });
    add_choice_box(in_run(page, chest.id), chest,
                   {.desc = purpose(pick_one(options)),
                    .itemcaty = chest.own.itemcaty,
                    .modelid = material_model,
                    .price = chest.own.price});
}

// Icon, quality and price must already be set on `series`, since they are not filled in here. The
// caller also supplies the finished text, because coin packs and material chests are worded
// differently while their rolls are passed on in the same way.
void add_lucky_pack(const Catalogue& series, const LuckyPack& pack, ValueView text) {
    in_run(series, pack.id)
        .add({.id = pack.id,
              .name = pack.name,
              .bln = pack.bln,
              .desc = purpose(text),
              .modelid = material_model,
              .usedf = "addgqdl",
              .param = rolls_param(pack.rolls)});
}

// Not a row in a table, as it is opened at a cost and gives a fixed sum. The two constants feed
// both the text and the values, so those agree; the resale sum of a million is spelled out in the
// text and must be changed by hand along with `price`.
void add_coin_box(const Catalogue& page) {
    constexpr int diamonds = 500;
    constexpr int coins = 20'000'000;
    opened_for(in_run(page, coin_box), diamonds)
        .add({.id = coin_box,
              .name = "金币箱子",
              .bln = "金币箱子",
              .desc =
                  purpose(green(concat("消耗", diamonds, "钻石开启可获得", coins, "金币，本身可出售获得百万金币。"))),
              .path = "item_baoxiang3",
              .modelid = material_model,
              .quality = 5,
              .price = 1'000'000,
              .usedf = "addp",
              .param = record({{"coin", coins}, {"panduan2", true}})});
}

}  // namespace

// Tables are taken one after another, so items are added by kind and not in order of id: the coin
// packs at 310003 come after the choice chests at 306800. The range is applied to every table,
// which lets one call serve a page that holds just some of them.
void add_chests(const Catalogue& page, IdRange ids) {
    for (const DropChest& chest : rows_in<drop_chests>(ids)) add_drop_chest(page, chest);
    for (const ChoiceChest& chest : rows_in<choice_chests>(ids)) add_choice_chest(page, chest);
    for (const LuckyPack& pack : rows_in<coin_packs>(ids)) {
        add_lucky_pack(page.family({.path = "item_huobi_jinbi", .quality = 5, .price = 2500}), pack,
                       green(concat("使用后可随机开出", pack.yield, "金币")));
    }
    // The box has no table for `rows_in` to filter, so its id is tested directly. Without the test
    // it would be added on every call, whatever the range.
    if (ids.has(coin_box)) add_coin_box(page);
    for (const LuckyPack& chest : rows_in<material_chests>(ids)) {
        // More than one roll is worded as random, a single roll as certain: 370006 has three and
        // gets 随机, 370009 has one and does not. A lone roll with a chance would therefore be
        // described as a sure gain.
        const Literal lead = chest.rolls.size() > 1 ? Literal("使用可随机获得") : Literal("使用可获得");
        add_lucky_pack(page.family({.path = "item_baoxiang3", .quality = 6, .quality2 = glow, .price = 100}), chest,
                       lines({lead, wide_span(colour::green, chest.yield), ""}));
    }
}

}  // namespace sablecrest
