// The groups of keys that `cfg_flywing` is put together from, each added by a file of this folder.
#pragma once

#include "code/config/builders.h"
#include "code/config/wing/wing_names.h"

namespace sablecrest::flywing {

inline constexpr int fragments_to_activate = 100;

void add_catalogue(ValueView table);
void add_challenge(ValueView table);
void add_levelling(ValueView table);
void add_advancement(ValueView table);
void add_percentage_keys(ValueView table);
void add_spirit_sight(ValueView table);

// One value that all the flying wings share, under the id of each.
inline Value for_every_wing(ValueView value) {
    Value by_id = Value::table();
    for (const int id : flying_wing_ids) by_id.set(id, value);
    return by_id;
}

}  // namespace sablecrest::flywing
