// Lets tests print Values, compare them with map literals and count them.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "code/core/format.h"
#include "code/core/serialize.h"

namespace sablecrest {

inline std::ostream& operator<<(std::ostream& out, const ValueView& value) {
    return out << table2json(value);
}

// EXPECT_TRUE(holds(value, "{1, 2, name = 'x'}")): the same content as the literal, numbers to 14 digits.
inline testing::AssertionResult holds(ValueView value, std::string_view literal) {
    const Value expected = unserialize(literal);
    if (expected.is_nothing() && literal != "nil") return testing::AssertionFailure() << "bad literal " << literal;
    if (same_content(value, expected)) return testing::AssertionSuccess();
    if (same_content(unserialize(serialize(list({value}))), list({expected}))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "is " << value << "\nnot " << literal;
}

// One more of a kind, in a map from the kind to its count; nothing is not counted.
inline void count_one(ValueView counts, ValueView kind) {
    if (!kind.is_nothing()) counts.set(kind, counts[kind].number_or(0) + 1);
}

// The message of the Error that an action raises, or "no error".
template <class Action>
std::string error_of(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return "no error";
}

}  // namespace sablecrest
