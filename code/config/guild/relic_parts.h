// The parts from which the relic module puts its catalogues together.
#pragma once

#include "code/config/guild/relic_names.h"

namespace sablecrest {

// Personal relic N + 6 is the twin of relic N, and most growth tables have one row for both.
inline constexpr int relic_twins = 6;

constexpr int twin_row(int relic_id) {
    return (relic_id - first_personal_relic) % relic_twins;
}

// Untranslated; the paragraphs are separated by line feeds.
Literal relic_story(int relic_id);

// Fields of `LB.HOLY`.
void add_relic_levels(ValueView holy);
void add_relic_stages(ValueView holy);
void add_relic_tempering(ValueView holy);

}  // namespace sablecrest
