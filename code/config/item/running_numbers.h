// The running numbers of the gifts, packs, boxes and chests, the tokens of events and the items that grant titles.
// Their `lv` is no level: each `sort` that they use has one numbering over the whole catalogue, and the catalogue gives
// every record its number from the runs written here.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// A run of `lv`: from the record `id` on, until the next run, `lv` counts along the ids among the records of one
// `sort`. The runs stand by rising id, which is checked when they compile.
struct Run {
    int id;        // the first of the run
    int sort;      // the sort that the run counts in
    int lv;        // that of the first
    int step = 1;  // -1 where the numbers fall along the ids; 0 where all have the first
};

// A record within the stretch of a run that counts in another sort: its own sort and number.
struct Apart {
    ValueView sort = {};
    ValueView lv = {};
};

// The run whose stretch holds `id`: the last that starts at or before it, or none before the first.
const Run* run_over(int id);

// The number of `id` in `run`.
constexpr int number_in(const Run& run, int id) {
    return run.lv + run.step * (id - run.id);
}

}  // namespace sablecrest
