// The top group's rules that count rewards, free turns and purchases. An activity's own settings are its `ccf`.
#include <algorithm>

#include "code/config/names.h"
#include "code/config/progress/cfg_auction.h"
#include "code/core/format.h"
#include "code/core/math_ext.h"
#include "code/hud/groups/rules.h"
#include "code/hud/groups/top/top_rules.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/requests.h"
#include "code/services/user_state.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

constexpr int target_days = 7;

Value settings_of(std::string_view activity) {
    return cfeastBy(activity)["ccf"];
}

// The activity runs and the servers have sent the player's record of it.
bool takes_part(Literal activity) {
    return cfeastBy(activity) && Sdata["riches"][activity].is_table();
}

bool has_first_recharge_rewards() {
    const Value got = activity_data("shouchonghaoli")["got"];
    for (int position = settings_of("shouchonghaoli")["list"].length(); position >= 1; --position) {
        if (!got.has(position)) return true;
    }
    return false;
}

bool has_wheel_turns() {
    return settings_of("lunpan")["count"].number_or() > activity_data("lunpan")["got"].number_or();
}

// Holds while diamond is not 0 or t differs from the configured times. Missing numbers count as 0,
// so with neither a record nor a setting it is false.
bool has_diamond_rebate() {
    const Value data = activity_data("zsfl");
    return data["diamond"].number_or() != 0 || settings_of("zsfl")["times"].number_or() != data["t"].number_or();
}

bool is_in_return_offer() {
    const Value offer = Sdata["pzshg"];
    // With fday 3 and on0 at a midnight, this holds on that day and the next two.
    return offer["isopen"] && day0time() - offer["on0"].integer_or() < cfg_zshg["fday"].integer() * DAY;
}

bool is_tomorrows_gift_offered() {
    const Value state = Sdata["penergy"];
    return Sdata["pmubiao"]["tid"].number_or() >= CCC["MRLQ_OPEN_MUBIAO_ID"].number() && !state["mrlq"] &&
           state["mrlqopent"];
}

bool is_transformation_offer_open() {
    return Sdata["pp"].is_table() && !Sdata["pp"]["bsth_award"];
}

bool has_auction_opened() {
    // The clock is moved by __1970 before the comparison, so opentime is on that shifted scale and
    // not on the one of now() itself.
    return now() + __1970 > cfg_auction["opentime"].integer();
}

// wenjuan diaocha: the questionnaire is done once its last question has an answer.
bool i_wjdc(engine::Clip& clip, ButtonEntry&) {
    constexpr int most_questions = 30;
    const Value activity = cfeastBy("wjdc");
    if (!JB->canjoin("wjdc") || !activity["ccf"].is_table() || !Sdata["pwjdc"].is_table()) return false;
    // With 12 questions the answer read is q12, with 40 it is q30.
    const int last = std::min(activity["ccf"]["questions"].count(), most_questions);
    if (Sdata["pwjdc"][concat("q", last)].count() > 0) return false;
    // This rule also writes to the clip, and does so only after every reason to hide the button
    // has been ruled out.
    write_under(clip, days_left_text(activity["endtime"].integer_or(now()) - now()), text_red);
    return true;
}

bool has_free_turns() {
    if (!takes_part("fxlp")) return false;
    const Value data = activity_data("fxlp");
    // Without VIP the daily share is one turn and viptimes is not read. With oldfreetimes 2 and
    // times 2 there is then one turn left; with times 3 there is none.
    const std::int64_t daily = player("vip") > 0 ? entry_or_last(settings_of("fxlp")["viptimes"], player("vip")) : 1;
    return daily + data["oldfreetimes"].integer_or() - data["times"].integer_or() > 0;
}

bool has_daily_reward() {
    // The claim is compared by day, so a missing goted differs from today and counts as unclaimed.
    return takes_part("bbyl") && activity_data("bbyl")["goted"] != getDay();
}

bool is_registered() {
    return Sdata["pinfo"]["regtime"].is_number();
}

bool is_in_first_week() {
    // Counts calendar days: someone who registered on a Monday at 15:00 stays in until the next
    // Monday at 0:00.
    return is_registered() && day0time(player("regtime")) + target_days * DAY > now();
}

bool has_finished_task(ValueView day) {
    for (const Value& group : day.items()) {
        for (const Value& task : group["tasks"].items()) {
            const Value own = Sdata["psevennew"][task["id"]];
            // Tasks with isP ask Udata for the progress; for the others a missing count of their
            // own is 0.
            const double progress = task["isP"] ? Udata->taskdone(task) : own["n"].number_or();
            if (progress >= task["num"].number() && !own["goted"]) return true;
        }
    }
    return false;
}

bool has_affordable_offer(ValueView day_number) {
    const Value bought = Sdata["psevennew"][day_number];
    for (const auto& [position, offer] : cfg_sevenbuy_new[day_number].pairs()) {
        // No record for the day means that nothing was bought, so every offer counts as in stock;
        // a missing position counts as 0 bought.
        const bool is_in_stock = !bought || bought[position].number_or() < offer["limit"].number();
        if (is_in_stock && offer["xj"].integer() <= player("diamond")) return true;
    }
    return false;
}

