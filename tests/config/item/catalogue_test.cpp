// The catalogue as a whole: the loader, and the figures of the full pages, which any wrong record upsets.
#include "code/config/item/catalogue.h"

#include <set>

#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using Text = std::string_view;

// What kind a record is of, for counting; nothing leaves the record out.
using KindOf = Value (*)(ValueView item);

// The text in what only labels a failure, and counts is the expected tally in table notation. As
// kind_of is a plain function pointer, a lambda given for it can capture nothing.
struct KindTally {
    Text what;
    KindOf kind_of;
    Text counts;
};

class ItemCatalogue : public ConfigTest {
protected:
    // The pages of 300 records each. The other pages hold only the records that other tables name, and have no figures.
    static Value full_pages() {
        // A repeated id would overwrite the earlier record here, so the 3600 expected of the
        // twelve pages further down also shows that no id stands on two of them.
        Value items = Value::table();
        for (const int number : {1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
            const Value page = item_page(number);
            EXPECT_EQ(page.count(), 300) << "page " << number;
            for (const auto& [id, item] : page.pairs()) items.set(id, item);
        }
        return items;
    }

    void expect_tallies(std::initializer_list<Sample> tallies) const { ConfigTest::expect_tallies(full, tallies); }

    void expect_kinds(std::initializer_list<KindTally> tallies) const {
        for (const auto& [what, kind_of, expected] : tallies) {
            // Each tally needs a fresh table, or the counts of one would run into the next. The
            // const is on the handle only: count_one still fills the table.
            const Value counts = Value::table();
            for (const Entry& entry : full.pairs()) count_one(counts, kind_of(entry.value));
            EXPECT_TRUE(holds(counts, expected)) << what;
        }
    }

    // Each test has a fixture of its own, so the pages are built anew before each test's body
    // runs.
    const Value full = full_pages();
};

bool has(Text text, Text piece) {
    return text.find(piece) != Text::npos;
}

// "drop spop": a table's keys in alphabetical order.
std::string keys_of(ValueView table) {
    // Keys are sorted as text, so 10 comes before 2, and the number 1 and the text '1' fall
    // together. An empty table gives an empty string, the [''] of the tallies.
    std::set<std::string> sorted;
    for (const Entry& entry : table.pairs()) sorted.insert(tostring(entry.key));
    std::string keys;
    for (const std::string& key : sorted) keys += keys.empty() ? key : " " + key;
    return keys;
}

// Gives nothing for a record with another action, so a tally made from it covers one action alone.
Value param_form(ValueView item, ValueView action) {
    return when(item["usedf"] == action, keys_of(item["param"]));
}

// With a whereget of {3, 5, 8}, a recom of {3, 5} gives "first", {5} gives "others" because place
// 1 holds 3, and {9} gives "unlisted".
Value recommended_part(ValueView item) {
    const Value all = item["whereget"];
    const Value recom = item["recom"];
    // An empty recom has to be settled first: the loop below would make no turn, leading would
    // stay true and the record would count as "first".
    if (recom.length() == 0) return all.length() == 0 ? "no sources" : "none";
    if (same_content(all, recom)) return "all";
    bool leading = true;
    for (const auto& [place, source] : recom.pairs()) {
        bool listed = false;
        for (const Value& other : all.items()) listed |= other == source;
        if (!listed) return "unlisted";
        leading &= all[place] == source;
    }
    return leading ? "first" : "others";
}

// "N至N名": the text with an N for each number.
std::string shape_of(Text text) {
    std::string shape;
    for (const char letter : text) {
        const bool in_number = shape.ends_with('N');
        // A dot belongs to a number only when one is being read: 1.5级 becomes N级, while Lv.5 keeps
        // its dot and becomes Lv.N.
        const bool numeric = has("0123456789", {&letter, 1}) || (in_number && letter == '.');
        if (!numeric || !in_number) shape += numeric ? 'N' : letter;
    }
    return shape;
}

// The tests run from strict to loose and the first that fits names the kind, so a caption that has
// one of the shapes and also equals the item's name counts under the shape.
Value caption_form(ValueView item) {
    const std::string shape = shape_of(item["bln"].text());
    for (const Text whole :
         {"", "Lv.N", "N级", "N折折扣券", "N天", "N阶", "N至N名", "N点", "N钻", "N黑钻", "N万金", "碎片", "永久"}) {
        if (shape == whole) return whole;
    }
    for (const Text part : {"(Lv.N)", "(N级)", "N级（", "N星"}) {
        if (has(shape, part)) return part;
    }
    for (const Text rank : {"冠军", "亚军", "季军", "第四名", "第五名"}) {
        if (shape == rank) return "rank";
    }
    return item["bln"] == item["name"] ? "name" : "other";
}

Value level_in_caption(ValueView item) {
    const Text caption = item["bln"].text();
    if (!has(caption, "Lv.") && !has(caption, "级)")) return {};
    // Takes the first number in the caption: 攻击(Lv.12) leaves "12)", and stoi stops at the
    // bracket. A caption that gets this far must hold a digit, as substr throws when none is
    // found.
    const Text from_number = caption.substr(caption.find_first_of("0123456789"));
    return item["lv"] == std::stoi(std::string(from_number)) ? "lv" : "other";
}

// The shape only tells that a name opens with a number and 级. The number is then compared with 级
// attached, so that an lv of 1 does not pass for the start of 12级.
Value level_in_name(ValueView item) {
    const Text name = item["name"].text();
    if (!shape_of(name).starts_with("N级")) return {};
    return name.starts_with(concat(item["lv"], "级")) ? "lv" : "other";
}

// An empty description is counted under the item's caty, and the 104 of these equal the whole
// count of caty equip. A heading that is not followed as purpose() would write it counts as run
// on.
Value description_opening(ValueView item) {
    const Text desc = item["desc"].text();
    if (desc.empty()) return item["caty"];
    if (!desc.starts_with(purpose_heading)) return "free";
    return desc.starts_with(purpose("")) ? "heading" : "run_on_heading";
}

// Counts only the records where text and list disagree. Of the 721 records with a whereget, 672
// are named in the list alone, which leaves 49 named in both.
Value sources_named(ValueView item) {
    const bool in_text = has(item["desc"].text(), source_heading);
    const bool in_list = item["whereget"].length() > 0;
    return when(in_text != in_list, in_text ? "text" : "list");
}

// The running count of stores is read before the module runs, so that only its growth is compared.
// An id stored twice would raise the stores but not the count of records. The pages outside full
// hold the other 519 of the 4119.
TEST_F(ItemCatalogue, EveryRecordOfEveryPageIsStoredOnceUnderItsOwnId) {
    const std::int64_t before = Catalogue::stores();
    const region::Opened loading;
    run_module("code/config/cfg_item");
    const Value whole = cfg_item;
    EXPECT_EQ(Catalogue::stores() - before, whole.count());
    EXPECT_EQ(whole.count(), 4119);
    for (const auto& [id, item] : whole.pairs()) EXPECT_EQ(item["id"], id);
    EXPECT_EQ(full.count(), 3600);
}

// The family gives both records the id 7. Only the first sets quality2, which would still be there
// if the second store were merged into the record.
TEST_F(ItemCatalogue, ALaterStoreReplacesTheWholeRecord) {
    const region::Opened loading;
    cfg_item.publish(Value::table());
    const Catalogue page = Catalogue().family({.id = 7, .path = "icon", .quality = 1, .lv = 1});
    page.add({.name = "first", .quality2 = 7});
    page.add({.name = "second"});
    EXPECT_EQ(cfg_item[7]["name"], "second");
    EXPECT_FALSE(cfg_item[7].has("quality2"));
}

// The number follows from the distance to the run's first id: 97 at 13001 gives 97 + 9 = 106 at
// 13010, and a falling run gives 8 - 2 = 6 at 12003.
TEST_F(ItemCatalogue, ARecordTakesItsNumberFromTheRunOverItsId) {
    const region::Opened loading;
    cfg_item.publish(Value::table());
    const Catalogue page = Catalogue().family({.name = "x", .path = "icon", .quality = 1});
    struct Case {
        Item item;
        int lv;
    };
    // clang-format off
    const Case cases[] = {
        {{.id = 13010, .sort = 80},          106},  // from 97 at 13001
        {{.id = 12003, .sort = 10},            6},  // falling from 8 at 12001
        {{.id = 361005, .sort = 1},            1},  // all numbered 1
        {{.id = 341220},                     107},  // of no sort, it takes the number of the run of sort 78
        {{.id = 341220, .lv = 5},              5},  // unless it has one of its own
        {{.id = 13010, .lv = 3, .sort = 999},  3},  // as has one of another sort
    };
    // clang-format on
    for (const auto& [item, lv] : cases) {
        page.add(item);
        EXPECT_EQ(cfg_item[item.id]["lv"], lv) << item.id;
    }
    // A number from both sides is refused, and so is none from either: here an lv of 5 meets the
    // run of sort 80, while the two records below have no lv and find no run.
    EXPECT_EQ(error_of([&] { page.add({.id = 13010, .lv = 5, .sort = 80}); }),
              "item 13010 has an lv of its own in the run of sort 80 from 13001");
    EXPECT_EQ(error_of([&] { page.add({.id = 13010, .sort = 999}); }), "item 13010 lacks lv");
    EXPECT_EQ(error_of([&] { page.add({.id = 7}); }), "item 7 lacks lv");
}

// Within each sort that runs number, no two records of the whole catalogue share a number.
TEST_F(ItemCatalogue, EachRunningNumberStandsOnceInItsSort) {
    const std::set<std::int64_t> sorts = {10, 30, 60, 69, 70, 76, 77, 78, 79, 80, 250, 300, 999, 3000};
    // Maps a sort and number, such as 80/106, to the id that holds them, so that a clash can name
    // both records.
    const Value owners = Value::table();
    int numbered = 0;
    for (const auto& [id, item] : cfg_item.get().pairs()) {
        if (!sorts.contains(item["sort"].integer())) continue;
        const Value number = concat(item["sort"], "/", item["lv"]);
        EXPECT_TRUE(owners[number].is_nothing()) << id << " and " << owners[number];
        owners.set(number, id);
        ++numbered;
    }
    // Shows that the loop did look at records; with none in these sorts it would find no clash.
    EXPECT_EQ(numbered, 1025);
}

// The counts of caty and of price each sum to 3600, so a record that changes its value upsets two
// of them. Those of quality2 sum to 2116, the records that have one.
TEST_F(ItemCatalogue, FieldsMeetTheirTallies) {
    expect_tallies({
        {"caty",
         "{cailiao = 3275, suipian = 119, equip = 104, ghsq = 69, shanghai = 12, fangyu = 11, teshu = 5,"
         " huifu = 4, bianshen = 1}"},
        {"itemcaty",
         "{diaowen = 1203, daoju = 899, libao = 655, flyjxbook = 234, baoshi = 122, shizhuang = 82,"
         " fuwen = 49, yinji = 48, chenghao = 48, horseequip = 48, duanzao = 40, cailiao = 32,"
         " jineng = 12, ['0'] = 8, weapon = 7, head = 7, shoulder = 7, coat = 7, trousers = 7, shoes = 7,"
         " ring = 7, necklace = 7, zhujuejinjie = 6, motashengji = 6, motajiagu = 6, motamohua = 6,"
         " qianghua = 6, clubpower = 6, zhujuehuashen = 5, fumo = 4, clubareafb = 4, shengxing = 3,"
         " xilian = 3, yanhua1 = 2, yanhua2 = 2, yanhua3 = 2, vipsign = 1, longjing = 1, tiezhen = 1}"},
        {"quality", "{[0] = 1, [1] = 21, [2] = 20, [3] = 214, [4] = 652, [5] = 1330, [6] = 1333, [7] = 29}"},
        {"quality2", "{[7] = 2104, [8] = 12}"},
        {"price",
         "{[0] = 2763, [30] = 32, [50] = 17, [100] = 290, [400] = 1, [500] = 22, [1000] = 286, [2000] = 27,"
         " [2500] = 5, [5000] = 12, [8000] = 1, [10000] = 143, [1000000] = 1}"},
        {"stack", "{[1] = 40, [999] = 153, [9999] = 3401, [99999] = 6}"},
    });
    // These check one field against another. The 17 and 12 of quality 7 in the two glowing rows
    // make up all 29 of that quality, and the counts without a model equal the whole counts of
    // those categories in caty.
    expect_kinds({
        {"qualities that glow 7", [](ValueView item) { return when(item["quality2"] == 7, item["quality"]); },
         "{[1] = 2, [3] = 71, [4] = 221, [5] = 794, [6] = 999, [7] = 17}"},
        {"qualities that glow 8", [](ValueView item) { return when(item["quality2"] == 8, item["quality"]); },
         "{[7] = 12}"},
        {"without a model", [](ValueView item) { return when(!item["modelid"], item["caty"]); },
         "{shanghai = 12, fangyu = 11, teshu = 5, huifu = 4, bianshen = 1}"},
        {"without an icon", [](ValueView item) { return when(item["path"] == "", item["itemcaty"]); },
         "{shizhuang = 82, chenghao = 1}"},
        {"recommended sources", recommended_part,
         "{['no sources'] = 2879, none = 17, all = 634, first = 54, others = 16}"},
    });
    EXPECT_EQ(tally(full, "sort").count(), 144);

    const Value sources = Value::table();
    for (const Entry& entry : full.pairs()) {
        for (const Value& source : entry.value["whereget"].items()) sources.set(source, 1);
    }
    // Both sides pass through keys_of, so only the members are compared, not their order or the
    // values beside them.
    EXPECT_EQ(keys_of(sources),
              keys_of(set_of({1,   3,   5,   8,   10,  11,  13,  14,  16,  17,  18,  20,  888, 902, 903, 904,
                              905, 908, 909, 912, 913, 914, 917, 919, 922, 923, 924, 925, 926, 927, 929, 930})));
}

// '{ }' and '{}' are different texts here, not tables, and are counted apart. The 106 records with
// a cost are the 3600 less the 3494 whose usecost is 0.
TEST_F(ItemCatalogue, UseRulesMeetTheirTallies) {
    expect_tallies({
        {"usedf",
         "{['{turn}'] = 2099, adddj = 451, [''] = 363, addgqdl = 279, ntoone = 173, shizhuang = 82, addp = 78,"
         " chenghao = 51, yanhua = 9, bianshen = 6, ppe = 5, vipacc = 1, ['{}'] = 1, qzjz = 1, ghjz = 1}"},
        {"usecost", "{[0] = 3494, [7] = 2, [11] = 5, [15] = 94, [80] = 1, [100] = 1, [198] = 1, [500] = 1, [588] = 1}"},
        {"usecosttype", "{[''] = 3276, ['{ }'] = 252, ['{}'] = 67, diamond = 5}"},
        {"uselimitlv",
         "{[5] = 5, [14] = 5, [25] = 5, [32] = 82, [50] = 16, [52] = 1, [55] = 1, [56] = 14, [60] = 12,"
         " [67] = 1, [85] = 1}"},
    });
    expect_kinds({
        {"not usable", [](ValueView item) { return when(!item["usable"], item["usedf"]); },
         "{['{turn}'] = 404, [''] = 337, adddj = 14, addgqdl = 13, ntoone = 3, yanhua = 3, ['{}'] = 1}"},
        {"with a cost", [](ValueView item) { return when(item["usecost"] != 0, item["usecosttype"]); },
         "{['{ }'] = 101, diamond = 5}"},
        {"gifts", [](ValueView item) { return when(item["itemcaty"] == "libao", item["usedf"]); },
         "{adddj = 371, addgqdl = 171, addp = 77, ntoone = 25, bianshen = 6, ppe = 5}"},
    });
}

// The forms of an action sum to its count under usedf, such as 353 + 92 + 6 = 451 for adddj, so a
// record that changes its action upsets both tests.
TEST_F(ItemCatalogue, ParametersMeetTheirTallies) {
    expect_kinds({
        {"{turn}", [](ValueView item) { return param_form(item, "{turn}"); },
         "{[''] = 588, ['attr caty wingid'] = 1098, ['attr caty'] = 121, ['1'] = 126, ['petid spop'] = 40, spop = 37,"
         " ['nuyilimit spop'] = 2, scenemodelid = 33, ['attr per quality star'] = 45, tt = 6, ['noclubbag sqid'] = 2,"
         " ['k v'] = 1}"},
        {"no action", [](ValueView item) { return param_form(item, ""); },
         "{[''] = 52, ['itemid times zhe'] = 119, ['itemid zhe'] = 10, sqid = 66, ['noclubbag sqid'] = 1,"
         " horseequipid = 48, ['equipid iseffect'] = 48, equipid = 8, ['k v'] = 11}"},
        {"adddj", [](ValueView item) { return param_form(item, "adddj"); },
         "{drop = 353, ['drop spop'] = 92, [''] = 6}"},
        {"addgqdl", [](ValueView item) { return param_form(item, "addgqdl"); },
         "{a = 265, ['a spop'] = 6, ['a panduan2'] = 4, ['a tt'] = 4}"},
        {"addp", [](ValueView item) { return param_form(item, "addp"); },
         "{coin = 15, ['coin panduan2'] = 1, diamond = 15, liquan = 13, rongyu = 10, energy = 3,"
         " ['energy panduan2'] = 5, fusion_coin = 6, shengwang = 5, exp = 5}"},
    });
    expect_tallies({
        {"param.spop.caty", "{pet = 94, wing = 72, bianshen = 11}"},
        {"param.day", "{[1] = 15, [3] = 15, [7] = 15, [30] = 15, [-1] = 22}"},
        {"param.scenemodelid", "{buff_xueping_1 = 22, buff_lvping_1 = 11}"},
        {"param.tt", "{divineweapon = 9, wabao2 = 1}"},
        {"param.1.u", "{db = 119, da = 6}"},
    });
}

// All counters share one table and are compared at once. The two ways of sorting the rolls agree
// on their number: 622 + 23 and 626 + 19 both make 645.
TEST_F(ItemCatalogue, RollsAndChoicesMeetTheirTallies) {
    const Value counts = Value::table();
    for (const auto& [id, item] : full.pairs()) {
        const Value param = item["param"];
        for (const Value& roll : param["a"].items()) {
            count_one(counts, roll["p"] == 100'000 ? "certain" : "by_chance");
            count_one(counts, roll["ids"].count() == 1 ? "one_id" : "several_ids");
            // Prizes keyed by a number are left out; those keyed by a text are counted under that
            // text.
            for (const Entry& prize : roll["ids"].pairs()) count_one(counts, when(prize.key.is_text(), prize.key));
        }
        if (item["usedf"] != "ntoone") continue;
        count_one(counts, when(param.count() == 3, "three_options"));
        for (const Entry& option : param.pairs()) count_one(counts, option.value == 1 ? "one_piece" : "more_pieces");
    }
    EXPECT_TRUE(holds(counts,
                      "{certain = 622, by_chance = 23, one_id = 626, several_ids = 19, coin = 62, diamond = 11,"
                      " three_options = 95, one_piece = 566, more_pieces = 112}"));
}

// The 1716 records with a turn.name and the 4 with an sbid make 1720, the same as 3600 less the
// 1880 whose turn is empty.
TEST_F(ItemCatalogue, TargetsMeetTheirTallies) {
    expect_tallies({
        {"turn.name",
         "{wing_diaowen = 1189, equip = 176, wing = 93, skill = 66, holy = 46, pet = 41, hecheng = 28,"
         " horse = 17, wonder_activity = 11, bianshen_main = 11, roleinfo = 6, lightbar = 4,"
         " divine_weapon_soul = 4, xxwb = 3, flywing = 3, shop_redstone = 2, darksuit = 2,"
         " shengdanheka = 2, yewai = 1, shopyongheng = 1, magicfield = 1, juling = 1, shop_shizhuang = 1,"
         " task_reward = 1, darkabyss = 1, jh_hunjie = 1, xyb = 1, equipshow = 1, bsbz = 1,"
         " divine_weapon_upgrade = 1}"},
        {"turn.sbid", "{[100] = 1, [150] = 1, [300] = 1, [400] = 1}"},
    });
    // The first lambda wraps its string in a Value, since one that returned a string would not
    // convert to KindOf. The last counts a tab1 only where it is a text.
    expect_kinds({
        {"keys", [](ValueView item) { return Value(keys_of(item["turn"])); },
         "{[''] = 1880, ['isscene name tab1'] = 1464, ['isscene name'] = 199, ['isscene name tab1 tab2'] = 40,"
         " ['feastname isfeast isscene name'] = 11, ['args isscene name'] = 1, ['isscene name power'] = 1,"
         " ['conduse sbid tishi'] = 4}"},
        {"actions", [](ValueView item) { return when(item["turn"].count() > 0, item["usedf"]); },
         "{['{turn}'] = 1703, [''] = 13, addgqdl = 4}"},
        // The one without an action is the dragon soul.
        {"not usable", [](ValueView item) { return when(!item["usable"] && item["turn"].has("name"), item["usedf"]); },
         "{['{turn}'] = 82, [''] = 1}"},
        {"named tabs", [](ValueView item) { return when(item["turn"]["tab1"].is_text(), item["turn"]["tab1"]); },
         "{xiangqian = 122, fuwen = 114, duanzao = 40, qianghua = 6, tuteng = 6, shengji = 6, jinjie = 6, fumo = 4,"
         " shengxing = 3, xilian = 1, cjhk = 1, sdhk = 1}"},
    });
}

// Captions of the forms Lv.N, (Lv.N) and (N级) are 75 + 1367 + 234 = 1676, just the number whose
// level is found to equal lv.
TEST_F(ItemCatalogue, TextsMeetTheirTallies) {
    expect_kinds({
        {"captions", caption_form,
         "{['(Lv.N)'] = 1367, other = 777, name = 274, ['(N级)'] = 234, ['N级'] = 150, ['N折折扣券'] = 129,"
         " ['N星'] = 123, rank = 86, ['Lv.N'] = 75, ['N天'] = 63, ['N阶'] = 60, ['N至N名'] = 60, [''] = 52,"
         " ['N点'] = 46, ['N钻'] = 15, ['N黑钻'] = 13, ['N万金'] = 10, ['碎片'] = 34, ['永久'] = 23, ['N级（'] = 9}"},
        {"levels in captions", level_in_caption, "{lv = 1676}"},
        {"levels in names", level_in_name, "{lv = 350, other = 36}"},
        {"openings", description_opening, "{heading = 1782, run_on_heading = 265, free = 1449, equip = 104}"},
        {"sources named in one place only", sources_named, "{text = 384, list = 672}"},
    });

    const std::pair<Text, int> descriptions_with[] = {
        {"【获取途径】", 433},
        {"【限时】", 10},
        {"【道具来源】", 5},
        {"【獲取途徑】", 1},
        {"【附赠】", 4},
        {"可合成为更高级雕文。", 1098},
        {"打开可获得", 30},
        {"活动结束后折扣券会被系统回收。", 129},
        {"可镶嵌在装备上，镶嵌后增加主角属性。", 115},
        {"×", 14},
    };
    // Counts the records that hold a piece, while the tags further down are counted at every place
    // where they stand.
    for (const auto& [piece, expected] : descriptions_with) {
        int found = 0;
        for (const Entry& entry : full.pairs()) found += has(entry.value["desc"].text(), piece);
        EXPECT_EQ(found, expected) << piece;
    }

    // Not the green and the amber, many of which stand in provisional wording.
    const std::pair<Text, int> tags[] = {
        {"<font  color", 257}, {"</font>", 4545}, {"#f2a62a", 584}, {"#FFA800", 6},  {"#e8af51", 5},  {"#d200ff", 4},
        {"#ff0000", 4},        {"#21ff00", 4},    {"#e2ff11", 2},   {"#20ff01", 59}, {"#20ff02", 33}, {"#20ff03", 13},
        {"#20ff04", 13},       {"#20ff05", 13},   {"#20ff06", 15},  {"#20ff07", 10}, {"#20ff08", 1}};
    std::string all;
    int ending_in_a_break = 0;
    for (const Entry& entry : full.pairs()) {
        all += entry.value["desc"].text();
        ending_in_a_break += entry.value["desc"].text().ends_with('\n');
    }
    EXPECT_EQ(ending_in_a_break, 183);
    for (const auto& [piece, expected] : tags) {
        int found = 0;
        for (auto place = all.find(piece); place != Text::npos; place = all.find(piece, place + 1)) ++found;
        EXPECT_EQ(found, expected) << piece;
    }
}

}  // namespace
}  // namespace sablecrest
