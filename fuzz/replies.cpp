// Whatever a reply's `Sdata` holds and whatever the player's state was, the reply arrives in the state at every depth,
// changes nothing that it does not name, leaves the scenario's reply as it was, and the HUD and the open dialogs
// refresh over what results.
//
// The input is two map literals a line apart: the player's state, and the reply's `Sdata`.
#include <cstdint>
#include <cstdlib>

#include "code/core/serialize.h"
#include "code/core/table_ext.h"
#include "code/services/player_state.h"
#include "fuzz/quiet_client.h"

namespace sablecrest {
namespace {

// Whether `state` holds every entry of `changes` at its place. A table stands for its entries, and the tables of
// `changes` must not be those of the state, which handlers may change.
bool holds(ValueView state, ValueView changes) {
    for (const auto& [key, value] : changes.pairs()) {
        const Value held = state[key];
        if (value.is_table() ? !held.is_table() || held == value || !holds(held, value) : held != value) return false;
    }
    return true;
}

// Whether every entry of `before` that `changes` does not reach is in `after` unchanged.
bool keeps_the_rest(ValueView after, ValueView before, ValueView changes) {
    for (const auto& [key, value] : before.pairs()) {
        const Value changed = changes[key];
        if (changed.is_nothing()
                ? !same_content(after[key], value)
                : changed.is_table() && value.is_table() && !keeps_the_rest(after[key], value, changed))
            return false;
    }
    return true;
}

// The shipped city with the sweep assistant's dialog open, shared by all runs, since loading the tables takes far
// longer than a run.
class City {
public:
    City() {
        client_.update(0);
        client_.hud().click("bottom/xiaomishu");
        client_.update(20);
    }

    void answer(ValueView state, ValueView changes) {
        Sdata = state;
        const Value before = clone(state, deepest_literal + 1), reply = clone(changes, deepest_literal + 1);
        ScenarioServer server(record({{"probe", record({{"Sdata", changes}})}}), client_.transcript);
        for (int time = 0; time < 2; ++time) {
            server.send({.rpc = "probe"});
            server.answer();
            if (!holds(Sdata, changes) || !keeps_the_rest(Sdata, before, changes)) std::abort();
            if (!same_content(changes, reply)) std::abort();
        }
        client_.hud().refresh();
        client_.world().refresh_dialogs();
        client_.update(20);
        client_.draw();
    }

private:
    QuietClient client_;
};

}  // namespace
}  // namespace sablecrest

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sablecrest;
    static City city;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t line_end = std::min(text.find('\n'), text.size());
    const Value state = unserialize(text.substr(0, line_end));
    const Value changes = unserialize(text.substr(std::min(line_end + 1, text.size())));
    if (!changes.is_table()) return 0;
    city.answer(state.is_table() ? state : Value::table(), changes);
    return 0;
}