// The entries after the seventh belong to no day and count from the start.
bool has_target_to_claim() {
    if (!is_registered()) return false;
    if (has_old_targets()) return true;
    // Rounds up to days begun, in spans of 24 hours from the registration itself: 30 hours after
    // it the quotient is -1.25 and its floor -2, so two days have begun.
    const std::int64_t days_begun = -math::floor_divide(player("regtime") - now(), DAY);
    for (const auto& [number, day] : cfg_seven_new.get().pairs()) {
        const bool counts = number.integer() > target_days || number.integer() <= days_begun;
        if (counts && (has_finished_task(day) || has_affordable_offer(number))) return true;
    }
    return false;
}

// The basic turns and the VIP turns add up. The record must be a table, or a player whose record
// has not come would seem to have every turn left.
bool has_divine_stone_turns() {
    const Value own = Sdata["pshenshi"];
    const std::int64_t daily = cfg_shenshi["times"].integer() + entry_or_last(cfg_shenshi["viptimes"], player("vip"));
    return own.is_table() && daily > own["times"].integer_or();
}

bool is_guild_battle_news() {
    constexpr int sunday = 0, saturday = 6;
    return (getWeek() == saturday || getWeek() == sunday) && !JB->gonghuizhan_tishi;
}

// ziyuan daheng: each kind of resource has three steps, and each step a badge function.
bool has_exchange_reward(Literal activity) {
    const Value settings = settings_of(activity);
    for (const Value& kind : settings["kinds"].items()) {
        for (const std::string_view step : {"lj", "zd", "jd"}) {
            // For zydh and lj the function called is zydh_lj, with the settings of the kind and
            // the kind itself. The first lit one ends the search.
            if (JB->call(concat(activity, "_", step), {settings[kind], kind})) return true;
        }
    }
    return false;
}

bool has_resource_news() {
    // Without kinds the badge stays dark even if zytishi is unset; with them, an unset zytishi
    // lights it although no reward is ready.
    return settings_of("zydh")["kinds"] && (has_exchange_reward("zydh") || !Udata->get("zytishi"));
}

bool has_all_server_resource_news() {
    return has_exchange_reward("zydhall");
}

// A draw has been earned, or a deal is still free.
bool has_card_game_turn() {
    if (!takes_part("point21")) return false;
    const Value settings = settings_of("point21");
    const Value data = activity_data("point21");
    // Without a numeric n2n there is no draw to earn, whatever choujiang_jd says.
    const bool has_draw = settings["n2n"].is_number() && data["choujiang_jd"].number_or() >= settings["n2n"].number();
    return has_draw || data["fapai_cs"].number_or() < settings["free"].number_or();
}

bool is_halloween_hour() {
    const Value settings = settings_of("wsj");
    // A missing level sets no lower limit, as it counts as 0.
    return settings["level"].integer_or() <= player("level") && in_window(settings);
}

bool is_sold_on_own_channel() {
    return settings_of("acbuy")["chongzhi"].has(LoginMgr->channel_id());
}

Value update_offer() {
    return settings_of("clientupdate")[engine::platform().device.os];
}

bool is_update_reward_open() {
    return JB->canjoin("clientupdate") && update_offer()["isopen"] && !Udata->hddata("clientupdate")["goted"];
}

bool is_updated() {
    // A needed version that is missing or not numeric means not updated, whereas a missing stored
    // version counts as 0 and so falls short of any positive need.
    const std::optional<double> needed = tonumber(update_offer()["clientversion"]);
    return needed && *needed <= tonumber(engine::platform().store.get("clientversion")).value_or(0);
}

}  // namespace

// The constructor of Test is explicit, so a plain function has to be wrapped before an operator
// can join it to another rule; alone, it can stand as the rule itself. The clientupdate badge
// repeats its visibility test, so it stays dark when no reward is open.
void add_computed_rules(CityButtonGroup& group) {
    using namespace rule;
    // clang-format off
    group.define({
        {"jingji",       {.badge = check({"jjc", "cbdg"}) || (Test(is_guild_battle_news) && open("gh"))}},
        {"shenshi",      {.badge = Test(has_divine_stone_turns)}},
        {"bbyl",         {.badge = open("bbyl") && Test(has_daily_reward)}},
        {"wjdc",         {.shown = i_wjdc}},
        {"qrmb",         {.shown = Test(is_in_first_week), .badge = check({"qrmb"}) && Test(has_target_to_claim)}},
        {"fxlp",         {.badge = open("fxlp") && Test(has_free_turns)}},
        {"lunpan",       {.shown = open("xylp") && running("lunpan") && Test(has_wheel_turns)}},
        {"tomorrow",     {.shown = Test(is_tomorrows_gift_offered)}},
        {"shouchong",    {.shown = Test(has_first_recharge_rewards)}},
        {"bsth",         {.shown = open("bsth") && Test(is_transformation_offer_open)}},
        {"zshg",         {.shown = join("zshg") && Test(is_in_return_offer)}},
        {"zydh",         {.badge = has_resource_news}},
        {"zydhall",      {.badge = has_all_server_resource_news}},
        {"zsfl",         {.shown = running("zsfl") && Test(has_diamond_rebate)}},
        {"point21",      {.badge = has_card_game_turn}},
        {"auction",      {.shown = Test(has_auction_opened)}},
        {"acbuy",        {.shown = join("acbuy") && Test(is_sold_on_own_channel)}},  // the listed entry's hd_iid overrides it
        {"wsj",          {.shown = open("wsj") && Test(is_halloween_hour)}},
        {"clientupdate", {.shown = Test(is_update_reward_open), .badge = Test(is_update_reward_open) && Test(is_updated)}},
    });
    // clang-format on
}

}  // namespace sablecrest
