/*
 * Fills the signal, experience and level displays from the player's current state. The experience
 * functions ask `Udata` for the level afresh at each call and choose between the ordinary and the
 * peak form by the same flag, so the bar and its text agree.
 */
#include "code/common/status_displays.h"

#include <algorithm>

#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/services/player_state.h"
#include "code/services/user_state.h"
#include "engine/text_field.h"

namespace sablecrest {
namespace {

constexpr double signal_thresholds[] = {200, 400, 500, 700};

double shown_experience(const PeakLevel& peak) {
    // Capped, so that experience beyond the next level cannot make the bar wider than its
    // background.
    return std::min(Sdata["pinfo"]["exp"].number_or(), peak.nextExp);
}

}  // namespace

int getSignalStrength(double sent, double received) {
    // Each threshold reached costs a bar: a delay of 450 passes 200 and 400 and leaves 3, and one
    // of exactly 200 leaves 4.
    return 5 - std::ranges::count_if(signal_thresholds, [&](double limit) { return limit <= received - sent; });
}

void refresh_expjindutiao(engine::Clip& clip) {
    const PeakLevel peak = Udata->dianfenglv_getinfo();
    clip["expl"].set_visible(!peak.is_dianfengdengji);
    clip["expl2"].set_visible(peak.is_dianfengdengji);
    const double filled = peak.nextExp > 0 ? shown_experience(peak) / peak.nextExp : 1;  // full at the top level
    clip[peak.is_dianfengdengji ? "expl2" : "expl"].set_width(clip["expbg"].width() * filled);
}

void pop_expinfo(engine::Clip& clip) {
    const PeakLevel peak = Udata->dianfenglv_getinfo();
    const std::string level = format(peak.is_dianfengdengji ? __("巅峰%d级") : __("Lv.%d"), peak.level);
    clip["bg"].set_visible(true);
    engine::TextField& info = clip.field("info");
    info.set_visible(true);
    info.set_text(format(__("%s  经验:%d/%d"), level, shown_experience(peak), peak.nextExp));
}

void set_dianfenglv_head(engine::Clip& clip) {
    const PeakLevel peak = Udata->dianfenglv_getinfo();
    engine::TextField& level = clip.field("level");
    level.set_text(tostring(peak.level));
    level.set_textColor(peak.color);
}

}  // namespace sablecrest
