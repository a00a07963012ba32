// What every configuration module is written with: the core vocabulary, and the shapes that many tables share.
#pragma once

#include "code/config/names.h"
#include "code/core/clock.h"
#include "code/core/format.h"
#include "code/core/tables.h"
#include "code/core/translate.h"

namespace sablecrest {

// So many of an item (by id) or a currency (by key).
struct Amount {
    ValueView id;
    ValueView num;
};
using Amounts = std::initializer_list<Amount>;

// A run of ids, both ends included. {id} is that id alone.
struct IdRange {
    int first;
    int last = first;

    constexpr bool has(int id) const { return id >= first && id <= last; }
};

// Whether one of the rows has the id, for the checks that a table's references name rows of another.
template <class Row, std::size_t N>
constexpr bool has_row(const Row (&rows)[N], double id) {
    for (const Row& row : rows) {
        if (row.id == id) return true;
    }
    return false;
}

// Whether each row's `place` lies from `first` to `last`, for the rows that name a row of another table by its place.
template <class Row, std::size_t N, class Place>
constexpr bool places_within(const Row (&rows)[N], Place Row::*place, std::ptrdiff_t first, std::ptrdiff_t last) {
    for (const Row& row : rows) {
        if (row.*place < first || row.*place > last) return false;
    }
    return true;
}

// The record of `table` under `key`, which a row of another table names. One that is not there fails the load, with
// `what` naming the table's records: "no dark suit piece coatt". A `Referrer` adds the row that names it.
Value record_named(ValueView table, ValueView key, Literal what);

// The two spellings of a cost, reward or drop: a list of {id, num} records, and a map from id to count.
Value cost_list(Amounts amounts, Literal id_field = "id", Literal num_field = "num");
Value count_map(Amounts amounts);

// An attribute map that gives each of the keys the same value.
Value attr_map(Cells keys, ValueView value);
// What texts call 全属性: the same percentage of life, both attacks and both defences.
Value all_attributes(ValueView percent);

// The running total of a ladder of attribute gains. Add whole numbers and let it divide last: with a divisor of 10,
// gains of 1 and 2 make exactly 0.3.
class AttrTotal {
public:
    // The `zeros` stand in every map from the start; other keys appear when first raised.
    explicit AttrTotal(Cells zeros = {}, int divisor = 1);

    void add(ValueView key, double gain);
    void add(Fields gains);
    double operator[](ValueView key) const;
    Value map() const;  // the totals so far, as a new table

private:
    Value sums_;
    int divisor_;
};

// A milestone table: {attr, desc} under each threshold, `attr` being the total of all gains up to there.
class Milestones {
public:
    explicit Milestones(Cells zeros = {}, int divisor = 1) : total_(zeros, divisor) {}

    // Gives the new record, for a table whose records have further fields.
    Value add(ValueView threshold, Fields gains, ValueView desc);
    const Value& table() const { return table_; }

private:
    AttrTotal total_;
    Value table_ = Value::table();
};

// The record at the largest threshold not above `value`; nothing below the first.
Value milestone_in_force(ValueView milestones, double value);

// numerator / denominator in whole numbers, for numerators of 0 or more. Plain `/` rounds down.
constexpr std::int64_t divide_half_up(std::int64_t numerator, std::int64_t denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

constexpr std::int64_t divide_half_even(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t rounded = divide_half_up(numerator, denominator);
    const bool tie = 2 * (numerator % denominator) == denominator;
    return tie && rounded % 2 == 1 ? rounded - 1 : rounded;
}

// Colour spans of rich text. Texts are translation keys, so one that leaves its span open must go on doing so.
namespace colour {
inline constexpr Literal green = "#20ff00";   // amounts, bonuses and effects
inline constexpr Literal orange = "#f2a62a";  // synthesis lines and sources
inline constexpr Literal amber = "#ffa800";   // choices and time limits
inline constexpr Literal red = "#ff0000";
}  // namespace colour

std::string span(std::string_view colour, ValueView text);       // <font color="...">text</font>
std::string open_span(std::string_view colour, ValueView text);  // the same without the end tag
std::string green(ValueView text);
std::string orange(ValueView text);

// The texts joined by line feeds; those that are nothing are left out.
std::string lines(Cells texts);

}  // namespace sablecrest
