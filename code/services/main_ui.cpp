/*
 * Holds the shell's timers in a list, so a reference handed out survives the adding and removing
 * of others.
 */
#include "code/services/main_ui.h"

#include "engine/platform.h"

namespace sablecrest {

engine::Timer& MainUi::addtimer() {
    return timers_.emplace_back(engine::platform().timers);
}

// Timers are matched by address; one that is not held here changes nothing.
void MainUi::removetimer(const engine::Timer& timer) {
    timers_.remove_if([&](const engine::Timer& held) { return &held == &timer; });
}

}  // namespace sablecrest
