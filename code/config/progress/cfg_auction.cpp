// Provisional: the wording of the privilege offers' `desc`.
#include "code/config/progress/cfg_auction.h"

#include "code/config/builders.h"

namespace sablecrest {
namespace {

// Row order matters: level n raises row (n - 1) % 4, so moving a row changes which levels raise
// it, as well as the order of `tequanStr`.
struct Privilege {
    Literal key;
    Literal title;
    Literal desc;
    int unit;  // a level holds the amount times this
    // Totals, not increments: each amount replaces the one before it, so `fanzuan` goes from 2 at
    // level 1 to 4 at level 5.
    int amounts[5];
    int stated[5] = {};  // what its level lines state, where that is less than they hold; the servers have the same
};

// The levels raise these in turn.
// clang-format off
constexpr Privilege privileges[] = {
    // key       title       desc                                        unit amounts, stated
    {"fanzuan",  "日进斗金", "获得拍卖行返钻%s%%",                       1,   { 2,  4,  7, 10, 15}, {2, 4, 6, 8, 10}},
    {"chenghao", "金玉满堂", "获得限时称号时，有效期延长%s天",           DAY, { 1,  2,  3,  4,  5}},
    {"libao",    "家财万贯", "拍卖材料礼包和道具礼包有%s%%概率数量翻倍", 1,   {10, 15, 20, 25, 30}},
    {"geren",    "富可敌国", "个人特权有效时间延长%s天",                 DAY, { 1,  2,  3,  4,  5}},
};

// One entry for each of twenty levels, which is exactly four privileges times five amounts. A
// twenty-first would index past the end of `amounts`, so both must grow together.
constexpr int level_exp[] = {
      200,   500,  1000,  2000,  3000,  5000,  7000, 10000, 13000, 16000,
    20000, 24000, 28000, 33000, 38000, 43000, 48000, 53000, 60000, 70000,
};
// clang-format on

Value levels() {
    // Carried from level to level, so a record lists everything granted so far. A privilege not
    // yet reached has no key: `geren` first appears at level 4.
    Value in_force = record();
    return ladder(1, std::ssize(level_exp), [&](int level) {
        // Level 9 gives 8 % 4 = 0 and 8 / 4 = 2, which is the third amount of `fanzuan`, 7.
        const Privilege& raised = privileges[(level - 1) % std::size(privileges)];
        const auto step = (level - 1) / std::size(privileges);
        // Zero means that no separate figure is given, and the amount itself is stated. At level 9
        // the line states 6 while the record holds 7.
        const int stated = raised.stated[step] ? raised.stated[step] : raised.amounts[step];
        in_force = with(in_force, {{raised.key, raised.amounts[step] * raised.unit}});
        return record({{"exp", level_exp[level - 1]}, {"tequan", in_force}, {"desc", format(__(raised.desc), stated)}});
    });
}

struct ItemOffer {
    int id;
    int item;
    int exp;
    ValueView caty1 = {};  // "double": the privilege "libao" can double it
};

struct PrivilegeOffer {
    int id;
    Literal caty;
    Literal caty1;
    int exp;
    Literal name;
    Fields parameters;
    Literal desc;
    Amounts shouyi = {};  // yield: multipliers, each with its percentage
    Amounts item = {};    // items added
};

// clang-format off
constexpr ItemOffer item_offers[] = {
    // id  item  exp  caty1
    {101, 30083, 150},
    {102, 30084,  15},
    {103, 30085,  15},
    {104,    68, 200},
    {106, 15186,  10, "double"},
    {107, 15187,  10, "double"},
    {108, 15188,  10, "double"},
    {109, 15189,  10, "double"},
};

// The numbers in `desc` are fixed text and are not filled in from the parameters, so both must
// change together: 305 has `num` 4 and its text promises 4 fruits.
constexpr PrivilegeOffer privilege_offers[] = {
    // id caty        caty1                 exp  name         parameters, then desc, yield and items
    {201, "club",     "qiandao",             50, "签到金币",  {{"rate", 0.2}, {"adduptime", 5}},
     "公会所有成员签到获得的公会资金增加20%，可叠加，最多增加100%"},
    {202, "club",     "biaoche_invincible",  50, "镖车无敌",  {},
     "购买时所在公会的镖车不会受到伤害，不可叠加"},
    {203, "club",     "biaoche_speed",       50, "镖车加速",  {{"rate", 1}, {"speed", 20}, {"adduptime", 1}},
     "公会成员的镖车收益翻倍，镖车移动速度提升一倍"},
    {204, "club",     "mobai",               20, "膜拜加成",  {{"rate", 2}, {"adduptime", 5}},
     "公会所有成员膜拜时额外获得2倍金币，可叠加，最多额外获得5倍"},
    {301, "personal", "boss",               100, "野外boss1", {{"order", 1}, {"paiming", 1}},
     "每天额外获得一次野外boss第1名的奖励，并计入boss任务"},
    {302, "personal", "boss",                50, "野外boss4", {{"order", 2}, {"paiming", 4}},
     "每天额外获得一次野外boss第4名的奖励"},
    {303, "personal", "fly_box",            100, "飞翼宝箱1", {{"order", 1}},
     "在飞翼场景开启宝箱时必得最大宝箱的奖励，并随机获得1至3倍收益", {{1, 30}, {2, 50}, {3, 20}}},
    {304, "personal", "fly_box",             50, "飞翼宝箱2", {{"order", 2}},
     "在飞翼场景开启宝箱时必得最大宝箱的奖励，并随机获得1至2倍收益", {{1, 70}, {2, 30}}},
    {305, "personal", "gfcs",               100, "飄浮幻境1", {{"order", 1}, {"num", 4}},
     "在飄浮幻境中首次培育必得4个果实"},
    {306, "personal", "gfcs",                50, "飄浮幻境2", {{"order", 2}, {"num", 3}},
     "在飄浮幻境中首次培育必得3个果实"},
    {307, "personal", "digong_box",         100, "地宫战神",  {{"rate", 1}},
     "盟友在地宫开启宝箱或击杀boss时，额外获得一份奖励"},
    {401, "marriage", "fuben_award",        100, "芙蓉并蒂",  {{"rate", 1}, {"adduptime", 2}},
     "夫妻副本可获得额外奖励，夫妻双方购买可叠加"},
    {402, "marriage", "fuben_nums",         100, "百年好合",  {{"fuben_num", 1}, {"adduptime", 2}},
     "夫妻副本的免费次数增加1次，夫妻双方购买可叠加"},
    {501, "brother",  "jiebai_box",         100, "义结金兰",  {{"limit", 2}, {"adduptime", 5}},
     "领取结拜奖励时额外获得1个结拜好运宝箱，结拜成员之间可叠加2次", {}, {{14022, 1}}},
    {502, "brother",  "jiebai_point",       100, "情同手足",  {{"point", 150}},
     "每天可赠送的抽奖点数增加150点，不可叠加"},
};
// clang-format on

Value privilege_offer_record(const PrivilegeOffer& offer) {
    const Value common = record({{"caty", offer.caty},
                                 {"caty1", offer.caty1},
                                 {"exp", offer.exp},
                                 {"name", __(offer.name)},
                                 {"desc", __(offer.desc)},
                                 {"icon", "item_shangcheng_tq"},
                                 {"time", 7}});
    // The parameters become fields of the offer itself, next to `exp` and `time`, so their keys
    // must not clash with the common ones.
    const Value result = with(common, offer.parameters);
    // An offer without yields or added items passes an empty Value here instead of an empty table.
    // A yield's percentage goes under `gg`, the field that weighted pools read by default.
    assign(result, {{"shouyi", std::empty(offer.shouyi) ? Value() : cost_list(offer.shouyi, "rate", "gg")},
                    {"item", std::empty(offer.item) ? Value() : count_map(offer.item)}});
    return result;
}

// Both kinds of offer share one table under their offer ids. The `id` inside an item offer is the
// item's, so offer 101 holds 30083.
Value offers() {
    Value all = keyed_by(item_offers, &ItemOffer::id, [](const ItemOffer& offer) {
        return record({{"caty", "item"}, {"caty1", offer.caty1}, {"exp", offer.exp}, {"id", offer.item}});
    });
    // Ids must be distinct across the two arrays, since a privilege offer set under an item
    // offer's id would replace it.
    for (const PrivilegeOffer& offer : privilege_offers) all.set(offer.id, privilege_offer_record(offer));
    return all;
}

struct Lot {
    int offer;
    int weight;
    int winners;
};

// clang-format off
constexpr Lot wangui_lots[] = {{106, 50, 10}, {107, 50, 10}, {108, 50, 10}, {109, 50, 10}};

// The weights add up to 750 and are relative shares, not percentages: 303 with 10 counts a fifth
// as much as 304 with 50.
constexpr Lot diamond_lots[] = {
    {102, 50, 10}, {101, 50, 10}, {103, 50, 10}, {104, 50, 10},
    {201, 50, 10}, {202, 40, 10}, {203, 20,  3}, {204, 40, 10},
    {301, 20,  3}, {302, 10,  3}, {303, 10,  3}, {304, 50, 10}, {305, 10, 10}, {306, 50,  5}, {307, 50, 10},
    {401, 50, 10}, {402, 50, 10},
    {501, 50, 10}, {502, 50, 10},
};
// clang-format on

// Each lot names an offer.
template <std::size_t N>
constexpr bool lots_name_offers(const Lot (&lots)[N]) {
    for (const Lot& lot : lots) {
        if (!has_row(item_offers, lot.offer) && !has_row(privilege_offers, lot.offer)) return false;
    }
    return true;
}
// Checked at compile time, so removing an offer that a lot still names stops the build.
static_assert(lots_name_offers(wangui_lots) && lots_name_offers(diamond_lots), "a lot must name an offer");

// The two offers of the field-boss privileges.
constexpr int boss_offers[] = {301, 302};
static_assert(has_row(privilege_offers, boss_offers[0]) && has_row(privilege_offers, boss_offers[1]));

Value lot_record(const Lot& lot) {
    return record({{"gg", lot.weight}, {"id", lot.offer}, {"num", lot.winners}});
}

// `desc` keeps its %s placeholder here; `auction_privilege_line` fills it in for a given level.
Value privilege_record(const Privilege& privilege) {
    return record({{"title", __(privilege.title)}, {"desc", __(privilege.desc)}});
}

}  // namespace

void load_cfg_auction() {
    // `tequan` is keyed by privilege, so `tequanStr` lists the same keys in row order. The two
    // functions below read this table back and need it published first.
    cfg_auction.publish(record({
        {"opentime", 1518019200},  // Unix time, not game time
        {"wgitemid", 310002},      // the wangui coin, with which one bids in the wangui shop
        {"wanguinum", 4},
        {"diamondnum", 4},
        {"bosstequan1", boss_offers[0]},
        {"bosstequan2", boss_offers[1]},
        {"tequan", keyed_by(privileges, &Privilege::key, privilege_record)},
        {"tequanStr", list_of(privileges, [](const Privilege& privilege) { return privilege.key; })},
        {"level", levels()},
        {"items", offers()},
        {"wanguishop", list_of(wangui_lots, lot_record)},
        {"diamshop", list_of(diamond_lots, lot_record)},
    }));
}

// States the amount held, not the figure in the level's own text: `fanzuan` at level 9 gives 7
// here. A privilege that the level does not have yet, or an unknown key, gives nothing.
Value auction_privilege_line(int level, std::string_view key) {
    const Value amount = cfg_auction["level"][level]["tequan"][key];
    // The published table leaves out the unit, so the row is searched for it. `chenghao` at level
    // 6 holds 2 * DAY, and dividing by DAY gives back 2.
    for (const Privilege& privilege : privileges) {
        if (amount && privilege.key == key)
            return format(cfg_auction["tequan"][key]["desc"], amount.number() / privilege.unit);
    }
    return nothing;
}

// Puts the untranslated names and descriptions back into the privilege offers. Item offers have
// neither field and stay as published.
Value auction_offers_as_written() {
    // The replacements go into a copy, so that the published offers keep their translated texts.
    const Value written = Value::copy_of(cfg_auction["items"]);
    for (const PrivilegeOffer& offer : privilege_offers) {
        written.set(offer.id, with(written[offer.id], {{"name", offer.name}, {"desc", offer.desc}}));
    }
    return written;
}

}  // namespace sablecrest
