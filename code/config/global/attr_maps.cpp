// The rules for reading and showing attribute maps.
#include <algorithm>
#include <limits>

#include "code/config/builders.h"
#include "code/config/global/cfg_attr.h"
#include "code/core/table_ext.h"

namespace sablecrest {
namespace {

// clang-format off
// Shown as percentages whatever the attribute catalogue says.
constexpr Literal further_percentages[] = {
    "hpper", "hpreper", "attbasicper", "attbasicreper", "attelementper", "attelementreper",
    "phydefper", "phydefreper", "magdefper", "magdefreper",
    "criticalper", "toughper", "dodgeper", "hitper", "blockper", "antiblockper",
    "criticalage", "anticriticalage", "allupp", "alldownp",
    "flamedefper", "flamedefreper", "frozendefper", "frozendefreper", "thunderdefper", "thunderdefreper",
    "attbasicdownp", "elementsdown", "yuansukangxingper",
};
// clang-format on

bool is_reper(std::string_view key) {
    return key.ends_with("reper");
}

// Two keys can become one: for flame, `attbasicdef` and `phydef` both end as `phydef`. The values
// therefore go through a total instead of being set key by key.
Value resolved_for_class(ValueView map, std::string_view job) {
    AttrTotal total;
    for (const auto& [key, value] : map.pairs()) total.add(getRealAttr(job, key.text()), value.number());
    return total.map();
}

// Keys of equal rank go alphabetically, so that a list does not depend on how its map was put together.
Value keys_by_rank(ValueView map) {
    std::vector<std::pair<double, std::string>> ranked;
    for (const Entry& entry : map.pairs()) {
        // A key without a `sort` in the catalogue gets the largest double and so goes to the end
        // of the list.
        ranked.emplace_back(cfg_attr[entry.key]["sort"].number_or(std::numeric_limits<double>::max()),
                            entry.key.text());
    }
    // Pairs compare by rank first and by key text second, which settles equal ranks.
    std::sort(ranked.begin(), ranked.end());
    return list_of(ranked, [](const auto& rank_and_key) { return Value(rank_and_key.second); });
}

// A percentage that the catalogue lacks ("hpreper", "hitper") borrows the label of what it is a percentage of.
Value label_of(std::string_view key, Literal field) {
    // The empty suffix comes first, so a key's own label wins. "hpreper" also ends in "per", but
    // that leaves "hpre"; the third round leaves "hp". The `ends_with` test also keeps the
    // subtraction from going below zero.
    for (const std::string_view suffix : {"", "per", "reper"}) {
        if (!key.ends_with(suffix)) continue;
        if (Value label = cfg_attr[key.substr(0, key.size() - suffix.size())][field]) return label;
    }
    // Reached only when no round found a label. A key that matches neither of these is shown as it
    // is.
    if (key == "fangyuper") return __("防御");
    if (key == "yuansukangxingper") return __("元素抗性");
    return key;
}

}  // namespace

// Turns the two defence keys that depend on the class into concrete ones. For frozen they become
// `magdef` and `frozendef`, for flame `phydef` and `flamedef`. Other keys come back unchanged.
std::string getRealAttr(std::string_view job, std::string_view key) {
    if (key == "attbasicdef") return job == "frozen" ? "magdef" : "phydef";
    if (key == "attelementdef") return concat(job, "def");
    return std::string(key);
}

Value global_percentage_keys() {
    return list_of(further_percentages);
}

// The result is as long as `keys`, so positions still match: hpper, hpreper, attbasicper gives
// hpper, hpper, attbasicper. The list must open with a key that does not end in "reper", since
// `before` holds no key until one has been met.
Value reper_as_the_key_before(ValueView keys) {
    const Value stepped = Value::table();
    Value before;
    for (const Value& key : keys.items()) {
        if (!is_reper(key.text())) before = key;
        stepped.push(before);
    }
    return stepped;
}

std::vector<Literal> percentage_keys_but_reper() {
    std::vector<Literal> keys;
    std::ranges::copy_if(further_percentages, std::back_inserter(keys), [](Literal key) { return !is_reper(key); });
    return keys;
}

// Either source is enough: the catalogue's own flag or the `percentAdd` list.
bool isper(std::string_view key) {
    return cfg_attr[key]["isper"] || table::inarray(key, CCC["percentAdd"]);
}

// Walks the fixed order and not the map, so a key that `ATTR_ORDER` lacks is left out of the
// result. `keys_by_rank` keeps such keys.
Value getOrderKeys(ValueView map) {
    const Value keys = Value::table();
    for (const Value& key : CCC["ATTR_ORDER"].items()) {
        if (map[key]) keys.push(key);
    }
    return keys;
}

// Adds to the key's own value what other held attributes convert into it. With 10 held directly
// and 200 of another that translates at a rate of 0.5, the amount is 110. Conversion goes one
// step: converted amounts are not converted again. The key itself may be absent from the map and
// then starts from 0.
double attr_amount(ValueView map, std::string_view key) {
    double amount = map[key].number_or(0);
    for (const auto& [held, value] : map.pairs()) {
        for (const Value& share : cfg_attr[held]["translate"].items()) {
            if (share["to"] == key) amount += value.number() * share["rate"].number();
        }
    }
    return amount;
}

// Class keys are resolved first, because the order, the labels and the percent signs are all
// looked up by the resolved key. Without `by_rank`, attributes outside `ATTR_ORDER` get no line.
std::vector<AttrLine> show_attrs(ValueView map, std::string_view job, AttrListStyle style) {
    const Value resolved = resolved_for_class(map, job);
    const Value keys = style.by_rank ? keys_by_rank(resolved) : getOrderKeys(resolved);
    const Literal field = style.short_labels ? Literal("smallName") : Literal("name");

    std::vector<AttrLine> shown;
    for (const Value& key : keys.items()) {
        shown.push_back({
            .key = tostring(key),
            .label = tostring(label_of(key.text(), field)),
            .value = concat(resolved[key], isper(key.text()) ? "%" : ""),
        });
    }
    return shown;
}

}  // namespace sablecrest
