/*
 * Answers questions about one item record at a time and keeps nothing between calls: whether and
 * at what price it is used, what a use gives, and where it leads. The functions for fashions,
 * coupons and targets give an empty optional when the fields they need are absent. Random draws
 * and the state of divine weapons come in as callbacks, so the caller decides both. `pack_yield`
 * and `roll_pack` read the same entries and must agree on which are certain.
 */
#include "code/config/item/use.h"

#include "code/core/tables.h"

namespace sablecrest {
namespace {

// Walks down the weights until the drawn number is used up. With weights 3 and 7 the draw is 0 to
// 9: 0 to 2 pick the first id, 3 to 9 the second. A lone id takes no draw, and an empty map gives
// nothing.
Value pick_by_weight(ValueView weights, const std::function<std::int64_t(std::int64_t)>& draw) {
    std::int64_t total = 0;
    for (const Entry& entry : weights.pairs()) total += entry.value.integer();
    std::int64_t rest = weights.count() > 1 ? draw(total) : 0;
    for (const auto& [id, weight] : weights.pairs()) {
        rest -= weight.integer();
        if (rest < 0) return id;
    }
    return {};
}

}  // namespace

bool can_use(ValueView item, int player_level) {
    // A record without a level limit counts as limit 0, and a player exactly at the limit passes.
    return item["usable"] && player_level >= item["uselimitlv"].integer_or(0);
}

std::int64_t use_price(ValueView item) {
    return item["usecosttype"] == "diamond" ? item["usecost"].integer() : 0;
}

PackYield pack_yield(ValueView item) {
    PackYield yield;
    for (const Value& entry : item["param"]["a"].items()) {
        yield.greatest += entry["n"].integer();
        // A certain entry counts in both sums, another only in the upper one: 5 certain and 3 by
        // chance give 5 to 8.
        if (entry["p"].integer() >= certain_chance) yield.least += entry["n"].integer();
    }
    return yield;
}

Value roll_pack(ValueView item, const std::function<std::int64_t(std::int64_t)>& draw) {
    Value granted = Value::table();
    for (const Value& entry : item["param"]["a"].items()) {
        const std::int64_t chance = entry["p"].integer();
        // Certain entries take no draw. A chance of 20,000 passes on the draws 0 to 19,999, which
        // is one in five.
        if (chance < certain_chance && draw(certain_chance) >= chance) continue;
        const Value id = pick_by_weight(entry["ids"], draw);
        // Two entries may pick the same item, so the count is added to what is already there.
        granted.set(id, granted[id].integer_or(0) + entry["n"].integer());
    }
    return granted;
}

std::vector<Choice> choices(ValueView item) {
    const Value action = item["usedf"];
    const Value param = item["param"];
    if (action == "qzjz" || action == "ghjz") {
        return {{param["item1"], param["ghzl_1"]}, {param["item2"], param["ghzl_2"]}};
    }
    std::vector<Choice> options;
    if (action == "ntoone") {
        for (const auto& [id, count] : param.pairs()) options.push_back({.grants = record({{id, count}})});
    }
    return options;
}

std::optional<FashionGrant> fashion_grant(ValueView item) {
    const Value param = item["param"];
    if (item["usedf"] != "shizhuang" || !param.has("id")) return std::nullopt;
    FashionGrant grant{.fashion = param["id"].integer()};
    // Only a positive number of days sets a limit; with 0 the grant stays without end.
    if (const std::int64_t days = param["day"].integer(); days > 0) grant.days = days;
    return grant;
}

std::optional<CouponTerms> coupon_terms(ValueView item) {
    const Value param = item["param"];
    if (!param.has("itemid") || !param.has("zhe")) return std::nullopt;
    CouponTerms terms{.pack = param["itemid"].integer(), .tenths = param["zhe"].number()};
    if (param.has("times")) terms.daily_limit = param["times"].integer();
    return terms;
}

std::optional<Destination> destination(ValueView item) {
    const Value turn = item["turn"];
    if (!turn.has("name")) return std::nullopt;
    return Destination{.name = turn["name"],
                       .tab1 = turn["tab1"],
                       .tab2 = turn["tab2"],
                       .args = turn["args"],
                       .power = turn["power"],
                       .feastname = when(turn["isfeast"] == true, turn["feastname"]),
                       .isscene = turn["isscene"] == true};
}

std::optional<ConditionalUse> conditional_use(ValueView item, const std::function<bool(std::int64_t)>& weapon_active) {
    const Value turn = item["turn"];
    if (!turn.has("conduse")) return std::nullopt;
    // Written test?then:else, and the one test is whether divine weapon `sbid` is active. A form that names
    // anything else is nothing to do.
    const std::string_view form = turn["conduse"].text();
    // In "issb?use:sbto" the marks stand at 4 and 8, which leaves "use" and "sbto" as the
    // branches. Without a '?' the second search starts at `npos` and fails too, so testing
    // `else_at` covers both marks.
    const auto then_at = form.find('?');
    const auto else_at = form.find(':', then_at);
    if (else_at == form.npos || form.substr(0, then_at) != "issb") return std::nullopt;
    const std::int64_t weapon_id = turn["sbid"].integer();
    const std::string_view branch =
        weapon_active(weapon_id) ? form.substr(then_at + 1, else_at - then_at - 1) : form.substr(else_at + 1);
    if (branch == "use") return ConditionalUse{ConditionalUse::Action::confirm_and_use, weapon_id, turn["tishi"]};
    if (branch == "sbto") return ConditionalUse{ConditionalUse::Action::open_weapon, weapon_id, {}};
    return std::nullopt;
}

}  // namespace sablecrest
