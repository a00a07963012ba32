// The transcript: one line of JSON for each thing that the player or a server would notice.
#pragma once

#include <functional>
#include <string>

#include "code/core/serialize.h"
#include "code/core/tables.h"

namespace sablecrest {

struct Transcript {
    // A field whose value is nothing is left out.
    void note(Fields event) const {
        if (write_line) write_line(compact_json(record(event)));
    }

    std::function<void(const std::string& line)> write_line;  // without one, nothing is kept
};

}  // namespace sablecrest
