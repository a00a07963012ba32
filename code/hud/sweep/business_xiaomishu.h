// The sweep assistant (xiaomishu: little secretary): the rules behind the sixteen rows of its dialog.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "code/hud/business/bizbase.h"
#include "code/hud/sweep/sweep_row.h"

namespace sablecrest {

// A row that has ended has its state alone.
struct RowButton {
    RowState state;
    std::string_view style;  // "blue_btn", "red_btn" or "text"
    bool shine = false;
    std::string caption;  // rich text
};

class SweepAssistant : public BizBase {
public:
    static constexpr std::string_view keys[] = {
        "shilian", "shilians",  "zzfb",     "jingcai",   "jingying", "tiaozhan", "fuben", "grhy",
        "shouhu",  "coinfeast", "expfeast", "yuanzheng", "icefire",  "fall",     "ring",  "flyring",
    };

    SweepAssistant();

    // `fname` must be one of the keys.
    SweepRow& row(std::string_view fname) const;
    // The row's button; `tt` is the feature whose unlock level gates it.
    RowButton getBtnInfo(std::string_view fname, std::string_view tt) const;

    // Builds `tiaozhancfg`. The dialog calls it before it asks anything of the row "tiaozhan".
    void gettiaozhancfg();
    // Passes a sweep's reply on to the dialog, if that is still open.
    static void sweepback(const Value& response);

    // For the rows.
    void add_row(std::string_view key, std::unique_ptr<SweepRow> row);
    void send_sweep(std::string_view rpc, Fields param = {});

    std::vector<std::vector<int>> tiaozhancfg;  // the rune realm's stage ids, grouped by rising level

private:
    std::map<std::string_view, std::unique_ptr<SweepRow>> rows_;
    std::map<RowState, RowButton> saodang_btntype;
};

}  // namespace sablecrest
