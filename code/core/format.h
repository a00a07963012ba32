// Turning values into text: plain texts, printf-style templates and numbered placeholders.
#pragma once

#include "code/core/tables.h"

namespace sablecrest {

// A value's plain text. Numbers have at most 14 digits: 3 is "3", and 0.07 × 100 is "7".
std::string tostring(ValueView value);
void append_plain(std::string& out, ValueView value);

// The number that a value is or that a text spells, if any.
std::optional<double> tonumber(ValueView value);

// The plain texts of all arguments, joined: concat(level, "级", word).
std::string concat_all(Cells pieces);
template <class... Pieces>
std::string concat(const Pieces&... pieces) {
    return concat_all({ValueView(pieces)...});
}

// printf-style formatting with %s, %d, %i, %u, %c, %o, %x, %X, %e, %E, %f, %g, %G and %%. A directive that is unknown,
// lacks its value or does not fit it is a programming error; surplus values are ignored. %d cuts toward zero.
std::string format_all(ValueView pattern, Cells values);
template <class... Values>
std::string format(ValueView pattern, const Values&... values) {
    return format_all(pattern, {ValueView(values)...});
}

// The same with one value, or with a list of the values.
std::string operator%(ValueView pattern, ValueView values);

// Fails with a message whose "{#1}", "{#2}" ... are filled from the values.
[[noreturn]] void fail_with(std::string_view message, Cells values);

// While one lives and names a row, what `fail_with` says begins with that row (the innermost that names one): "item
// 13004: no wing 10101". Hold one while a row that names rows of other tables becomes its record, so that a reference
// that names nothing fails with both ids.
class Referrer {
public:
    explicit Referrer(Literal kind, ValueView id = {}) noexcept;
    ~Referrer();
    Referrer(const Referrer&) = delete;
    Referrer& operator=(const Referrer&) = delete;

    void name(ValueView id) noexcept { id_ = id; }  // the row at hand, of the same kind

private:
    friend void fail_with(std::string_view message, Cells values);

    Literal kind_;
    ValueView id_;
    const Referrer* outer_;
};

namespace string {

// Fills "$1", "$2" ... from a list in one pass, taking the longest position number that has a value.
std::string format1(std::string_view text, ValueView values);

}  // namespace string
}  // namespace sablecrest
