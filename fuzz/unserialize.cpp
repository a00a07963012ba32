// Whatever `unserialize` accepts must survive the round trip through `serialize`.
#include <cstdlib>

#include "code/core/format.h"
#include "code/core/serialize.h"

using namespace sablecrest;

namespace {

// Flags may be read as keys but not written, and a number key with more than 14 digits is written as another key.
bool has_writable_keys(ValueView value) {
    for (const auto& [key, entry] : value.pairs()) {
        if (!key.is_text() && tonumber(tostring(key)) != key.number_or(0.5)) return false;
        if (!has_writable_keys(entry)) return false;
    }
    return true;
}

// Numbers are written with 14 digits.
bool agree(ValueView a, ValueView b) {
    if (a.is_number() && b.is_number()) return tostring(a) == tostring(b);
    if (!a.is_table() || !b.is_table()) return a == b;
    for (const auto& [key, entry] : a.pairs()) {
        if (!agree(entry, b[key])) return false;
    }
    return a.count() == b.count();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Value read = unserialize({reinterpret_cast<const char*>(data), size});
    table2json(read);
    if (read.is_table() && has_writable_keys(read) && !agree(read, unserialize(serialize(read)))) std::abort();
    return 0;
}
