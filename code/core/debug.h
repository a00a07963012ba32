// Readable listings of values, for the console.
#pragma once

#include "code/core/globals.h"
#include "code/core/tables.h"

namespace sablecrest {

inline constexpr Global IS_TRACE{"IS_TRACE"};

// Prints the values on one line, apart by tabs, if the published flag `IS_TRACE` is set.
void trace(Cells values);

// Prints the tag and the value's map literal.
void vardump(ValueView tag, ValueView value);

// Lists each value down to `debug::dumpdepth` levels. A table met again is written as a reference.
void dump(Cells values);

namespace debug {
inline int dumpdepth = 4;

// A negative depth means no limit.
void dump(ValueView value, std::optional<int> depth = {});
}  // namespace debug

namespace table {
// One entry a line, indented by `level` tabs.
std::string tostr(ValueView map, int level = 1);
}  // namespace table

}  // namespace sablecrest
