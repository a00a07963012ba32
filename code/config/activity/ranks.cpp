/*
 * Linear searches from the top of a rank table, in which the first match wins.
 */
#include "code/config/activity/ranks.h"

namespace sablecrest {

Value row_of_rank(ValueView rows, int rank) {
    for (const Value& row : rows.items()) {
        if (rank <= row["rank"].number()) return row;
    }
    // Lists count from 1, so the length is the last index.
    return rows[rows.length()];
}

Value band_of_rank(ValueView bands, int rank) {
    for (const Value& band : bands.items()) {
        if (band["lrank"].number() <= rank && rank <= band["rrank"].number()) return band;
    }
    return {};
}

}  // namespace sablecrest
