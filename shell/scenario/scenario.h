// A scenario, which stands in for the servers and the player. docs/scenarios.md describes its form.
#pragma once

#include <string>

#include "code/core/clock.h"
#include "code/core/value.h"

namespace sablecrest {

// Every table, key, text, number and flag of a scenario counts one, and so do those of its replies' texts. A step that
// places a cart, the dearest, writes three and costs some 23 KB. The values share the 512 MiB that a scenario may
// take to play (docs/scenarios.md) with what its 16 MiB of text may cost, shown on a head board and the player's plate,
// with the window's picture of the largest screen and with the font's caches: all of those together, and as many carts
// as this leaves room for, stay within it.
inline constexpr std::size_t most_values = 10'000;

// Every Value here is a table, empty where the text has none.
struct Scenario {
    GameTime now = 0;
    std::string world;
    Value Sdata, Udata;
    Value features;    // to the unlock level
    Value badges;      // a set
    Value activities;  // to the calendar's record
    Value replies;     // by request name; a reply's text is read, and stays only where it spells no table
    Value steps;
    Value idle;  // steps that a window repeats once `steps` are over

    int channel = 0;
    bool cbdgOpen = false;
    int width = 0, height = 0;  // of the screen
    bool notched = false;

    std::string file;  // that it was read from, with which every refusal while it plays begins; empty for a text
};

// Both fail with one line that says what is wrong. A file is held to `most_values`; a program that builds a larger
// scenario itself, as a benchmark's crowd, may raise the bound.
Scenario read_scenario(std::string_view text, std::size_t most = most_values);
// The shipped city when there is no path.
Scenario load_scenario(const std::optional<std::string>& path);

}  // namespace sablecrest
