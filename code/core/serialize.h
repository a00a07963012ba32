// Tables to text and back: the map literals that servers speak, and JSON.
#pragma once

#include <cstdint>

#include "code/core/value.h"

namespace sablecrest {

inline constexpr int deepest_literal = 200;
inline constexpr std::size_t largest_literal = 16 << 20;

// The map literal of a table, as {[1]=10,["name"]="x"}; "nil" for anything else.
// A table that contains itself, or has a key that is neither a number nor a text, is a programming error.
std::string serialize(ValueView value);

// The value that a map literal spells, and an empty table for the empty text. It only reads data. Any other text, or
// one beyond the limits above, gives nothing.
Value unserialize(std::string_view text);
// The same, and for a text that gives nothing, what is wrong and where: "a number too large for a double at line 2,
// column 7". A number too small for a double is read as 0, as the nearest that there is. A text that writes more than
// `most_values` values (every table, key, text, number and flag) gives nothing, so that what it costs is bounded.
Value unserialize(std::string_view text, std::string& fault, std::size_t most_values = SIZE_MAX);

// Always valid JSON: a list is an object with the keys "1", "2" ..., and a function or a number that is not finite is
// null.
std::string table2json(ValueView value, std::string prefix = "");
// The same without blanks round the colons, and with every whole number up to 2^53 written whole, so that an id
// stays itself (123456789012345 rather than 1.2345678901234e+14).
std::string compact_json(ValueView value);
// The same for a line that says what is wrong, which may quote a name of megabytes: a text shows the characters of its
// first `longest_quoted` bytes, and "…" where more follow, so that the line costs what a short one does.
inline constexpr std::size_t longest_quoted = 256;
std::string short_json(ValueView value);

// For writers of nested tables: no sound table nests very deep, so the depth alone tells one that contains itself.
void check_nesting(int depth);

// Appends a text between quotes, escaped so that `unserialize` reads it back.
void append_quoted(std::string& out, std::string_view text, char quote = '"');

}  // namespace sablecrest
