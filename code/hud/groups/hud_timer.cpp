/*
 * Runs one engine timer under a fixed name, fetched from the shell at the first start and given
 * back by release.
 */
#include "code/hud/groups/hud_timer.h"

#include <utility>

#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

constexpr std::string_view callback_name = "timer";

}  // namespace

void HudTimer::every_second(std::function<void()> tick) {
    start(1000, std::move(tick));
}

void HudTimer::once_after(double milliseconds, std::function<void()> callback) {
    start(milliseconds, [this, callback = std::move(callback)] {
        // Stopping comes before the callback, which may start this timer again; a stop after it
        // would cancel that new run.
        stop();
        callback();
    });
}

void HudTimer::stop() {
    if (timer_) timer_->stop(callback_name);
}

void HudTimer::release() {
    if (timer_) mainui->removetimer(*std::exchange(timer_, nullptr));
}

void HudTimer::start(double milliseconds, std::function<void()> callback) {
    if (!timer_) timer_ = &mainui->addtimer();
    timer_->start(callback_name, milliseconds, std::move(callback));
}

}  // namespace sablecrest
