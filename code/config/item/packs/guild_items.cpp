// The guild's items: two rewards for the whole guild, the territory's instances, and its power sources.
#include "code/config/item/packs/pack.h"

namespace sablecrest {
namespace {

// Provisional: the wording of the descriptions of 68, 69 and the power sources.
constexpr int strong_choice_chest = 68;
constexpr int guild_aid = 69;

// clang-format off
struct Instance { int id; Literal name; Literal text; };
// The hundreds digit of an id also picks the icon in `instance_item`, so the ids of new rows must
// go on in steps of 100.
constexpr Instance instances[] = {
    {5000101, "守护水晶", "守护水晶"},
    {5000201, "恶魔副本", "清理怪物"},
    {5000301, "深渊副本", "清理怪物"},
    {5000401, "宝箱副本", "宝箱"},
};

// A source's fragment has the id below it. `power` is in ten thousands.
struct Fragment { Literal icon; int quality; int sort; ValueView per_source; };
// `whereget` and `fragment.per_source` may both be left empty. Without `per_source` the fragment's
// description is its name alone.
struct PowerSource { int id; Literal name; Literal icon; int quality; int power; Cells whereget; Fragment fragment; };
// The id just below each source must stay free, since its fragment takes it: 5001101 is a source
// and 5001100 its fragment.
constexpr PowerSource power_sources[] = {
    // id     name        icon             quality  power whereget  fragment's icon       quality  sort   count
    {5001101, "混沌之源", "item_club_hundun",    6, 1000, {13}, {"item_baoshi_mofa_suipian",      5, 20400, 50}},
    {5001201, "黑暗之源", "item_club_heian",     4,    1, {},   {"item_baoshi_wugong_suipian",    4,    99, {}}},
    {5001301, "光明之源", "item_club_guangming", 5,   50, {13}, {"item_baoshi_shengming_suipian", 4, 20500, 20}},
};
// clang-format on

Value choice(Literal icon, Literal name, Literal desc) {
    return record({{"icon", icon}, {"name", __(name)}, {"desc", __(desc)}});
}

Value mail(Literal title, Literal content) {
    return record({{"title", __(title)}, {"content", __(content)}});
}

// The raised member limit is written twice, in the description and in the text of `item1`, so the
// two must change together.
Item strong_choice_item() {
    constexpr Literal chest_for_all = "全体公会成员获得1份公会高级宝箱";
    // Item ids and the names of currencies stand side by side as keys of one map, each with its
    // count.
    const Value rewards = count_map(
        {{200015, 3}, {300100, 50}, {36, 50}, {37, 30}, {38, 10}, {46, 20}, {"clubcoin", 10'000}, {"coin", 1'000'000}});
    return {.id = strong_choice_chest,
            .name = "强者抉择宝箱",
            .bln = "宝箱",
            .desc = purpose(concat("使用后可选择：公会人数上限加一（最多60人），或", chest_for_all, "。")),
            .path = "item_baoxiang4",
            .modelid = pack_model,
            .sort = 98,
            .usedf = "qzjz",
            .param = record({{"item1", choice("item_gqbaoxiang", "强者抉择宝箱1", "公会人数上限加一")},
                             {"item2", choice("item_heiantz_hamh", "强者抉择宝箱2", chest_for_all)},
                             {"mail", mail("强者的抉择", chest_for_all)},
                             {"ghjl", rewards}})};
}

// The counts stand in `ghzl_1` and `ghzl_2`, apart from the words. The 30 chests are written both
// in the text of `item2` and in `ghzl_2`, so a change to one needs the other, while the texts call
// the 10,000 coins only a large amount.
Item guild_aid_item() {
    return {.id = guild_aid,
            .name = "公会助力",
            .bln = "公会助力",
            .desc = purpose(green("使用后可选择：全体公会成员获得大量公会币，或大量3级公会宝箱。")),
            .path = "item_shangcheng_tqlb",
            .modelid = material_model,
            .sort = 97,
            .usedf = "ghjz",
            .param = record({{"item1", choice("item_hlg.libao2", "公会助力礼包1", "大量公会币")},
                             {"item2", choice("item_hlg.libao1", "公会助力礼包2", "全体公会成员获得30份公会高级宝箱")},
                             {"mail", mail("公会助力", "公会助力奖励内容")},
                             {"ghzl_1", count_map({{"clubcoin", 10'000}})},
                             {"ghzl_2", count_map({{341017, 30}})}})};
}

// The icon's number is the hundreds digit of the id: 5000301 / 100 is 50003, and % 10 leaves 3, so
// the path is hd_mumday_map_3. A tenth instance at 5001001 would get 0.
Item instance_item(const Instance& instance) {
    return {.id = instance.id,
            .name = instance.name,
            .bln = instance.name,
            .desc = purpose(instance.text),
            .itemcaty = "clubareafb",
            .path = concat("hd_mumday_map_", instance.id / 100 % 10),
            .quality = 3,
            .lv = 6,
            .sort = 99};
}

// `power` is written straight before the W, so the 50 of 5001301 reads 战力+50W, which is 500,000.
Item source_item(const PowerSource& source) {
    return {.id = source.id,
            .name = source.name,
            .bln = source.name,
            .desc = purpose(concat("可在公会领地的力量之源中使用，战力+", source.power, "W。")),
            .path = source.icon,
            .quality = source.quality,
            .sort = 20400,
            .whereget = list(source.whereget)};
}

// Builds the fragment from its source's row. For 5001101 this gives item 5001100, named 混沌之源碎片,
// with a text saying that 50 make a whole 混沌之源. `bln` keeps the source's name, without 碎片.
Item fragment_of(const PowerSource& source) {
    const Fragment& fragment = source.fragment;
    const std::string name = concat(source.name, "碎片");
    return {.id = source.id - 1,
            .name = name,
            .bln = source.name,
            .desc = purpose(fragment.per_source
                                ? concat(fragment.per_source, "个碎片可在合成界面合成完整的", source.name, "。")
                                : name),
            .caty = "suipian",
            .path = fragment.icon,
            .quality = fragment.quality,
            .sort = fragment.sort};
}

}  // namespace

void add_guild_items(const Catalogue& page, IdRange ids) {
    const Catalogue rewards = page.family({.quality = 7, .quality2 = glow, .lv = 2});
    if (ids.has(strong_choice_chest)) rewards.add(strong_choice_item());
    if (ids.has(guild_aid)) rewards.add(guild_aid_item());

    const Catalogue territory =
        page.family({.modelid = book_model, .quality2 = glow, .price = 1000, .usable = false, .usedf = "{turn}"});
    for (const Instance& instance : rows_in<instances>(ids)) territory.add(instance_item(instance));
    // Builds on `territory`, so sources and fragments share its model, price and `usedf`, with a
    // category and a level on top.
    const Catalogue power = territory.family({.itemcaty = "clubpower", .lv = 1});
    for (const PowerSource& source : rows_in<power_sources>(ids)) power.add(source_item(source));
    // A second pass puts the fragments after all the sources. They have no rows of their own, so
    // `ids` is matched with the id of the source.
    for (const PowerSource& source : rows_in<power_sources>(ids)) power.add(fragment_of(source));
}

}  // namespace sablecrest
