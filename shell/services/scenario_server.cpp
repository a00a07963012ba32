#include "shell/services/scenario_server.h"

#include "code/core/table_ext.h"
#include "code/services/player_state.h"

namespace sablecrest {
namespace {

// At every depth, so that a change names only the fields that it changes. It shares no table with `changes`.
void merge_state(ValueView state, ValueView changes) {
    for (const auto& [key, value] : changes.pairs()) {
        if (!value.is_table()) {
            state.set(key, value);
            continue;
        }
        if (!state[key].is_table()) state.set(key, Value::table());
        merge_state(state[key], value);
    }
}

}  // namespace

void ScenarioServer::send(Request request) {
    transcript_.note(
        {{"event", "request"}, {"server", request.endpoint}, {"name", request.rpc}, {"param", request.param}});
    waiting_.push_back(std::move(request));
}

bool ScenarioServer::answer() {
    bool changed = false;
    for (const Request& request : std::exchange(waiting_, {})) {
        const Value entry = replies_[request.rpc];
        if (!entry) continue;
        merge_state(Sdata, entry["Sdata"]);
        changed = changed || entry["Sdata"].count() > 0;
        if (!request.callback) continue;
        // The scenario has read a reply's text, and left one only where it spells no table, which the client reads
        // as nothing.
        const Value reply = entry.has("reply") ? entry["reply"] : record();
        request.callback(reply.is_text() ? Value() : reply);
    }
    return changed;
}

}  // namespace sablecrest
