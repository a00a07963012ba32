/*
 * Stores message declarations by name and checks each delivery against them before its handler
 * runs.
 */
#include "code/services/pushes.h"

#include <cmath>

namespace sablecrest {
namespace {

// The kinds must match, and a number must also be finite: NaN and infinity are refused. A record's
// contents are not checked.
bool fits(ValueView value, ValueView sample) {
    return value.kind() == sample.kind() && std::isfinite(value.number_or(0));
}

}  // namespace

void PushLayer::define(std::string name, Fields schema, PushHandler handler) {
    // Declaring a name again replaces its schema and handler.
    messages_[std::move(name)] = {record(schema), std::move(handler)};
}

bool PushLayer::deliver(std::string_view name, ValueView fields) const {
    const auto found = messages_.find(name);
    if (found == messages_.end() || !(fields.is_table() || fields.is_nothing())) return false;
    const Message message = found->second;  // a copy: its handler may declare it anew

    const Value checked = Value::table(0, message.schema.count());
    // Walking the schema, not the message, drops undeclared fields. With a sample `level` of 0, a
    // message without fields delivers `level` 0.
    for (const auto& [key, sample] : message.schema.pairs()) {
        Value value = fields[key];
        if (value.is_nothing()) value = sample.is_table() ? Value::table() : sample;  // handlers keep their records
        // Returns before the handler is called, so it never sees a partly checked record.
        if (!fits(value, sample)) return false;
        checked.set(key, value);
    }
    message.handler(checked);
    return true;
}

}  // namespace sablecrest
