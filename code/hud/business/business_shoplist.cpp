/*
 * Measures how far the player has come in a shop-list condition and which reward tier that
 * reaches. `shoplist_cond_judge` needs both a judge in the table below and a condition of the same
 * name in the activity's configuration. The judge gives the value, by its function or from the
 * counter of its name, and the condition's rewards turn that value into a tier.
 */
#include "code/hud/business/business_shoplist.h"

#include <algorithm>

#include "code/core/table_ext.h"
#include "code/services/gating.h"
#include "code/services/player_state.h"

namespace sablecrest {
namespace {

using Found = std::optional<double>;

Value counters(ValueView sdata) {
    return sdata["riches"]["shoplist"]["data"];
}

// Tells a thing the player does not own, which gives nothing, from one that is owned but lacks the
// field, which gives the default number.
Found field_of(ValueView owned, Literal field) {
    return owned.is_table() ? Found(owned[field].number_or()) : std::nullopt;
}

Found finished_tasks(ValueView sdata, ValueView) {
    return counters(sdata)["finishcondnum"].number_or();
}

Found purchases(ValueView sdata, ValueView vars) {
    return counters(sdata)["czshop_buy"][vars[1]].number_or();
}

// Reads the level directly instead of through `field_of`, so an absent weapon gives a number and
// not nothing.
Found weapon_level(ValueView sdata, ValueView vars) {
    return sdata["ptransform"]["levels2"][vars[1]].number_or();
}

Found transformation_level(ValueView sdata, ValueView vars) {
    return field_of(sdata["bianshen"][vars[1]], "lv");
}

Found pet_awakening(ValueView sdata, ValueView vars) {
    return field_of(sdata["petjx"][vars[1]], "jxlv");
}

Found pet_star(ValueView sdata, ValueView vars) {
    return field_of(sdata["pets"][vars[1]], "star");
}

// clang-format off
constexpr ShoplistJudge judges[] = {
    {"jcjl_consume"},      {"recharge"},        {"costdiamond"},     {"denglutwo_open"},  {"xygs_hit"},
    {"fangyanhua"},        {"hd_cwbs"},         {"xssl_count"},      {"xszk_item"},       {"yntl_key"},
    {"jcjl_fengyin"},      {"loginnum"},        {"blast"},           {"costenergy"},      {"qrj2018_sendnum"},
    {"fuhuojie"},          {"blast_buy"},       {"snowman_fight"},   {"xyyyl_times"},     {"recharge_days"},
    {"czsc_sellout"},      {"zuanshihk_chou"},  {"pickone_count"},   {"xylunpan_count"},  {"dianliangxx_count"},
    {"xinnianqf_count"},   {"duanzaods_count"}, {"tianmiqrj_count"}, {"xszksc_limit"},    {"wheelplus_count"},
    {"godone_killnum"},    {"chunjiebx_count"},
    {"task_finish", finished_tasks},
    {"czshop_buy",  purchases},
    {"sb_upgrade",  weapon_level},
    {"bianshen_lv", transformation_level},
    {"pet_awaken",  pet_awakening},
    {"pet_star",    pet_star},
};
// clang-format on

Value condition_named(std::string_view name) {
    // The first condition with the name wins. The `vars` and `rewards` used later come from it.
    for (const Value& condition : cfeastBy("shoplist")["ccf"]["conds"].items()) {
        if (condition["fname"] == name) return condition;
    }
    return nothing;
}

void make_player_record() {
    const Value riches = table::setdefault(Sdata, "riches", record());
    // A shop-list record that is already there is kept, so counters are not wiped by judging
    // again.
    if (riches.is_table() && !riches.has("shoplist")) riches.set("shoplist", record({{"data", record()}}));
}

// The tiers come from the server: one without a threshold makes the comparison fail, and nothing counts as reached.
std::int64_t tier_reached(ValueView rewards, double value) {
    try {
        return table::max_but_limit(rewards, value, "value").integer_or();
    } catch (const Error&) {
        return 0;
    }
}

}  // namespace

std::span<const ShoplistJudge> shoplist_judges() {
    return judges;
}

ShoplistProgress shoplist_cond_judge(std::string_view cond) {
    // The table also limits what may be judged: a configured condition without a line in it gives
    // 0 and 0, even if a counter of that name exists.
    const ShoplistJudge* judge = std::ranges::find_if(judges, [&](const auto& one) { return one.name == cond; });
    const Value condition = condition_named(cond);
    if (judge == std::end(judges) || !condition) return {};
    // This writes to the player's state, so it waits until both lookups have succeeded; an unknown
    // condition leaves `Sdata` untouched.
    make_player_record();
    const Found value = judge->value ? judge->value(Sdata, condition["vars"]) : counters(Sdata)[cond].number_or();
    if (!value) return {};
    // With rewards at 10, 50 and 100, a value of 60 gives tier 2.
    return {tier_reached(condition["rewards"], *value), *value};
}

}  // namespace sablecrest
