// The rules that keep a timer to bring the group back to them: the cumulative recharge, the relic expedition, the
// meals.
#include <algorithm>
#include <memory>

#include "code/config/names.h"
#include "code/config/standin/grades.h"
#include "code/core/format.h"
#include "code/core/time_texts.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/groups/top/top_rules.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

using engine::Clip;

// `on` is the position of the current window in `ons`, so `on` = 2 reads `ons[2]`. The result is 0
// when there is no such entry, and the caller treats 0 as no end.
GameTime window_end(ValueView activity) {
    return activity["ons"][activity["on"]].integer_or();
}

// leichong: one button for four recharge activities.
class Recharge {
public:
    explicit Recharge(CityButtonGroup& group) : group_(group) {}

    // Shown while at least one of the four activities is found. The icon is set afresh on each
    // call because the entry outlives it, and a gift's icon must not remain once "leichong" runs.
    bool i_leichong(ButtonEntry& entry) {
        if (!JB->isopen("lchl")) return false;
        const Value gift = cfeastBy("songsc");
        const Value cumulative = cfeastBy("leichong");
        const Value cumulative_gift = cfeastBy("songsclj");
        if (!gift && !cumulative && !cumulative_gift && !cfeastBy("danbichongzhi")) return false;

        entry.icon = "menu_huodong_leichong";
        if (gift && !cumulative) entry.icon = gift["ccf"]["isequip"] ? "menu_huodong_ssz" : "menu_huodong_ssc";

        GameTime end = window_end(cumulative_gift ? cumulative_gift : gift);
        // The earlier end wins: 5000 for the gift and 4000 for the recharge give 4000. Without the
        // test for 0, a missing gift end would win the minimum and no timer would be set.
        if (cumulative) end = end == 0 ? window_end(cumulative) : std::min(end, window_end(cumulative));
        // An end that has passed would fire again at every refresh that it causes.
        if (end >= now()) timer_.once_after(1000.0 * (end + 1) - serverNow(), [this] { on_end(); });
        return true;
    }

private:
    // Runs a second after the end, when the activity is over. The timer is released first, because
    // the refresh calls i_leichong again and that may set the next one.
    void on_end() {
        timer_.release();
        if (close_dialogs_with("leichong")) refuse(__("活动已结束，敬请期待下次开启"));
        group_.refresh();
    }

    CityButtonGroup& group_;
    HudTimer timer_;
};

// Shows either a waiting reward or a countdown, and hides the button otherwise.
class RelicExpedition {
public:
    explicit RelicExpedition(CityButtonGroup& group) : group_(group) {}

    bool i_yiji(Clip& clip) {
        const Value relic = Sdata["relic"];
        if (!relic["time"].is_number()) return false;
        const int collected = marked(relic["gotList"]);
        // More stages passed than collected means a reward is waiting. The timer has to stop here,
        // or its next tick would write the countdown over this text.
        if (collected < marked(relic["passedList"])) {
            timer_.stop();
            write(clip, __("可领取"));
            return true;
        }
        const std::int64_t length = RELIC["last_time"].integer();
        // With a length of 3600 and a start 600 seconds ago, 3600 - 600 - 5 leaves 2995. A start
        // more than 5 seconds ahead of the clock gives more than the length and hides the button.
        const std::int64_t left = length - (now() - relic["time"].integer()) - margin;
        if (collected == stages || relic["time"] == 0 || left <= 0 || left > length) return false;
        if (!relic["firstOpen"]) introduce();
        left_ = left;
        write_countdown(clip);
        // The timer can outlive the clip, so it holds a reference that tick tests before each use.
        timer_.every_second([this, button = clip.ref()] { tick(button); });
        return true;
    }

private:
    static constexpr int stages = 3;
    static constexpr int margin = 5;  // seconds by which the button goes before the expedition ends

    static int marked(ValueView list) {
        int count = 0;
        // 0 and -1 are excluded by name as well as unset entries, so the list 1, 0, -1 counts one
        // stage.
        for (int stage = 1; stage <= stages; ++stage) count += list[stage] && list[stage] != 0 && list[stage] != -1;
        return count;
    }

    static void introduce() {
        open_dialog("relic_hint", nothing, record({{"isshade", true}, {"mask_alpha", 50}}));
        mainui->sendCS("changeRelicFistOpen", record());
    }

    static void write(const Clip& clip, ValueView text) { write_under(clip, text, commoncolor["green"].integer()); }

    void write_countdown(const Clip& clip) const {
        write(clip, concat(__("结束倒计时"), getShowTimer(left_, hours_minutes_seconds)));
    }

    // Counts `left_` down without reading the clock; the next i_yiji sets it anew. At 0 it stops
    // the timer before the refresh, which asks i_yiji again.
    void tick(const engine::ClipRef& button) {
        --left_;
        if (button) write_countdown(*button);
        if (left_ > 0) return;
        timer_.stop();
        if (button) button->set_visible(false);
        group_.refresh();
    }

    CityButtonGroup& group_;
    HudTimer timer_;
    std::int64_t left_ = 0;
};

// dacan: the badge comes back just after the next meal is served.
void wake_for_meal(HudTimer& timer, CityButtonGroup& group) {
    const double seconds = JB->call("getT_dacan").number_or();
    // An answer of 60 wakes the group after 62 seconds; no answer reads as 0 and sets no timer.
    if (seconds > 0) timer.once_after(1000 * (seconds + 2), [&group] { group.refresh_jb(); });
}

}  // namespace

// The lambdas share ownership of their state, so timers last as long as the rules that hold them.
void add_timed_rules(CityButtonGroup& group) {
    const auto recharge = std::make_shared<Recharge>(group);
    group.rules["leichong"].shown = [recharge](Clip&, ButtonEntry& entry) { return recharge->i_leichong(entry); };

    const auto relic = std::make_shared<RelicExpedition>(group);
    group.rules["yiji"].shown = [relic](Clip& clip, ButtonEntry&) { return relic->i_yiji(clip); };

    group.rules["djl"].badge = [&group, timer = std::make_shared<HudTimer>()] {
        wake_for_meal(*timer, group);
        return static_cast<bool>(JB->call("jiangli"));
    };
    // Unlike "djl", this sets its timer only when nothing can be collected yet.
    group.rules["jiangli"].badge = [&group, timer = std::make_shared<HudTimer>()] {
        if (JB->call("lingjiang")) return true;
        wake_for_meal(*timer, group);
        return false;
    };
}

}  // namespace sablecrest
