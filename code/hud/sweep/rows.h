// The families of the sweep assistant's rows, and what they share.
#pragma once

#include <functional>

#include "code/hud/sweep/business_xiaomishu.h"

namespace sablecrest {

void add_tower_rows(SweepAssistant& assistant);    // shilian, shilians, zzfb
void add_dungeon_rows(SweepAssistant& assistant);  // jingcai, jingying
void add_stage_rows(SweepAssistant& assistant);    // tiaozhan, fuben, grhy
void add_quota_rows(SweepAssistant& assistant);    // the other eight

class AssistantRow : public SweepRow {
public:
    explicit AssistantRow(SweepAssistant& assistant) : assistant_(assistant) {}

protected:
    SweepAssistant& assistant_;
};

// The special dungeons and the rune realm can be swept from this level.
inline constexpr int late_sweep_level = 65;

bool is_open_at_own_level(std::string_view feature);

bool has_tickets(std::int64_t need);
// Opens the dialog that tells where sweep tickets are got.
void offer_tickets();

// An action for a dialog's data, such as a confirmation's `onSure`.
Value action(std::function<void()> body);

}  // namespace sablecrest
