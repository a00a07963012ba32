// A row of the sweep assistant: one activity whose daily runs the server can play out (saodang) without a fight.
#pragma once

#include <optional>

#include "code/core/tables.h"

namespace sablecrest {

enum class RowState {
    sweep,  // something can be swept and every cost is covered; a click is `yjsd`
    cond,   // not possible yet; a click is `yjsd`, which tells why
    reset,  // the runs are used up and more can be had; a click is `reset`
    go,     // rewards wait on the activity's own screen; a click is `go`
    close,  // outside the opening hours
    end,    // nothing is left for today
    level,  // the player is below the unlock level
};

// "sweep", "cond" ...
std::string_view state_name(RowState state);

// What a row adds to a sweep of all rows.
struct AllSweep {
    bool iscan = false;            // it takes part
    std::int64_t saodangquan = 0;  // the sweep tickets that it uses
    std::int64_t energy = 0;
    Value saodanginfo = Value::table();  // its parameters
};

// Every answer is computed afresh from the player's state, the tables and the clock.
class SweepRow {
public:
    virtual ~SweepRow() = default;

    virtual RowState btntypecheck() const = 0;
    // yijian saodang: the one-key sweep.
    virtual void yjsd() = 0;
    // Resets the activity or buys runs. Only rows that can be in that state do anything, and so with `go`.
    virtual void reset() {}
    virtual void go() {}

    // quanbu saodang: the sweep-all. Nothing for a row that it leaves out.
    virtual std::optional<AllSweep> qbsdcheck() const;
    // Only the towers send their own requests; the dialog sweeps the other rows from their records.
    virtual void qbsd(const AllSweep& /*plan*/) {}
};

}  // namespace sablecrest
