#include "code/core/table_ext.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "code/core/tables.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

Value compared(const Value& value, ValueView field) {
    return field.is_nothing() ? value : value[field];
}

bool is_greater(ValueView a, ValueView b) {
    return is_less(b, a);
}

using Order = bool (*)(ValueView, ValueView);

std::vector<Value> sorted_keys(ValueView map) {
    std::vector<Value> keys;
    keys.reserve(map.count());
    for (const Entry& entry : map.pairs()) keys.push_back(entry.key);
    std::sort(keys.begin(), keys.end(), is_less);
    return keys;
}

Entry extreme(ValueView map, ValueView keys, ValueView fallback, Order beats) {
    Entry best;
    const auto consider = [&](ValueView key, ValueView value) {
        if (value && (best.key.is_nothing() || beats(value, best.value))) best = {key, value};
    };
    if (keys) {
        for (const Value& key : keys.items()) consider(key, map[key] ? map[key] : Value(fallback));
    } else {
        for (const auto& [key, value] : map.pairs()) consider(key, value);
    }
    return best;
}

Value extreme_within(ValueView map, double limit, ValueView field, Order beats) {
    Entry best;
    for (const auto& [key, entry] : map.pairs()) {
        const Value value = compared(entry, field);
        if (!beats(value, limit) && (best.key.is_nothing() || beats(value, best.value))) best = {key, value};
    }
    return best.key;
}

template <class Qualifies>
Entry nearest_key(ValueView map, Order nearer, Qualifies qualifies) {
    Value best;
    for (const Entry& entry : map.pairs()) {
        if (qualifies(entry.key) && (best.is_nothing() || nearer(entry.key, best))) best = entry.key;
    }
    if (best.is_nothing()) best = 0;
    return {best, map[best]};
}

template <class Operation>
void combine(ValueView into, ValueView from, bool create, int depth, Operation operation) {
    if (!into || !from || depth <= 0) return;
    for (const auto& [key, value] : from.pairs()) {
        if (create && !into[key] && value.is_number()) into.set(key, 0);
        if (create && !into[key] && value.is_table()) into.set(key, Value::table());
        const Value own = into[key];
        if (own.is_number()) into.set(key, operation(own.number(), value.number()));
        if (own.is_table()) combine(own, value, create, depth - 1, operation);
    }
}

}  // namespace

