// The families of the constants module: those that add keys to CCC, and those that publish names of their own.
#pragma once

#include "code/config/builders.h"

namespace sablecrest::glb {

void add_general(ValueView constants);
void add_growth(ValueView constants);
void add_screens(ValueView constants);
void add_tycoon_rankings(ValueView constants);
void add_treasure_palace(ValueView constants);
void add_channels(ValueView constants);
void add_random_names(ValueView constants);

void publish_loose_constants();
void publish_currencies();
void publish_skill_maps();
void publish_display_tables();

// The whole numbers from `first` to `last` as a list.
inline Value run_of(int first, int last) {
    return ladder(1, last - first + 1, [&](int position) { return first + position - 1; });
}

}  // namespace sablecrest::glb
