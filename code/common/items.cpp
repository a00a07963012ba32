/*
 * Resolves item references to display records, picks the icon and name for a class, and counts
 * what the player owns to test costs. Record lookups ask the currency table VD before cfg_item, so
 * a key found in both is a currency. Counts come from Sdata or from Udata, and the counting
 * function behind a test decides which currencies it sees: worn pieces are added in getEnoughTimes
 * alone, and the festival points are worked out for checkIsEnough alone.
 */
#include "code/common/items.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "code/config/builders.h"
#include "code/config/names.h"
#include "code/services/gating.h"
#include "code/services/player_state.h"
#include "code/services/user_state.h"
#include "code/services/world.h"

namespace sablecrest {
namespace {

constexpr ValueView common_currencies[] = {"coin", "diamond", "rongyu", "liquan", "fusion_coin"};

bool is_common_currency(ValueView reference) {
    return std::ranges::find(common_currencies, reference) != std::end(common_currencies);
}

double in_pinfo(ValueView key) {
    return Sdata["pinfo"][key].number_or();
}

double in_bag(ValueView item_id) {
    return Sdata["pbag"][item_id].number_or();
}

double guild_coin() {
    return Sdata["pclub"]["clubcoin"].number_or();
}

double currency_owned(ValueView key) {
    if (key == "clubcoin") return guild_coin();
    return key == "zijin" ? Sdata["club"]["zijin"].number_or() : in_pinfo(key);
}

// The two guild keys are named beside VD so that they count as currencies even if VD has no record
// of them. currency_owned then finds each in its own part of Sdata.
double owned(ValueView reference) {
    const bool is_currency = reference == "clubcoin" || reference == "zijin" || VD[reference];
    return is_currency ? currency_owned(reference) : Udata->getItemNum(reference);
}

double festival_points() {
    const Value data = Sdata["riches"]["mjj"]["data"];
    return data["jifen"].number_or() - data["costjifen"].number_or();
}

// Counts slots, not kinds: the same id worn in two slots gives 2.
int worn_pieces(ValueView item_id) {
    int worn = 0;
    for (const Entry& slot : Sdata["pclothes"].pairs()) worn += slot.value == item_id;
    return worn;
}

// The result doesn't depend on `popup`, and without a current world a shortage is reported by the
// result alone.
bool covers(double amount, ValueView reference, double need, bool popup) {
    if (amount >= need) return true;
    if (popup && currWorld) currWorld->popDialog("item", record({{"status", "notenough"}, {"itemid", reference}}));
    return false;
}

std::string text_of(ValueView value) {
    return value ? tostring(value) : "";
}

// A fragment names its slot in param.part, a whole piece by its itemcaty. With slot weapon, class
// flame and path 3 the icon is "equip_weapon_flame_3"; for luoli the last part is "1" whatever the
// path. The class's own name in cfg_zb goes before the item's name.
ItemLook equipment_look(ValueView item, std::string_view job) {
    const bool is_fragment = item["itemcaty"] == "equipsp";
    const Value slot = is_fragment ? item["param"]["part"] : item["itemcaty"];
    const Value class_name = cfg_zb[item["param"]["equipid"]]["name"][job];
    ItemLook look{concat("equip_", slot, "_", job, "_", job == "luoli" ? Value("1") : item["path"]),
                  text_of(class_name ? class_name : item["name"])};
    if (is_fragment) look.name += __("碎片").text();
    return look;
}

ItemLook fashion_look(ValueView item, std::string_view job) {
    const Value fashions = LB["SHIZHUANG"]["info"];
    const Value id = item["param"]["id"];
    // An id that the catalogue lacks is shown as fashion 1.
    const Value fashion = fashions[fashions.has(id) ? id : Value(1)];
    return {text_of(fashion["icon"][job]), text_of(fashion["name"][job])};
}

}  // namespace

Value item_stub() {
    return record({{"err", true}, {"quality", 1}, {"bln", __("错误")}});
}

Value gf9(ValueView reference) {
    if (const Value currency = VD[reference]) return currency;
    const Value item = cfg_item[reference];
    return item ? item : item_stub();
}

Value getItemConfigExt(ValueView reference, std::string_view activity) {
    if (const Value currency = VD[reference]) return currency;
    if (const Value item = cfg_item[reference]) return item;
    return activity.empty() ? Value() : cfeastBy(activity)["ccf"]["daibi"][reference];
}

ItemLook getItemPath(ValueView item, std::string_view job) {
    // Only a number is taken as an id and looked up; any other value is read as the record itself.
    if (item.is_number()) {
        const Value found = cfg_item[item];
        if (!found) fail(concat("no item ", item));
        return getItemPath(found, job);
    }
    const Value kind = item["itemcaty"];
    if (kind == "shizhuang") return fashion_look(item, job);
    // These two kinds keep the path and name of their record even if their caty is "equip", so
    // they have to be ruled out before the equipment test.
    const bool has_own_look = kind == "horseequip" || kind == "bianshenequip";
    if (!has_own_look && (item["caty"] == "equip" || kind == "equipsp")) return equipment_look(item, job);
    return {text_of(item["path"]), text_of(item["name"])};
}

double getItemNumber(ValueView reference) {
    return is_common_currency(reference) ? in_pinfo(reference) : Udata->getItemNum(reference);
}

double getItemNumExt(ValueView reference, std::string_view activity) {
    if (VD[reference]) return currency_owned(reference);
    if (cfg_item[reference]) return in_bag(reference);
    return Sdata["riches"][activity]["data"][reference].number_or();
}

// The scarcest entry decides: owning 7 where 2 are needed gives 3 times, owning 5 where 5 are
// needed gives 1, so the answer is 1. Skipping counts of zero or less also keeps the division
// sound. A map that is empty, or has only such counts, gives 0.
double getEnoughTimes(ValueView costs) {
    std::optional<double> fewest;
    for (const auto& [reference, count] : costs.pairs()) {
        if (count.number_or() <= 0) continue;  // what costs nothing sets no limit
        const double times = std::floor((getItemNumber(reference) + worn_pieces(reference)) / count.number());
        fewest = std::min(times, fewest.value_or(times));
    }
    return std::max(0.0, fewest.value_or(0));
}

bool isHasEnough(double need, ValueView currency, ValueView item_id) {
    if (!currency) return Udata->getItemNum(item_id) >= need;
    return (currency == "clubcoin" ? guild_coin() : in_pinfo(currency)) >= need;
}

bool is_enough_item(ValueView item_id, double need) {
    return in_bag(item_id) >= need;
}

// Each entry is tested by itself, and an empty map counts as paid for.
bool is_enough_items(ValueView costs) {
    for (const auto& [reference, count] : costs.pairs()) {
        if ((VD[reference] ? in_pinfo(reference) : Udata->getItemNum(reference)) < count.number_or()) return false;
    }
    return true;
}

bool checkIsEnoughExt(ValueView reference, double need, std::string_view activity) {
    return getItemNumExt(reference, activity) >= need;
}

bool checkIsEnough(ValueView reference, double need, bool popup) {
    return covers(reference == "mjjjf" ? festival_points() : owned(reference), reference, need, popup);
}

bool checkIsEnoughItems(ValueView costs, bool popup) {
    for (const auto& [reference, count] : costs.pairs()) {
        if (!covers(owned(reference), reference, count.number_or(), popup)) return false;
    }
    return true;
}

// Rows are ordered by quality, then quality2, then id, each from high to low: quality 4 with
// quality2 5 comes before quality 4 with quality2 3. gf9 gives an unknown id the stub, so it stays
// in the list and ranks with quality 1. Rows of equal rank keep the order of the map.
Value formatitems(ValueView counts) {
    struct Row {
        std::tuple<double, double, double> rank;
        Value shown;
    };
    std::vector<Row> rows;
    for (const auto& [id, num] : counts.pairs()) {
        const Value item = gf9(id);
        rows.push_back({{item["quality"].number_or(), item["quality2"].number_or(), id.number_or()},
                        record({{"id", id}, {"num", num}})});
    }
    std::ranges::stable_sort(rows, std::greater(), &Row::rank);
    return list_of(rows, [](const Row& row) { return row.shown; });
}

Value getItemId(ValueView awards, int index, ValueView job) {
    const Value award = awards[index];
    // A class map wins over both plain fields, and `id` is preferred to `itemid`.
    if (const Value by_class = award["job"]) return by_class[job ? Value(job) : Sdata["pinfo"]["job"]];
    return award["id"] ? award["id"] : award["itemid"];
}

}  // namespace sablecrest
