// The push layer: messages that a server sends unasked, declared by name and typed by sample values.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "code/core/tables.h"
#include "code/services/service.h"

namespace sablecrest {

// Receives a record that holds exactly the declared fields, each of its declared type.
using PushHandler = std::function<void(const Value& fields)>;

class PushLayer {
public:
    // The schema's samples are 0 for a number, "" for a text, record() for a record and false for a flag.
    void define(std::string name, Fields schema, PushHandler handler);

    // A field that is lacking takes its sample value. False, and nothing happens, when the name is not declared or a
    // field has the wrong type.
    bool deliver(std::string_view name, ValueView fields) const;

private:
    struct Message {
        Value schema;
        PushHandler handler;
    };

    std::map<std::string, Message, std::less<>> messages_;
};

inline constinit Service<PushLayer> pushes{"pushes"};

// A local message: delivers the fields `A` to the handler named `F`, as if a server had pushed them.
inline void SHE(ValueView message) {
    pushes->deliver(message["F"].text_or(), message["A"]);
}

}  // namespace sablecrest
