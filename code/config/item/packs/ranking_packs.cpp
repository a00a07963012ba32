// The prize packs of the leaderboards. A block is one prize: a run of ids with a pack for each place, the best first.
#include <algorithm>
#include <vector>

#include "code/config/item/packs/pack.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest {
namespace {

using Numbers = std::initializer_list<int>;

// One entry through all places: one item or one for each place, and its counts (0: none).
struct Prize {
    // Either a single entry that every place shares, or one for each place of the block, in the
    // order of the places.
    Cells items;
    // Read by place, so it needs a count for each place of the block. It may be longer: the blocks
    // with `three_places` use only the first three of the seven `summed_coins`.
    Numbers counts;
    ValueView called = {};
};

// The block takes as many ids as it has places, counted up from `first_id`: 411001 with five
// places ends at 411005. The ids of two blocks must not overlap, or an id would be added twice.
struct Block {
    int first_id;
    Literal name;
    Cells places;
    std::initializer_list<Prize> prizes;
    Literal separator = "，";
    // Counted from 1. With {1, 3, 4, 2}, as at 421063, the second prize, the coins, is described
    // last. When given, it should name each prize once.
    Numbers described_order = {};  // positions among `prizes`, where the description has an order of its own
};

// clang-format off
constexpr Cells two_places =   {"冠军", "亚军"};
// Also the places of every book series, so a series always takes three ids.
constexpr Cells three_places = {"冠军", "亚军", "季军"};
constexpr Cells five_places =  {"冠军", "亚军", "季军", "第四名", "第五名"};
constexpr Cells seven_places = {"冠军", "亚军", "季军", "4至10名", "11至20名", "21至30名", "31至50名"};
constexpr Cells ten_places =   {"冠军", "亚军", "季军", "第四名", "第五名", "6至10名", "11至20名", "21至30名", "31至50名", "51至100名"};

constexpr Prize hourly_coins =   {{"coin"}, {1'000'000, 800'000, 600'000, 500'000, 400'000, 300'000, 250'000}};
constexpr Prize summed_coins =   {{"coin"}, {1'500'000, 1'200'000, 1'000'000, 800'000, 600'000, 500'000, 400'000}};
constexpr Prize hourly_souls =   {{86},     {350, 300, 200, 150, 100, 60, 40}};
// Ten counts, so it fits the blocks with `ten_places`, while the hourly and summed coins and the
// hourly souls have seven.
constexpr Prize beast_coins =    {{320000}, {15000, 10000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1500}};
constexpr Numbers super_stones =  {400, 300, 200, 180, 150};
constexpr Numbers summed_stones = {300, 250, 200, 150, 120, 100, 80, 60, 50, 40};
constexpr Numbers hourly_stones = {50, 40, 30, 20, 15, 10, 5, 5, 5, 5};

// Below 421001 the server holds the contents, and the prizes are only described.
constexpr Block blocks[] = {
    {411001, "总榜超级奖", five_places,
     {{{"四级宝石典藏"}, {3, 2, 1, 1, 1}},
      {{"高级宠物石"},   super_stones},
      {{"高级神炼石"},   super_stones}}},
    {411006, "总榜累计奖", ten_places,
     {{{"四级宝石典藏"}, {2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{"三级宝石典藏"}, {0, 0, 1, 1, 1, 1, 0, 0, 0, 0}},
      {{"二级宝石典藏"}, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
      {{"coin"},         {5'000'000, 4'000'000, 3'000'000, 2'500'000, 2'000'000, 1'600'000, 1'200'000, 1'000'000, 800'000, 600'000}},
      {{"高级宠物石"},   summed_stones},
      {{"高级神炼石"},   summed_stones}}},
    {411016, "总榜整点奖", ten_places,
     {{{"高级宠物石"}, hourly_stones},
      {{"高级神炼石"}, hourly_stones},
      beast_coins}},
    {411026, "雕文累计奖", seven_places,
     {{{"3星雕文魔盒"}, {0, 0, 0, 0, 1, 0, 0}},
      {{"2星雕文魔盒"}, {0, 0, 0, 0, 0, 2, 0}},
      summed_coins,
      {{"怒魂"},        {400, 300, 250, 200, 150, 120, 100}}}},
    {411033, "分榜整点奖", seven_places,
     {hourly_coins,
      {{"永恒石"}, {3500, 3000, 2000, 1500, 1000, 600, 400}}}},
    {411040, "分榜累积奖", seven_places,
     {{{"四级宝石典藏"}, {2, 1, 0, 0, 0, 0, 0}},
      {{"三级宝石典藏"}, {0, 1, 2, 1, 1, 1, 0}},
      {{"二级宝石典藏"}, {0, 0, 0, 1, 1, 1, 2}},
      summed_coins,
      {{"永恒石"},       {4000, 3000, 2500, 2000, 2000, 2000, 2000}}}},
    {411047, "雕文累计奖", three_places,
     {{{"金线"}, {500, 300, 100}},
      summed_coins,
      {{"怒魂"}, {400, 300, 250}}}},
    {411050, "分榜累积奖", three_places,
     {{{"冰蝠之翼不灭之尘"}, {145, 80, 45}},
      summed_coins,
      {{"永恒石"},           {4000, 3000, 2500}}}},
    {411053, "雕文超级榜", two_places,
     {{{"三卷神风书册集"}, {1, 0}},
      {{"二卷神风书册集"}, {1, 1}},
      {{"一卷神风书册集"}, {1, 1}}}},

    {421001, "总榜超级奖", five_places,
     {{{360004}, {3, 2, 1, 1, 1}},
      {{300007}, {1000, 500, 200, 180, 150}},
      {{300003}, super_stones, "高级神炼石"}}},
    {421006, "坐骑累计奖", seven_places,
     {{{15129, 15128, 15127, 15126, 15126, 15125, 15125}, {1, 1, 1, 1, 1, 1, 1}},
      {{300007}, {500, 400, 300, 240, 180, 120, 100}}}, ","},
    {421013, "坐骑整点奖", seven_places, {{{300007}, {100, 50, 40, 30, 20, 10, 5}}, hourly_coins}},
    {421020, "怒翼累计奖", seven_places,
     {{{301500}, {200, 100, 50, 30, 20, 10, 5}},
      {{86},     {1000, 800, 600, 400, 200, 100, 50}}}},
    {421027, "怒翼整点奖", seven_places, {hourly_souls, hourly_coins}, "，", {2, 1}},
    {421034, "宝石累计奖", seven_places, {{{6000}, {500, 300, 100, 80, 60, 40, 20}}, summed_coins}},
    {421041, "宝石整点奖", seven_places, {{{6000}, {100, 80, 60, 40, 20, 10, 10}}, hourly_coins}},
    {421048, "分榜整点奖", seven_places, {hourly_souls, hourly_coins}},
    {421058, "总榜超级奖", {"冠军", "亚军", "季军", "第4名", "第5名"},
     {{{360019, 360019, 360018, 360017, 360016}, {2, 1, 1, 1, 2}},
      {{6000}, {1000, 500, 200, 180, 150}}}, "、"},
    {421063, "总榜累积奖", ten_places,
     {{{360019, 360018, 360017, 360016, 360016, 360015, 360014, 360014, 360014, 360014}, {1, 1, 1, 2, 1, 1, 1, 1, 1, 1}},
      {{"coin"}, {30'000'000, 20'000'000, 10'000'000, 8'000'000, 6'000'000, 4'000'000, 2'000'000, 1'000'000, 800'000, 600'000}},
      {{300007}, {500, 300, 200, 150, 120, 100, 80, 60, 50, 40}},
      {{300100}, {1000, 800, 600, 400, 200, 100, 80, 60, 50, 40}}}, "、", {1, 3, 4, 2}},
    {421073, "总榜整点奖", ten_places,
     {{{360018, 360017, 360016, 360015, 360014, 360013, 360013, 360013, 360013, 360013}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {{300006}, hourly_stones},
      beast_coins}, "、", {2, 1, 3}},
};

// Provisional: the explanatory lines of the glyph super prizes.
// The glyph super prizes. The winner gets one item of each level, and each place below one level fewer.
// A skill book's own name is its skill alone, the same at every level, so the descriptions call each book by its
// level and skill ("4级天回技能书*1"): a list of the names would read "天回*1、天回*1", which no one can tell apart.
struct BookSeries { int first_id; int first_item; int levels; int wing; int tier; };
// The books of a series have consecutive ids, with level 1 at `first_item`. `levels` must be at
// least 3, or the third place would get no book. It also decides whether the description names the
// slot, which `talents_text` does only for series of exactly 3 levels.
constexpr BookSeries book_series[] = {
    // id    level 1  levels wing   tier
    {421055, 364455,  4,     91001, 1},
    {421083, 2220101, 4,     91002, 2},
    {421086, 1210101, 4,     91001, 1},
    {421089, 2230101, 3,     91002, 3},
    {421092, 1230101, 3,     91001, 3},
};
// clang-format on

constexpr int first_stated_pack = 421001;

// The drop tables stand in two runs, and the second begins with the pack 411047. So 411046 gives
// 82340 + 45 = 82385, while 411047 gives 82582 and 411054 gives 82589. Only ids below
// `first_stated_pack` come here.
int drop_of(int id) {
    return id < 411047 ? 82340 + id - 411001 : 82582 + id - 411047;
}

// The gem boxes, which are named 魔盒, are called 宝箱 here.
std::string prize_text(const Good& good) {
    // A prize may be written as a name, such as 永恒石, and not as an id; such a prize is meant for
    // `entry_text` below.
    const int id = static_cast<int>(good.id.integer_or());
    // The level is the position in the range, counted from 1: 360019 - 360011 + 1 is 9, so two of
    // them read 九级宝石宝箱*2.
    if (gem_magic_boxes.has(id))
        return concat(chinese_numeral(id - gem_magic_boxes.first + 1), "级宝石宝箱*", good.num);
    return entry_text(good);
}

// `prizes` goes into the record only for a stated pack; for the others it is left aside, and
// players learn of the prizes through `text` alone. `place` becomes the `bln`, which tells apart
// the packs of one block, as they all share a name.
void add_pack(const Catalogue& packs, int id, Literal name, ValueView place, GoodsView prizes, ValueView text) {
    // `usedf` and `param` both hang on this one test, because each `usedf` goes with its own form
    // of `param`.
    const bool stated = id >= first_stated_pack;
    packs.add({.id = id,
               .name = name,
               .bln = place,
               .desc = concat(purpose_heading, "使用后可获得\n", open_span(colour::green, text)),
               .usedf = stated ? Literal("addgqdl") : Literal("adddj"),
               .param = stated ? granting(prizes) : drop_param(drop_of(id))});
}

// Takes the column of one place out of the block's table. For place 3 of 421063, the fourth, this
// gives two of 360016, 8,000,000 coins, 150 of 300007 and 400 of 300100.
void add_place(const Catalogue& packs, const Block& block, int place) {
    std::vector<Good> prizes;
    for (const auto& [items, counts, called] : block.prizes) {
        // A prize with the count 0 is pushed as well and keeps its position, so the numbers in
        // `described_order` mean the same prize at every place.
        prizes.push_back({items.begin()[items.size() == 1 ? 0 : place], counts.begin()[place], called});
    }
    // The record keeps the order of the table, and only this copy is put in the order of the
    // description. It has to be a copy, since sorting `prizes` in place would overwrite entries
    // that are still to be read. With no `described_order` it stays as it is.
    std::vector<Good> described = prizes;
    std::ranges::transform(block.described_order, described.begin(),
                           [&](int position) { return prizes[position - 1]; });
    add_pack(packs, block.first_id + place, block.name, block.places.begin()[place], prizes,
             joined(described, block.separator, prize_text));
}

// The series is called by the first of its skills, so `awakening_skills` has to give at least one
// for the wing and tier of each row.
std::string talents_text(const BookSeries& series) {
    const auto skills = awakening_skills(series.wing, 2, series.tier);
    const std::string talents = joined(skills, "/", [](Literal skill) { return std::string(skill); });
    const std::string slot = series.levels == 3 ? concat(flying_wing_name(series.wing), series.tier, "号阵位的") : "";
    return concat("，", skills[0], "系列技能书可用于", slot, "飞翼天赋“", talents, "”");
}

void add_place(const Catalogue& packs, const BookSeries& series, int place) {
    std::vector<Good> books;
    // Runs from the highest level of the place down to 1. In the series at 421083 the winner gets
    // 2220104, 2220103, 2220102 and 2220101, and the third place gets 2220102 and 2220101.
    for (int level = series.levels - place; level >= 1; --level) books.push_back({series.first_item + level - 1});
    add_pack(packs, series.first_id + place, "雕文超级奖", three_places.begin()[place], books,
             joined(books, "、", prize_text) + talents_text(series));
}

}  // namespace

void add_ranking_packs(const Catalogue& page, IdRange ids) {
    const Catalogue packs =
        page.family({.itemcaty = "libao", .path = "item_baoxiang2", .modelid = prize_model, .quality = 5, .sort = 30});
    // Goes by id and not by table, because the runs of blocks and book series alternate: the books
    // at 421055 to 421057 fall between the blocks at 421048 and 421058. The last id is included,
    // and an id that lies in no run adds nothing.
    for (int id = ids.first; id <= ids.last; ++id) {
        // Has a name so that it lives until the packs of this id have been added.
        const Referrer referrer("item", id);
        const auto add_if_among = [&](const auto& run, Cells places) {
            // Negative for an id before the run, so both ends must be tested; `std::ssize` keeps
            // the comparison signed.
            const int place = id - run.first_id;
            if (place >= 0 && place < std::ssize(places)) add_place(packs, run, place);
        };
        // The type of `run` chooses between the two forms of `add_place`.
        for (const Block& block : blocks) add_if_among(block, block.places);
        for (const BookSeries& series : book_series) add_if_among(series, three_places);
    }
}

}  // namespace sablecrest
