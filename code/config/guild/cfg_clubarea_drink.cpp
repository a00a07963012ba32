/*
 * Builds the table of the guild territory's party from constant arrays and publishes it whole as
 * `cfg_clubarea_drink`. Wines become records with one reward pool for the host and one for the
 * drinkers, while the raindrops are turned into one pool per entry of `rain_bounds`. The lookup at
 * the end reads the published table, not the arrays, so the load has to run before it.
 */
#include "code/config/guild/cfg_clubarea_drink.h"

#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Marks the last rain pool as open-ended. It is published as that pool's `num`, so whoever reads
// `num` must test for it before comparing.
constexpr int no_bound = -1;
// Feeds both `add_limit` and the party's description, so that the text and the limit agree.
constexpr int treats_a_day = 10;

struct Outcome {
    int weight;
    Amounts items;
    // Free text that nothing ties to `items`, so a changed count must be changed here too. Empty
    // means no broadcast.
    Literal windfall = {};  // named in a broadcast
};

struct Wine {
    Literal name;
    int price;
    int cups;
    int points;        // wine points (jiuliang) for a cup
    // Weights are relative and need not add up to a round number: the first wine's host weights
    // total 2001, so its rarest outcome has 1 chance in 2001.
    Outcome host[3];   // for the member who treats
    Outcome guest[4];  // for each who drinks
};

// clang-format off
constexpr Wine wines[] = {
    {.name = "麦芽酒", .price = 9, .cups = 5, .points = 10,
     .host = {{1900, {{36, 1}, {73, 3}}},
              { 100, {{200015, 1}, {36, 1}, {73, 10}},           "蛇尾龙碎片*1"},
              {   1, {{200015, 1}, {22, 1}, {36, 1}, {73, 10}},  "高级藏宝图*1"}},
     .guest = {{20, {{"coin", 10000}}}, {10, {{"coin", 20000}}}, {10, {{"coin", 30000}}}, {10, {{"coin", 50000}}}}},
    {.name = "朗姆酒", .price = 288, .cups = 10, .points = 20,
     .host = {{ 500, {{200015, 1}, {36, 5}, {73, 15}},           "蛇尾龙碎片*1"},
              { 500, {{200015, 2}, {36, 5}, {73, 15}},           "蛇尾龙碎片*2"},
              {  35, {{200015, 3}, {22, 1}, {36, 5}, {73, 15}},  "高级藏宝图*1"}},
     .guest = {{10, {{"coin", 30000}}}, {10, {{"coin", 60000}}}, {5, {{"diamond", 5}}}, {5, {{"diamond", 10}}}}},
    {.name = "威士忌", .price = 688, .cups = 15, .points = 100,
     .host = {{ 950, {{200015, 3}, {36, 10}, {73, 30}},          "蛇尾龙碎片*3"},
              {  45, {{200015, 3}, {22, 1}, {36, 10}, {73, 30}}, "高级藏宝图*1"},
              {  20, {{200015, 3}, {22, 2}, {36, 10}, {73, 30}}, "高级藏宝图*2"}},
     .guest = {{20, {{"diamond", 10}}}, {30, {{"diamond", 12}}}, {30, {{"diamond", 15}}}, {20, {{"diamond", 20}}}}},
};
// clang-format on

Value wine_record(int number) {
    const Wine& wine = wines[number - 1];
    const auto outcome_record = [&](const Outcome& outcome) {
        Value entry = record({{"w", outcome.weight}, {"items", count_map(outcome.items)}});
        // The `%s` stays in the text, to be filled in later. Guest outcomes name no windfall, so
        // their records have no `broadcast` key.
        if (!outcome.windfall.empty())
            entry.set("broadcast", __(concat("%s为大家分享", wine.name, "，意外收获", outcome.windfall)));
        return entry;
    };
    // The icon and item id follow from the wine's place in `wines`: the third gets
    // `skill_club_jiu3` and 17013. Reordering the array would therefore give wines other ids.
    return record({
        {"name", __(wine.name)},
        {"icon", concat("skill_club_jiu", number)},
        {"itemid", 17010 + number},
        {"price", wine.price},
        {"num", wine.cups},
        {"jiul", wine.points},
        {"add_limit", treats_a_day},
        {"limit", 20},
        {"max_buy", 100},
        {"cd", 5000},  // milliseconds, as is `duration`
        {"duration", 10000},
        {"my_reward", list_of(wine.host, outcome_record)},
        {"your_reward", list_of(wine.guest, outcome_record)},
    });
}

