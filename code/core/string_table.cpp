#include "code/core/string_table.h"

#include "code/core/format.h"

namespace sablecrest {

Value getstr(ValueView key) {
    if (!key) return "no strkey";
    const Value text = cfg_string[key];
    return text ? text : format("str:%s", key);
}

}  // namespace sablecrest
