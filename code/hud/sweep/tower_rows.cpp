// The three towers. The day's first reset is free and is made by the sweep itself; later ones are bought.
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/reads.h"
#include "code/hud/sweep/rows.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

struct Tower {
    Literal caty;
    Literal progress;  // in Sdata
    Global floors;
    Literal reset_request;
    Global reset_vip;
    Global price;  // in diamonds: a number, or a list by the resets made
    Literal confirmation;
    bool needs_eternal_tower = false;
    bool endless_resets = false;  // otherwise only the day's second can be bought
};

// clang-format off
constexpr Tower towers[] = {
    {"shilian", "pshilian", cfg_shilian, "_Reset_Shilian", SHILIAN_VIP_RESET,
     SHILIAN_RESET_PRICE, "是否花费%d钻石重置永恒之塔？"},
    {"shilians", "pshilians", cfg_shilians, "_Reset_Shilians", SHILIANS_VIP_RESET,
     SHILIANS_RESET_PRICE, "是否花费%d钻石重置永恒之塔（梦魇）？", /*needs_eternal_tower=*/true},
    {"zzfb", "pzzfb", cfg_zzfb, "_Reset_zzfb", SHILIAN_VIP_RESET,
     ZZFB_RESET_PRICE, "是否花费%d钻石重置登天？", /*needs_eternal_tower=*/false, /*endless_resets=*/true},
};
// clang-format on

constexpr int floors_before_nightmare = 110;

class TowerRow : public AssistantRow {
public:
    TowerRow(SweepAssistant& assistant, const Tower& tower) : AssistantRow(assistant), tower_(tower) {}

    RowState btntypecheck() const override {
        if (!is_available()) return RowState::cond;
        if (has_open_floors() || has_free_reset()) return RowState::sweep;
        // The climb offers its reset at any VIP level, though the reset itself asks for one.
        return tower_.endless_resets || can_buy_reset() ? RowState::reset : RowState::end;
    }

    void yjsd() override {
        play_click_sound();
        if (!passes_gate()) return refuse(__("请先打通普通关卡110层"));
        if (!is_started()) return refuse(__("您还未通关任何关卡"));
        if (has_open_floors()) sweep();
        if (has_free_reset()) reset_and_sweep();
    }

    void reset() override {
        play_click_sound();
        if (!is_available() || !can_buy_reset()) return;
        const Value prices = tower_.price;
        const std::int64_t price = prices.is_table() ? entry_or_last(prices, resets_made()) : prices.integer();
        const Value pay =
            action([this, price] { player("diamond") < price ? refuse(__("钻石不足")) : reset_and_sweep(); });
        open_dialog("club_tip",
                    record({{"caty", 1}, {"onSure", pay}, {"content1", format(__(tower_.confirmation), price)}}));
    }

    std::optional<AllSweep> qbsdcheck() const override {
        if (btntypecheck() != RowState::sweep) return AllSweep{};
        const int sweeps = has_open_floors() && has_free_reset() ? 2 : 1;
        return AllSweep{.iscan = true, .saodanginfo = record({{"caty", tower_.caty}, {"n", sweeps}})};
    }

    void qbsd(const AllSweep& plan) override {
        if (!has_open_floors()) return reset_and_sweep();
        sweep();
        if (plan.saodanginfo["n"].number_or() >= 2) reset_and_sweep();
    }

private:
    Value progress() const { return Sdata[tower_.progress]; }
    std::int64_t resets_made() const { return progress()["resettimes"].integer_or(); }
    bool has_free_reset() const { return resets_made() <= 0; }
    bool is_started() const { return progress()[1].is_table(); }
    bool is_available() const { return passes_gate() && is_started(); }

    bool passes_gate() const {
        return !tower_.needs_eternal_tower || Sdata["pshilian"]["max_lv"].number_or() >= floors_before_nightmare;
    }

    bool can_buy_reset() const {
        if (player("vip") < tower_.reset_vip.get().integer()) return false;
        return tower_.endless_resets ? !has_free_reset() : resets_made() == 1;
    }

    // Floors that the player has cleared before, but not since the last reset.
    bool has_open_floors() const {
        const Value floors = tower_.floors;
        const Value reached = progress();
        for (int floor = 1; floors.has(floor); ++floor) {
            if (reached[floor].is_table() && !reached[floor]["passed"]) return true;
        }
        return false;
    }

    void sweep() { assistant_.send_sweep("sweepOnce", {{"caty", tower_.caty}, {"n", 1}}); }

    // Requests arrive in order, so the sweep need not wait for the reset's reply.
    void reset_and_sweep() {
        assistant_.sendCS(tower_.reset_request, record());
        sweep();
    }

    const Tower& tower_;
};

}  // namespace

void add_tower_rows(SweepAssistant& assistant) {
    for (const Tower& tower : towers) assistant.add_row(tower.caty, std::make_unique<TowerRow>(assistant, tower));
}

}  // namespace sablecrest
