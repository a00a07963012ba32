/*
 * Supplies the rows' common checks and dialog helpers: unlocks at the player's own level, the
 * sweep ticket count and its dialog, and callbacks wrapped as script values.
 */
#include "code/hud/sweep/rows.h"

#include <algorithm>
#include <limits>

#include "code/config/names.h"
#include "code/core/function.h"
#include "code/core/globals.h"
#include "code/hud/answers.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/user_state.h"

namespace sablecrest {
namespace {

Value ticket_id() {
    return ITEM_IDS.get()["saodangq"];
}

}  // namespace

bool is_open_at_own_level(std::string_view feature) {
    // Clamping comes before the cast, so a level outside the range of int cannot turn into a
    // different one.
    const std::int64_t level = std::clamp<std::int64_t>(player("level"), 0, std::numeric_limits<int>::max());
    return JB->isopen(feature, static_cast<int>(level));
}

bool has_tickets(std::int64_t need) {
    return Udata->getItemNum(ticket_id()) >= static_cast<double>(need);
}

void offer_tickets() {
    open_dialog("item", record({{"itemid", ticket_id()}}));
}

Value action(std::function<void()> body) {
    // The wrapper owns the body, ignores the dialog's arguments and returns a default value.
    return function([body = std::move(body)](Arguments) {
        body();
        return Value();
    });
}

}  // namespace sablecrest