// Inclusive upper bounds, which must ascend with the open one last, since the lookup takes the
// first that fits.
constexpr int rain_bounds[] = {9, 19, no_bound};

struct Raindrop {
    int item;
    // One column per bound. A new bound needs a new column in every row, as a missing number
    // silently becomes 0.
    int weights[std::size(rain_bounds)];
    int counts[std::size(rain_bounds)];
    ValueView broadcast = {};
};

// clang-format off
constexpr Raindrop raindrops[] = {
    // item  weights by pool  counts       broadcast
    {  1823, {480, 480, 480}, {1, 10, 10}},
    {  1801, {480, 480, 480}, {1,  2,  2}},
    {    36, {480, 480, 480}, {2,  3,  3}},
    {    86, {480, 480, 480}, {2,  5,  5}},
    {300400, {480, 480, 480}, {1,  2,  5}},
    {  6000, {480, 480, 480}, {1,  2,  5}},
    {300300, {480, 480, 480}, {1,  2,  5}},
    {    80, {480, 480, 480}, {2,  2,  5}},
    {    63, { 50,  50,  60}, {1,  1,  1}},
    {    11, { 10,  50,  60}, {1,  1,  1}},
    {300004, { 10,  50,  60}, {1,  1,  1}},
    {    13, { 10,  42,  60}, {1,  1,  1}, "%s在奖励雨中仔细探索，意外获得了神级宠物券！"},
    {300005, { 10,  42,  60}, {1,  1,  1}, "%s在奖励雨中意外发现高级怒翼券，淡定地放入了自己的口袋"},
};
// clang-format on

Value rain_record(int number) {
    // Pools are numbered from 1 and columns from 0: pool 2 takes the second weights and counts,
    // with bound 19.
    const int band = number - 1;
    const Value pool = list_of(raindrops, [&](const Raindrop& drop) {
        return record({{"w", drop.weights[band]},
                       {"items", count_map({{drop.item, drop.counts[band]}})},
                       {"broadcast", __(drop.broadcast)}});
    });
    return record({{"num", rain_bounds[band]}, {"pool", pool}});
}

Value title_record(int title, Literal icon, int item) {
    return record({{"chenghaoid", title}, {"icon", icon}, {"itemid", item}});
}

// Provisional: the wording of `desc`.
std::string party_description() {
    // The treat limit is filled in from its constant, but the hour is plain text.
    return lines({
        concat("会长可以设置晚会时间，默认为每天", green("22:00"), "。"),
        concat("晚会期间身处", green("公会领地"), "即可获得晚会奖励，还可以请大家喝酒。"),
        concat("每种酒每天可请客", green(concat(treats_a_day, "次")), "，喝酒同样能获得奖励。"),
    });
}

}  // namespace

void load_cfg_clubarea_drink() {
    cfg_clubarea_drink.publish(record({
        {"duration", 10 * MINUTE},
        {"open_level", 1},
        {"desc", __(party_description())},
        {"reward_preview", count_map({{200015, 2}, {300001, 10}, {36, 5}, {37, 1}})},
        {"chenghao",
         list({title_record(12161, "item_tiantangzhizui", 30090), title_record(12162, "item_lianyuzhizui", 30091),
               title_record(12163, "item_diyuzhizui", 30092)})},
        {"wines", ladder(1, std::ssize(wines), wine_record)},
        {"rewards", ladder(1, std::ssize(rain_bounds), rain_record)},
    }));
}

Value reward_rain_pool(int count) {
    for (const Value& band : cfg_clubarea_drink["rewards"].items()) {
        const double bound = band["num"].number();
        // Counts up to 9 get the first pool, 10 to 19 the second, and 20 fits neither bound, so it
        // reaches the last through the `no_bound` test.
        if (bound == no_bound || count <= bound) return band["pool"];
    }
    // Reached only if no band matches, which the open last band rules out for the table published
    // above.
    return nothing;
}

}  // namespace sablecrest
