// Who may enter the cross-server battle of the sworn brotherhoods (jiebai kuafu). `members` is the reply to
// "Group_getgrouplist".
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// Joins the battle, or tells the player why not.
void jbkf_click(const Value& members);

// Whether the brotherhood and the player's time in it qualify, whatever the season and the hour.
bool is_fit_for_sworn_battle(ValueView members);

}  // namespace sablecrest
