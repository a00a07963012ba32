/*
 * Writes amounts, attributes, milestones and coloured text in the shapes that configuration tables
 * hold. AttrTotal keeps its sums undivided and divides only on reading. Milestones feeds each
 * step's gains into one and stores the total so far, which milestone_in_force can then find by
 * threshold.
 */
#include "code/config/builders.h"

namespace sablecrest {

Value record_named(ValueView table, ValueView key, Literal what) {
    Value found = table[key];
    if (!found.is_table()) fail_with("no {#1} {#2}", {what, key});
    return found;
}

Value cost_list(Amounts amounts, Literal id_field, Literal num_field) {
    return list_of(amounts, [&](const Amount& amount) {
        return record({{id_field, amount.id}, {num_field, amount.num}});
    });
}

Value count_map(Amounts amounts) {
    return keyed_by(amounts, &Amount::id, [](const Amount& amount) { return amount.num; });
}

Value attr_map(Cells keys, ValueView value) {
    Value map = Value::table(0, keys.size());
    for (const ValueView key : keys) map.set(key, value);
    return map;
}

Value all_attributes(ValueView percent) {
    return attr_map({"attbasicper", "attelementper", "hpper", "magdefper", "phydefper"}, percent);
}

AttrTotal::AttrTotal(Cells zeros, int divisor) : sums_(attr_map(zeros, 0)), divisor_(divisor) {}

void AttrTotal::add(ValueView key, double gain) {
    // A key that is not among the zeros starts from 0 here.
    sums_.set(key, sums_[key].number_or(0) + gain);
}

void AttrTotal::add(Fields gains) {
    for (const Field& gain : gains) add(gain.key, gain.value.number());
}

double AttrTotal::operator[](ValueView key) const {
    return sums_[key].number_or(0) / divisor_;
}

Value AttrTotal::map() const {
    Value totals = Value::copy_of(sums_);
    if (divisor_ == 1) return totals;
    // Writes to the copy alone, so the undivided sums stay ready for the next gain.
    for (const auto& [key, sum] : sums_.pairs()) totals.set(key, sum.number() / divisor_);
    return totals;
}

Value Milestones::add(ValueView threshold, Fields gains, ValueView desc) {
    total_.add(gains);
    // Totals build up in the order of the calls, so add thresholds from the lowest up: gains of 1
    // at 5 and 1 at 10 store 1 and 2.
    Value milestone = record({{"attr", total_.map()}, {"desc", desc}});
    table_.set(threshold, milestone);
    return milestone;
}

Value milestone_in_force(ValueView milestones, double value) {
    Entry best;
    for (const Entry& entry : milestones.pairs()) {
        // Looks at every entry, so the order of the pairs does not matter. With thresholds 5, 10
        // and 20, a value of 12 passes over 20 and settles on 10.
        if (!entry.key.is_number() || entry.key.number() > value) continue;
        if (!best.key || entry.key.number() > best.key.number()) best = entry;
    }
    return best.value;
}

std::string span(std::string_view colour, ValueView text) {
    return concat("<font color=\"", colour, "\">", text, "</font>");
}

std::string open_span(std::string_view colour, ValueView text) {
    return concat("<font color=\"", colour, "\">", text);
}

std::string green(ValueView text) {
    return span(colour::green, text);
}

std::string orange(ValueView text) {
    return span(colour::orange, text);
}

std::string lines(Cells texts) {
    std::string joined;
    const char* separator = "";
    for (const ValueView text : texts) {
        if (text.is_nothing()) continue;
        // The first text kept gets the empty separator and later ones a line feed, so a text left
        // out leaves no blank line.
        joined += std::exchange(separator, "\n");
        append_plain(joined, text);
    }
    return joined;
}

}  // namespace sablecrest
