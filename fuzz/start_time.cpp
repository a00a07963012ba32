// Whatever the text of a scenario's `now`, the reader takes it exactly when it reads as a day and a time that exist,
// refuses it otherwise with a line that begins with the field, and the client runs at any start that it takes.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "code/core/serialize.h"
#include "fuzz/quiet_client.h"

namespace sablecrest {
namespace {

// Whether the text reads as a date that converts to a time and back unchanged, rather than carrying over.
bool exists(std::string_view text) {
    DateRecord date;
    try {
        date = read_date("", text);
    } catch (const Error&) {
        return false;
    }
    const DateRecord back = date_of(time_of(date, unit::seconds), unit::seconds);
    return back.year == date.year && back.month == date.month && back.day == date.day && back.hour == date.hour &&
           back.min == date.min;
}

// The shipped city, shared by all runs, since loading the tables takes far longer than a run.
class City {
public:
    City() { client_.update(0); }

    void start_at(GameTime now) {
        client_.platform.clock.set((now + __1970) * 1'000'000);
        client_.hud().refresh();
        client_.update(1000);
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
    std::string scenario = "{now = ";
    append_quoted(scenario, text);
    scenario += '}';
    std::optional<GameTime> start;
    try {
        start = read_scenario(scenario).now;
    } catch (const Error& refusal) {
        if (!std::string_view(refusal.what()).starts_with("now: ")) std::abort();
    }
    if (start.has_value() != exists(text)) std::abort();
    if (start) city.start_at(*start);
    return 0;
}
