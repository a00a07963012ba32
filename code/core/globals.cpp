#include "code/core/globals.h"

#include "code/core/region.h"

namespace sablecrest {
namespace {

constinit Value names;

}  // namespace

void publish(ValueView name, ValueView value) {
    if (!names) {
        const region::Outside outside;  // the names outlive every loading
        names = Value::table();
    }
    if (value.is_table() && !region::is_open()) value.freeze();
    names.set(name, value);
}

Value published(ValueView name) {
    return names[name];
}

void freeze_published() {
    for (const Entry& entry : names.pairs()) {
        if (entry.value.is_table()) entry.value.freeze();
    }
}

Value all_published() {
    return names;
}

void forget_published() {
    names = nothing;
}

}  // namespace sablecrest
