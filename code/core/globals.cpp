#include "code/core/globals.h"

namespace sablecrest {
namespace {
constinit Value names;
}

void publish(ValueView name, ValueView value) {
    if (!names) names = Value::table();
    names.set(name, value);
}

Value published(ValueView name) {
    return names[name];
}

Value all_published() {
    return names;
}

void forget_published() {
    names = nothing;
}

}  // namespace sablecrest