namespace table {

// The walk's counter starts at 1 and rises before each entry, so it reaches the limit where the map has at least the
// limit less one entries; a limit of 0 or 1 is never reached.
int count(ValueView map) {
    const auto limit = engine::platform().loop_limit;
    const auto entries = static_cast<std::size_t>(map.count());
    if (LOOP && limit && *limit >= 2 && entries + 1 >= *limit) LOOP();
    return map.count();
}

int jinhao(ValueView list) {
    int filled = 0;
    while (list.has(filled + 1)) ++filled;
    return filled;
}

bool isempty(ValueView map) {
    return map.count() == 0;
}

double sum(ValueView map) {
    double total = 0;
    for (const Entry& entry : map.pairs()) total += entry.value.number();
    return total;
}

bool inarray(ValueView value, ValueView map) {
    return !find(map, value).key.is_nothing();
}

bool inarrays(ValueView first, ValueView second) {
    for (const Entry& entry : second.pairs()) {
        if (inarray(entry.value, first)) return true;
    }
    return false;
}

Entry find(ValueView map, ValueView value, ValueView after_key, ValueView field) {
    if (value.is_nothing()) return {};
    bool started = after_key.is_nothing();
    for (const Entry& entry : map.pairs()) {
        if (started && compared(entry.value, field) == value) return entry;
        started |= entry.key == after_key;
    }
    return {};
}

Entry ifind(ValueView list, ValueView value, int from, ValueView field) {
    if (value.is_nothing()) return {};
    for (int position = from; position <= list.length(); ++position) {
        if (compared(list[position], field) == value) return {position, list[position]};
    }
    return {};
}

Value array_key(ValueView map, ValueView value, ValueView field) {
    return find(map, value, nothing, field).key;
}

Entry min(ValueView map, ValueView keys, ValueView fallback) {
    return extreme(map, keys, fallback, is_less);
}

Entry max(ValueView map, ValueView keys, ValueView fallback) {
    return extreme(map, keys, fallback, is_greater);
}

Value max_but_limit(ValueView map, double limit, ValueView field) {
    return extreme_within(map, limit, field, is_greater);
}

Value min_but_limit(ValueView map, double limit, ValueView field) {
    return extreme_within(map, limit, field, is_less);
}

Split getSplitK(ValueView map, ValueView value, bool next) {
    const std::vector<Value> sorted = sorted_keys(map);
    const std::size_t position = std::upper_bound(sorted.begin(), sorted.end(), value, is_less) - sorted.begin();
    const std::size_t chosen = next && position < sorted.size() ? position + 1 : position;
    const Value key = chosen == 0 ? Value(0) : sorted[chosen - 1];
    return {key, map[key], list_of(sorted), static_cast<int>(position)};
}

Entry getSplitK2(ValueView map, ValueView value) {
    return nearest_key(map, is_less, [&](ValueView key) { return is_less(value, key); });
}

Entry getSplitK3(ValueView map, ValueView value) {
    return nearest_key(map, is_greater, [&](ValueView key) { return is_less(key, value); });
}

Entry getSplitK4(ValueView map, ValueView value) {
    return nearest_key(map, is_less, [&](ValueView key) { return !is_less(key, value); });
}

Value keys(ValueView map) {
    return kvs(map).keys;
}

KeysAndValues kvs(ValueView map) {
    KeysAndValues lists{Value::table(map.count()), Value::table(map.count())};
    for (const auto& [key, value] : map.pairs()) {
        lists.keys.push(key);
        lists.values.push(value);
    }
    return lists;
}

Value double_(ValueView map, double factor) {
    Value products = Value::table();
    for (const auto& [key, value] : map.pairs()) products.set(key, std::trunc(value.number() * factor));
    return products;
}

void clean(ValueView map) {
    for (const Entry& entry : map.pairs()) map.set(entry.key, nothing);
}

Value setdefault(ValueView map, ValueView key, ValueView fallback) {
    if (!map[key]) map.set(key, fallback);
    return map[key];
}

void merge(ValueView into, ValueView from) {
    for (const auto& [key, value] : from.pairs()) into.set(key, value);
}

void mergeitem(ValueView into, ValueView from, double factor) {
    for (const auto& [key, value] : from.pairs()) {
        const Value own = into[key];
        into.set(key, (own ? own.number() : 0) + value.number() * factor);
    }
}

void table_add_table(ValueView into, ValueView from, bool create, int depth) {
    combine(into, from, create, depth, std::plus());
}

void table_mul_table(ValueView into, ValueView from, bool create, int depth) {
    combine(into, from, create, depth, std::multiplies());
}

}  // namespace table

Value array_search(ValueView value, ValueView map) {
    return table::array_key(map, value);
}

Value array_reverse(ValueView map) {
    Value reversed = Value::table();
    for (const auto& [key, value] : map.pairs()) reversed.set(value, key);
    return reversed;
}

Value clone(ValueView map, int depth) {
    require(map.is_table());
    Value copy = Value::copy_of(map);
    if (depth <= 1) return copy;
    for (const auto& [key, value] : map.pairs()) {
        if (value.is_table()) copy.set(key, clone(value, depth - 1));
    }
    return copy;
}

bool is_less(ValueView a, ValueView b) {
    return a.is_text() ? a.text() < b.text() : a.number() < b.number();
}

Entry inext(ValueView list, double position) {
    const double next = std::trunc(position) + 1;
    return list.has(next) ? Entry{next, list[next]} : Entry{};
}

kpairs::kpairs(ValueView map) : map_(map), keys_(sorted_keys(map)) {}

}  // namespace sablecrest
