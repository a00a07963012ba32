#include "code/core/globals.h"

namespace sablecrest {
namespace {

constinit Value names;

void freeze_all(ValueView value) {
    if (!value.is_table() || value.is_frozen()) return;
    value.freeze();
    for (const auto& [key, inside] : value.pairs()) {
        freeze_all(key);
        freeze_all(inside);
    }
}

}  // namespace

void publish(ValueView name, ValueView value) {
    if (!names) names = Value::table();
    names.set(name, value);
}

Value published(ValueView name) {
    return names[name];
}

void freeze_published() {
    for (const Entry& entry : names.pairs()) freeze_all(entry.value);
}

Value all_published() {
    return names;
}

void forget_published() {
    names = nothing;
}

}  // namespace sablecrest
