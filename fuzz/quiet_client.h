// The offline client as the fuzzers play it: a scenario's world that prints nothing, neither its transcript nor its
// console lines.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "shell/offline_client.h"
#include "shell/scenario/scenario.h"

namespace sablecrest {

class QuietClient : public OfflineClient {
public:
    // The shipped city, as a user starts it, unless a scenario is given.
    explicit QuietClient(Scenario played = load_scenario({}))
        : OfflineClient(std::move(played), {.transcript = {[](const std::string&) {}}}) {
        platform.console.write = [](std::string_view) {};
    }
};

}  // namespace sablecrest
