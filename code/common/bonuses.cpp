/*
 * Derives bonuses and caps from the player's state in `Sdata` and the config tables. Nothing is
 * kept between calls, so a result follows the state as it stands at that moment. Set bonuses
 * reduce many slot levels to one number, while the two caps add up a VIP amount and what other
 * features grant.
 */
#include "code/common/bonuses.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "code/config/names.h"
#include "code/core/table_ext.h"
#include "code/services/gating.h"
#include "code/services/player_state.h"

namespace sablecrest {
namespace {

// A slot without a level counts as 0 and so pulls the whole set down to 0.
int lowest_slot(ValueView levels) {
    std::int64_t lowest = std::numeric_limits<int>::max();
    for (const Value& slot : EQUIP_PART.get().items()) lowest = std::min(lowest, levels[slot].integer_or());
    return lowest;
}

int thresholds_reached(const Global& milestones, ValueView levels) {
    return table::getSplitK(milestones.get(), lowest_slot(levels)).position;
}

// The fourth highest level is the one that at least four sockets reach: 6, 5, 5, 3 and 2 give 3.
// With fewer than four counted sockets there is no set, hence 0.
int fourth_best_level(ValueView sockets) {
    constexpr std::size_t set_size = 4;
    constexpr int top_level = 6;
    std::vector<int> levels;
    for (const Entry& socket : sockets.pairs()) {
        const int level = cfg_item[socket.value]["lv"].integer_or();
        if (socket.value != 0 && level >= 1 && level <= top_level) levels.push_back(level);
    }
    std::ranges::sort(levels, std::greater());
    return levels.size() < set_size ? 0 : levels[set_size - 1];
}

int enchantment_levels() {
    double sum = 0;
    for (const Value& slot : EQUIP_PART.get().items()) {
        for (const Entry& enchantment : Sdata["pfumo"][slot].pairs()) sum += enchantment.value["lv"].number_or();
    }
    return Value(sum).integer();
}

// Of a level's rewards the last of the kind counts.
double altar_amount(ValueView level, ValueView rewards, std::string_view kind) {
    double amount = 0;
    for (const Value& id : level["reward"].items()) {
        // A later match overwrites the amount: rewards of 5 and then 8 give 8, not 13.
        if (rewards[id]["kind"] == kind) amount = rewards[id]["num"].number();
    }
    return amount;
}

// tequan: the privilege of a kind that the planets (xingqiu) opened so far grant.
Value privilege(std::string_view kind) {
    const Value artifact = LB["SHENQI"];
    const Value planets = artifact["xingqiu"];
    // Capped by the number of planets, so that the loop stays within the list whatever count the
    // state holds.
    const double opened = std::min<double>(Sdata["pp"]["sq"].number_or(), planets.length());
    for (int planet = 1; planet <= opened; ++planet) {
        const Value granted = artifact["tequan"][planets[planet]["tequanid"]];
        // The first planet with the kind wins, and without one the empty value lets callers fall
        // back to 0.
        if (granted["caty"] == kind) return granted;
    }
    return {};
}

double at_own_vip(ValueView by_vip) {
    // Positions start at 1 and VIP levels at 0, so VIP 3 reads position 4. A level beyond the
    // table gets the last entry.
    const std::int64_t position = Sdata["pinfo"]["vip"].integer_or() + 1;
    return by_vip[by_vip.has(position) ? position : by_vip.length()].number();
}

}  // namespace

std::optional<int> activateAttributesQuality(std::string_view feature, ValueView slot) {
    if (feature == "qianghua") return thresholds_reached(QIANGHUA_ADDITION, Sdata["pqianghua"]);
    if (feature == "duanzao") return thresholds_reached(DUANZAO_ADDITION, Sdata["pduanzao"]);
    // Here the lowest level itself is the result, with no milestone table in between.
    if (feature == "shengxing") return lowest_slot(Sdata["pshengxing"]);
    if (feature == "xiangqian") return fourth_best_level(Sdata["pxiangqian"][slot]);
    if (feature == "fuwen") return fourth_best_level(Sdata["pfuwen"][slot]);
    if (feature == "fumo") return enchantment_levels();
    return std::nullopt;
}

double getjitan_SpecialNum(std::string_view kind) {
    const double level = Sdata["clubjitan"]["level"].number_or();
    // An altar level counts only while the player has a guild.
    if (Sdata["pclub"]["clubid"].number_or() <= 0 || level < 1) return 0;
    const Value altar = cfg_clubshenqi["jitan"];
    return altar_amount(altar["shenli"][level], altar["rewards"], kind);
}

double gettaluo_SpecialNum(std::string_view kind) {
    if (!JB->isopen("taluo")) return 0;
    return altar_amount(cfg_taluo["altarlevel"][Sdata["ptaluo"]["lv"]], cfg_taluo["rewards"], kind);
}

double getmaxenergy() {
    return at_own_vip(VIP_MAX_ENERGY.get()) + privilege("energy")["energy"].number_or() + gettaluo_SpecialNum("tili") +
           getjitan_SpecialNum("tili");
}

double getmaxskillp() {
    const double totem_level = Sdata["ptotem"]["zj"].number_or();
    double from_totem = 0;
    for (const Value& step : cfg_totem["whole"].items()) {
        // Relies on steps sorted by rising `lv`, as the first one out of reach ends the search.
        // Each `sp` replaces the one before: with steps 10 and 20 worth 1 and 3, level 25 gives 3.
        if (totem_level <= 0 || step["lv"].number() > totem_level) break;
        from_totem = step["sp"].number();
    }
    return at_own_vip(VIPSKILLP.get()) + from_totem;
}

}  // namespace sablecrest
