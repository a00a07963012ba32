// The small vocabulary in which tables are written: record, list, list_of, ladder, set_of and with.
#pragma once

#include <iterator>

#include "code/core/value.h"

namespace sablecrest {

// A key (number or text) and its value. A field whose value is nothing is left out; a later field replaces an earlier.
struct Field {
    ValueView key;
    ValueView value;
};

// Both may be members of constexpr rows, such as `Fields attr` written {{"hp", 500}, {"phydef", 20}}.
using Fields = std::initializer_list<Field>;
using Cells = std::initializer_list<ValueView>;

// record({{"id", 50}, {"num", 3}}), or with number keys record({{50, 3}, {"coin", 1000}}).
Value record(Fields fields = {});

// list({15, 906}): positions from 1. A cell that is nothing leaves a hole.
Value list(Cells cells = {});

// Every member mapped to 1, which is how the tables spell a set.
Value set_of(Cells members);

// Stores the fields in a table; here a field whose value is nothing removes the entry.
void assign(ValueView table, Fields fields);

// A copy of `base` with these fields changed, added or removed.
Value with(ValueView base, Fields fields);

// The value of a field that only some records have: {"quality2", when(level >= 5, 7)}.
Value when(bool present, ValueView value);

// A list of the numbers, texts or Values of a C++ range, or of what `make` gives for each of its rows.
template <class Rows, class Make>
Value list_of(const Rows& rows, Make make) {
    Value result = Value::table(std::size(rows));
    int position = 0;
    for (const auto& row : rows) result.set(++position, make(row));
    return result;
}

template <class Rows>
Value list_of(const Rows& rows) {
    return list_of(
        rows, [](const auto& row) -> const auto& { return row; });
}

// What `make` gives for each row, under the row's own key: keyed_by(tonics, &Tonic::id, tonic_record).
template <class Rows, class Row, class Key, class Make>
Value keyed_by(const Rows& rows, Key Row::*key, Make make) {
    Value result = Value::table(0, std::size(rows));
    for (const auto& row : rows) result.set(row.*key, make(row));
    return result;
}

// make(n) under every key n from `first` to `last`, both included, in rising order.
template <class Make>
Value ladder(int first, int last, Make make) {
    const int size = last < first ? 0 : last - first + 1;
    Value result = first == 0 || first == 1 ? Value::table(size, 1 - first) : Value::table(0, size);
    for (int n = first; n <= last; ++n) result.set(n, make(n));
    return result;
}

}  // namespace sablecrest
