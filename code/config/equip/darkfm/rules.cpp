// Drawing, pricing and showing a dark enchantment, and what its lines are worth.
#include <algorithm>

#include "code/config/equip/darkfm/tables.h"
#include "code/config/names.h"
#include "code/config/pools.h"
#include "code/core/table_ext.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

// The lowest quality at which automatic enchanting stops.
constexpr int orange_quality = 5;

int count_of(DarkLocks locks) {
    return locks.seal + locks.normal + locks.special;
}

// Draws in three steps that depend on each other: the attribute key, then a quality from that
// key's rows, then a value within that quality's range.
DarkLine draw_line(ValueView pool) {
    const Value key = draw_key(pool, "lucky");
    const Value rows = pool[key]["rows"];
    const int quality = draw_key(rows, "lucky").integer();
    const int value = engine::platform().random.between(rows[quality]["min"].integer(), rows[quality]["max"].integer());
    return {std::string(key.text()), quality, value};
}

std::string line_text(ValueView name_words, const DarkLine& line) {
    return concat(name_words[line.quality].text_or(), cfg_attr[line.key]["name"].text_or(), "+", line.value);
}

// Every needed seal must occur at least as often as asked, and further copies do no harm. An empty
// need counts as met.
bool is_met(ValueView need, std::span<const int> seals) {
    for (const auto& [seal, tables] : need.pairs()) {
        if (std::ranges::count(seals, seal.integer()) < tables.integer()) return false;
    }
    return true;
}

}  // namespace

// The sum of all `lv` values must reach the condition, so several low enchantments can do the work
// of a high one.
bool can_dark_enchant(ValueView enchantments) {
    double flames = 0;
    for (const Entry& enchantment : enchantments.pairs()) flames += enchantment.value["lv"].number_or();
    return flames >= cfg_darkfm["condition_num"].number();
}

Value dark_enchantment_cost(DarkGrade grade, int table_number, DarkLocks locks) {
    // The supreme grade has one diamond price and ignores `table_number`. The ordinary cost is
    // copied because the locks are added to it below, which would otherwise change the
    // configuration itself.
    Value cost = grade == DarkGrade::supreme ? count_map({{"diamond", cfg_darkfm["fumozhizun"]}})
                                             : Value::copy_of(cfg_darkfm["fumocost"][table_number]);
    // The price of each lock is charged on top of the ones before it: two locks cost
    // `lockdiamond[2]` plus `lockdiamond[1]`.
    for (int lock = count_of(locks); lock > 0; --lock) {
        table::mergeitem(cost, count_map({{"diamond", cfg_darkfm["lockdiamond"][lock]}}));
    }
    return cost;
}

// `held` is the caller's own copy. Locked parts pass through unchanged and the others are drawn
// anew, so with three locks nothing would be drawn at all.
DarkEnchantment draw_dark_enchantment(DarkGrade grade, DarkEnchantment held, DarkLocks locks) {
    require(count_of(locks) <= 2, "a dark enchantment locks at most two lines");
    const Value pools = cfg_darkfm[grade == DarkGrade::supreme ? "zhizun" : "putong"];
    if (!locks.seal) held.seal = draw_key(pools["qianzhui"]).integer();
    if (!locks.normal) held.normal = draw_line(pools["normal"]);
    if (!locks.special) held.special = draw_line(pools["special"]);
    return held;
}

bool can_auto_enchant(int vip) {
    return vip >= cfg_darkfm["zidongfumo_vip"].integer();
}

bool ends_auto_enchantment(const DarkEnchantment& enchantment) {
    const auto& [seal, normal, special] = enchantment;
    // One part of quality 5 or 6 is enough, whether it is the seal or a line.
    return std::max({seal_quality(seal), normal.quality, special.quality}) >= orange_quality;
}

std::string normal_line_text(const DarkLine& line) {
    return line_text(cfg_darkfm["normalname"], line);
}

std::string special_line_text(const DarkLine& line) {
    return line_text(cfg_darkfm["specialname"], line);
}

// Returns positions in `jiacheng`, counted from 1. One set of seals may meet several combinations,
// and the same seal counts for each.
std::vector<int> active_seal_combinations(std::span<const int> seals) {
    std::vector<int> active;
    for (const auto& [number, combination] : cfg_darkfm["jiacheng"].pairs()) {
        if (is_met(combination["need"], seals)) active.push_back(number.integer());
    }
    return active;
}

Value seal_combination_bonus(std::span<const int> seals) {
    Value bonus = Value::table();
    for (const int number : active_seal_combinations(seals)) {
        table::mergeitem(bonus, cfg_darkfm["jiacheng"][number]["attr"]);
    }
    return bonus;
}

// A locked part earns nothing, since it was not drawn. With the seal locked, a normal line of
// quality 3 and a special line of quality 5 earn 10 + 100 = 110.
int dark_power_earned(const DarkEnchantment& enchantment, DarkLocks locks) {
    const auto earned = [](Literal kind, int quality, bool locked) {
        return locked ? 0 : cfg_darkfm["darkpower"][kind][quality].integer_or();
    };
    return earned("qianzhui", seal_quality(enchantment.seal), locks.seal) +
           earned("normal", enchantment.normal.quality, locks.normal) +
           earned("special", enchantment.special.quality, locks.special);
}

// `cost` is the total from the start, not the price of one level, so it is compared with all the
// experience earned: 150 for level 1 and 600 for level 2. Past the last level there is no record
// and the answer is false.
bool can_raise_dark_power(int level, double experience) {
    const Value next = cfg_darkfm["darkpower_attr"][level + 1];
    return next && experience >= next["cost"].number();
}

Value dark_addition(int count) {
    const Value tiers = cfg_darkfm["addition"];
    // `max_but_limit` yields a position in the tier list, and the `attr` of that one tier is
    // returned. Tiers are not added up.
    return tiers[table::max_but_limit(tiers, count, "num")]["attr"];
}

}  // namespace sablecrest
