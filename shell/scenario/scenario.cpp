#include "shell/scenario/scenario.h"

#include <chrono>

#include "code/core/format.h"
#include "code/core/serialize.h"
#include "code/core/table_ext.h"
#include "engine/files.h"
#include "engine/stage.h"
#include "shell/scenario/steps.h"

namespace sablecrest {
namespace {

// The client is for phones and tablets, held sideways: none is wider than 3840 pixels (4K phones) or taller than some
// 2200 (the largest tablets). A side of 4096 keeps room above them, and the window's picture of such a screen, 64 MiB,
// within what a scenario may cost (docs/scenarios.md).
constexpr double least_screen = 320, largest_screen = 4096;

Value fields_by_default() {
    const auto none = [] { return Value::table(); };
    return record({{"now", "2024-05-06 10:00"},
                   {"world", "city"},
                   {"Sdata", none()},
                   {"Udata", none()},
                   {"features", none()},
                   {"badges", none()},
                   {"activities", none()},
                   {"replies", none()},
                   {"steps", none()},
                   {"idle", none()},
                   {"channel", 0},
                   {"cbdgOpen", false},
                   {"screen", none()}});
}

// The defaults also say which fields there are, and of what kind.
Value completed(ValueView given, Value defaults, std::string_view owner) {
    for (const auto& [name, value] : given.pairs()) {
        const Value usual = defaults[name];
        if (usual.is_nothing()) fail(concat(owner, " has no field ", short_json(name)));
        if (value.kind() != usual.kind()) fail(concat("\"", name, "\" must be a ", usual.kind_name()));
        defaults.set(name, value);
    }
    return defaults;
}

// The field, whose entries must all be of the sample's kind.
Value table_of(ValueView fields, Literal name, ValueView sample) {
    for (const auto& [key, entry] : fields[name].pairs()) {
        if (entry.kind() != sample.kind()) fail(concat(name, ".", key, " must be a ", sample.kind_name()));
    }
    return fields[name];
}

Value checked_steps(ValueView fields, Literal name) {
    const Value steps = fields[name];
    if (table::jinhao(steps) != steps.count()) fail(concat("\"", name, "\" must be a list"));
    int number = 0;
    for (const Value& step : steps.items()) {
        ++number;
        if (const auto fault = fault_of_step(step)) fail(concat(name, ".", number, ": ", *fault));
    }
    return steps;
}

// Every table, key and value that a table holds. A position in a list is not written, so it counts nothing; what a
// scenario writes that holds nothing, a nil or a field written twice, counts nothing either.
std::size_t values_in(ValueView value) {
    if (!value.is_table()) return 1;
    std::size_t count = 1;
    const int listed = value.length();
    for (const auto& [key, entry] : value.pairs()) {
        const bool positional = key.is_number() && key.number() >= 1 && key.number() <= listed;
        count += !positional + values_in(entry);
    }
    return count;
}

// A reply's text is what a server would send, and the client would read it as the scenario's own text is read, so
// it is read here, once and within what is left of the scenario's values.
Value reply_of_text(std::string_view text, std::string_view field, std::size_t& room, std::size_t most) {
    std::string fault;
    const Value read = unserialize(text, fault, room);
    if (!fault.empty()) {
        const std::string over = concat("more than ", room, " values");
        const std::string said = concat("more than ", most, " values with the scenario's own");
        if (fault.starts_with(over)) fault.replace(0, over.size(), said);
        fail(concat(field, ": ", fault, " of its text"));
    }
    room -= values_in(read);
    return read;
}

// Each holds no more than a `reply`, a table or a text, and `Sdata`, a table. A text that spells a table stands for
// it from here on; one that spells anything else stays, and reaches the client as nothing, as it reads such a text.
Value checked_replies(ValueView fields, std::size_t room, std::size_t most) {
    const Value replies = table_of(fields, "replies", record());
    for (const auto& [name, entry] : replies.pairs()) {
        for (const auto& [key, value] : entry.pairs()) {
            const bool fits = key == "reply" ? value.is_table() || value.is_text() : key == "Sdata" && value.is_table();
            const std::string field = concat("replies.", name, ".", key);
            if (!fits) {
                fail(key == "reply" || key == "Sdata" ? concat(field, " cannot be a ", value.kind_name())
                                                      : concat("there is no field ", field));
            }
            if (!value.is_text()) continue;
            const Value read = reply_of_text(value.text(), field, room, most);
            if (read.is_table()) entry.set(key, read);
        }
    }
    return replies;
}

int screen_size(ValueView screen, Literal name) {
    const double size = screen[name].number();
    if (!(size >= least_screen && size <= largest_screen)) {
        fail(concat("screen.", name, ": a screen measures ", least_screen, " to ", largest_screen, " pixels"));
    }
    return static_cast<int>(size);
}

// `formatDate` lets any number stand in a field, carrying over; a scenario names a time that exists.
GameTime time_at_start(ValueView now) {
    DateRecord date;
    try {
        date = read_date("", now.text());
    } catch (const Error& error) {
        fail(concat("now: ", error.message()));
    }
    namespace chrono = std::chrono;
    if (!chrono::month(date.month).ok()) fail(concat("now: there is no month ", date.month));
    if (!(chrono::year(date.year) / date.month / date.day).ok()) {
        fail(concat("now: ", format("%04d-%02d", date.year, date.month), " has no day ", date.day));
    }
    if (date.hour >= 24) fail(concat("now: there is no hour ", date.hour));
    if (date.min >= 60) fail(concat("now: there is no minute ", date.min));
    return time_of(date, unit::seconds);
}

}  // namespace

Scenario read_scenario(std::string_view text, std::size_t most) {
    std::string fault;
    const Value given = unserialize(text, fault, most);
    if (!given.is_table()) fail(fault.empty() ? "a scenario must be a map literal" : fault);
    const std::size_t room = most - std::min(values_in(given), most);
    const Value fields = completed(given, fields_by_default(), "a scenario");
    const Value screen = completed(
        fields["screen"],
        record({{"width", engine::design_width}, {"height", engine::design_height}, {"notched", false}}), "a screen");
    require(fields["world"] == "city" || fields["world"] == "clubarea", "\"world\" must be \"city\" or \"clubarea\"");

    return {.now = time_at_start(fields["now"]),
            .world = tostring(fields["world"]),
            .Sdata = fields["Sdata"],
            .Udata = fields["Udata"],
            .features = table_of(fields, "features", 0),
            .badges = array_reverse(table_of(fields, "badges", "")),
            .activities = table_of(fields, "activities", record()),
            .replies = checked_replies(fields, room, most),
            .steps = checked_steps(fields, "steps"),
            .idle = checked_steps(fields, "idle"),
            .channel = static_cast<int>(fields["channel"].integer()),
            .cbdgOpen = fields["cbdgOpen"] == true,
            .width = screen_size(screen, "width"),
            .height = screen_size(screen, "height"),
            .notched = screen["notched"] == true};
}

Scenario load_scenario(const std::optional<std::string>& path) {
    const std::string file = path ? *path : engine::Files().location("scenarios/city.scenario");
    const std::string text = engine::read_file_or_fail(file, largest_literal + 1);
    if (text.size() > largest_literal) fail(concat(file, ": a scenario holds at most ", largest_literal, " bytes"));
    // The reader takes the empty text for an empty table, but an empty file is more likely a mistake than a scenario.
    if (text.empty()) fail(concat(file, ": the file is empty, where a scenario is a map literal such as {}"));
    try {
        Scenario scenario = read_scenario(text);
        scenario.file = file;
        return scenario;
    } catch (const Error& error) {
        fail(concat(file, ": ", error.message()));
    }
}

}  // namespace sablecrest
