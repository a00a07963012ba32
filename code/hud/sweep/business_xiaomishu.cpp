/*
 * Holds the rows of the sweep dialog and turns their states into buttons. The constructor fills
 * the table of fixed buttons, then four helpers register their rows through add_row. A row sends
 * its request with send_sweep, which names "sweepback" as the handler, and the reply goes from
 * there to the dialog.
 */
#include "code/hud/sweep/business_xiaomishu.h"

#include "code/config/builders.h"
#include "code/config/names.h"
#include "code/hud/reads.h"
#include "code/hud/sweep/rows.h"
#include "code/services/gating.h"
#include "code/services/world.h"

namespace sablecrest {
namespace {

struct FixedButton {
    RowState state;
    Literal style;
    bool shine;
    Literal caption;
};

// clang-format off
constexpr FixedButton fixed_buttons[] = {
    // state          style       shine  caption
    {RowState::cond,  "blue_btn", false, "一键扫荡"},
    {RowState::reset, "blue_btn", false, "重 置"},
    {RowState::sweep, "blue_btn", true,  "一键扫荡"},
    {RowState::go,    "red_btn",  true,  "去领奖"},
    {RowState::close, "text",     false, "活动未开启"},
    {RowState::end},
};
// clang-format on

}  // namespace

SweepAssistant::SweepAssistant() {
    for (const auto& [state, style, shine, caption] : fixed_buttons) {
        saodang_btntype[state] = {state, style, shine, tostring(__(caption))};
    }
    set_handler("sweepback", sweepback);
    add_tower_rows(*this);
    add_dungeon_rows(*this);
    add_stage_rows(*this);
    add_quota_rows(*this);
}

SweepRow& SweepAssistant::row(std::string_view fname) const {
    const auto found = rows_.find(fname);
    if (found == rows_.end()) fail_with("no sweep row {#1}", {fname});
    return *found->second;
}

// Below the unlock level the row's state is dropped for a red level text. Otherwise the state must
// be one of the six in `fixed_buttons`, since `at` throws for another.
RowButton SweepAssistant::getBtnInfo(std::string_view fname, std::string_view tt) const {
    const RowState state = row(fname).btntypecheck();
    const int unlock_level = JB->getflv(tt);
    if (player("level") >= unlock_level) return saodang_btntype.at(state);
    return {RowState::level, "text", false, span(colour::red, format(__("%s级开启"), unlock_level))};
}

void SweepAssistant::gettiaozhancfg() {
    std::map<double, std::vector<int>> by_level;
    int id = 0;
    // An id is the stage's position, counted from 1. Levels 30, 40, 30 give the groups {1, 3} and
    // {2}, because the map sorts by level.
    for (const Value& stage : cfg_tiaozhan.get().items()) by_level[stage["level"].number()].push_back(++id);
    tiaozhancfg.clear();
    for (auto& [level, group] : by_level) tiaozhancfg.push_back(std::move(group));
}

void SweepAssistant::sweepback(const Value& response) {
    if (Dialog* dialog = currWorld ? currWorld->getDialog("xiaomishu") : nullptr) dialog->sweepback(response);
}

void SweepAssistant::add_row(std::string_view key, std::unique_ptr<SweepRow> row) {
    // The map keeps only a view of the key, so pass a literal.
    rows_[key] = std::move(row);
}

void SweepAssistant::send_sweep(std::string_view rpc, Fields param) {
    sendCS(rpc, record(param), "sweepback");
}

}  // namespace sablecrest
