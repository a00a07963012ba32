/*
 * Names the row states and gives rows a default sweep-all answer: they take part exactly when they
 * can be swept.
 */
#include "code/hud/sweep/sweep_row.h"

namespace sablecrest {

std::string_view state_name(RowState state) {
    // The order must follow `RowState`, whose value is the index.
    constexpr std::string_view names[] = {"sweep", "cond", "reset", "go", "close", "end", "level"};
    return names[static_cast<int>(state)];
}

std::optional<AllSweep> SweepRow::qbsdcheck() const {
    return AllSweep{.iscan = btntypecheck() == RowState::sweep};
}

}  // namespace sablecrest
