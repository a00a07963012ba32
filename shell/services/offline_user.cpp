/*
 * Answers questions about the player from the scenario's fields and the shared Sdata tables, and
 * keeps one flag across restarts. The constructor fills the base state, which getMisstionStar
 * later reads back through get.
 */
#include "shell/services/offline_user.h"

#include "code/config/names.h"
#include "code/core/globals.h"
#include "code/hud/reads.h"
#include "code/services/world.h"
#include "code/world/ant.h"
#include "engine/rich_text.h"

namespace sablecrest {
namespace {

constexpr Literal pass_opened = "txzopened";

}  // namespace

OfflineUser::OfflineUser(ValueView fields, const std::string& folder) {
    kept_.keep_in(folder);
    if (kept_.exists(pass_opened)) UserState::set(pass_opened, true);
    // The fields come last, so a scenario that names txzopened overrides the kept flag. The
    // qualified call skips the override, so loading writes nothing to the folder.
    for (const auto& [name, value] : fields.pairs()) UserState::set(name, value);
}

void OfflineUser::set(ValueView name, ValueView value) {
    UserState::set(name, value);
    // The entry's existence is the flag, so setting it to false later does not remove it.
    if (name == pass_opened && value) kept_.write(pass_opened, "");
}

double OfflineUser::getItemNum(ValueView item_id) const {
    return Sdata["pbag"][item_id].number_or();
}

int OfflineUser::getMisstionStar(ValueView mission_id) const {
    return static_cast<int>(get("getMisstionStar")[mission_id].integer_or());
}

PeakLevel OfflineUser::dianfenglv_getinfo() const {
    return {.level = static_cast<int>(player("level")), .nextExp = cfg_exp[player("level")].number_or()};
}

std::string OfflineUser::getChatContent(ValueView message, ValueView /*size*/) const {
    return engine::escape_html(message["content"].text_or());
}

void OfflineUser::rideHorse() {
    auto* const me = dynamic_cast<Ant*>(currWorld ? currWorld->me.get() : nullptr);
    if (me && me->horse) me->horse->rideHorse(*me, true);
}

}  // namespace sablecrest
