#include "code/core/globals.h"

namespace sablecrest {
namespace {

constinit Value names;

}  // namespace

void publish(ValueView name, ValueView value) {
    if (!names) names = Value::table();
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
