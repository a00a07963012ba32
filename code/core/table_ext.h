// The table extensions: counting, searching, bracket lookups, copying and merging. Where a `field` is given, that
// field of each value is compared in place of the value.
#pragma once

#include <vector>

#include "code/core/value.h"

namespace sablecrest {

// Told when `table::count` meets a table as large as the platform's loop limit.
inline void (*LOOP)() = nullptr;

namespace table {

int count(ValueView map);
int jinhao(ValueView list);  // the positions up to the first gap; jinhao is the "#" sign
bool isempty(ValueView map);
double sum(ValueView map);
bool inarray(ValueView value, ValueView map);
bool inarrays(ValueView first, ValueView second);

// A search that finds no entry gives one whose key and value are nothing.
Entry find(ValueView map, ValueView value, ValueView after_key = {}, ValueView field = {});
Entry ifind(ValueView list, ValueView value, int from = 1, ValueView field = {});
Value array_key(ValueView map, ValueView value, ValueView field = {});

// Among equals the first met wins. With `keys`, only those are compared, one that holds nothing taking the fallback.
Entry min(ValueView map, ValueView keys = {}, ValueView fallback = {});
Entry max(ValueView map, ValueView keys = {}, ValueView fallback = {});
Value max_but_limit(ValueView map, double limit, ValueView field = {});
Value min_but_limit(ValueView map, double limit, ValueView field = {});

// Bracket lookups give a key, or 0 when there is none, and the map's entry there.
struct Split {
    Value key;
    Value value;
    Value keys;    // all of them, sorted
    int position;  // in `keys`, of the largest key not above the value; 0 if none
};
Split getSplitK(ValueView map, ValueView value, bool next = false);  // the largest key not above, or the one after it
Entry getSplitK2(ValueView map, ValueView value);                    // the smallest key above
Entry getSplitK3(ValueView map, ValueView value);                    // the largest key below
Entry getSplitK4(ValueView map, ValueView value);                    // the smallest key not below

struct KeysAndValues {
    Value keys;
    Value values;
};
Value keys(ValueView map);
KeysAndValues kvs(ValueView map);
Value double_(ValueView map, double factor);  // a new map of the products, cut toward zero
void clean(ValueView map);
Value setdefault(ValueView map, ValueView key, ValueView fallback);

// These change their first map.
void merge(ValueView into, ValueView from);
void mergeitem(ValueView into, ValueView from, double factor = 1);
void table_add_table(ValueView into, ValueView from, bool create = false, int depth = 9);
void table_mul_table(ValueView into, ValueView from, bool create = false, int depth = 9);

}  // namespace table

Value array_search(ValueView value, ValueView map);
Value array_reverse(ValueView map);
// Below `depth` levels, nested maps are shared.
Value clone(ValueView map, int depth = 9);

// The order of numbers, or of texts by bytes; comparing anything else is a programming error.
bool is_less(ValueView a, ValueView b);

// The entry after a position of a list; its key is nothing at the first gap.
Entry inext(ValueView list, double position = 0);

// Walks a map in rising key order, giving each key with what it holds when its turn comes.
class kpairs {
public:
    explicit kpairs(ValueView map);

    struct Iterator {
        const kpairs* walk;
        std::size_t place;

        Entry operator*() const { return {walk->keys_[place], walk->map_[walk->keys_[place]]}; }
        void operator++() { ++place; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, keys_.size()}; }

private:
    Value map_;
    std::vector<Value> keys_;
};

}  // namespace sablecrest
