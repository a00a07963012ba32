#include "code/core/string_table.h"

#include "code/core/format.h"
#include "code/core/globals.h"

namespace sablecrest {
namespace {

constexpr Global cfg_string{"cfg_string"};

}  // namespace

Value getstr(ValueView key) {
    if (!key) return "no strkey";
    const Value text = cfg_string[key];
    return text ? text : format("str:%s", key);
}

}  // namespace sablecrest
