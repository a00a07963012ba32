// When the reminders of sales promotions show.
#pragma once

#include <optional>

#include "code/core/value.h"

namespace sablecrest {

// The player owns less of the item than the next five levels of a per-level cost list need.
bool showMaterial(std::string_view feature, ValueView item_id, ValueView costs, int next_level);
// jindu: progress. The level stands at exactly the percentage that the feature's promotion names.
bool showJindu(std::string_view feature, std::optional<int> level, ValueView levels, ValueView promotions);
void close_sale_warning_tips();

}  // namespace sablecrest
