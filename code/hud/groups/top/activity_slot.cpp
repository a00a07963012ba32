// The timed-activity slot `txhd`: one button that shows the scheduled activity that is about to start or is running.
#include <algorithm>
#include <memory>

#include "code/config/activity/cfg_feast.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/hud/answers.h"
#include "code/hud/groups/top/top_rules.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/requests.h"
#include "code/services/user_state.h"

namespace sablecrest {
namespace {

// The schedule reads the lead, the running text and the reminder, while add_activity_slot turns
// the icon, pname and own click handler into a button record.
struct SlotActivity {
    Literal key;
    Literal icon;
    Literal pname;
    int lead_minutes = 0;
    Literal running_text;  // without one, the countdown goes on to the end
    void (UserState::*reminder)(int) = nullptr;
    ButtonRow::Own own = {};  // its button's
};

void enter_experience_instance() {
    const double runs_left = ExpFeast["quota"].number() - Sdata["pshouhu"]["expquota"].number_or();
    runs_left > 0 ? open_dialog("expfeast") : refuse(__("经验副本无剩余次数，无法参加本次活动。"));
}

void enter_elemental_battle() {
    SendGS("joinServer", record({{"iid", "yuansuzz"}, {"mustopen", true}}));
}

// clang-format off
//                                 key          icon                  dialog         lead  running text   reminder                          own
constexpr SlotActivity jyfb       {"jyfb",      "u13jyhl",            "team",        10,   "",            &UserState::checkShowJyfbTip,     {.onclick = enter_experience_instance}};
constexpr SlotActivity xzdd       {"xzdd",      "menu_jingji_xzdd",   "xuezhan",     10,   "正在报名中",  &UserState::checkShowXzddTip};
constexpr SlotActivity hyzz       {"hyzz",      "menu_jingji_hyzz",   "hyzz",        10,   "正在报名中",  &UserState::checkShowHyzzTip};
constexpr SlotActivity cbdg       {"cbdg",      "menu_jingji_db",     "dig",         10,   "活动进行中"};
constexpr SlotActivity club       {"club",      "u12ghz",             "gonghuizhan", 10,   "正在准备中",  &UserState::checkShowClubTip};
constexpr SlotActivity holylight  {"holylight", "menu_huodong_sgbwz", "holylight",    5,   "大军来袭...", &UserState::checkShowHolylightTip};
constexpr SlotActivity moku       {"moku",      "menu_jingji_sgmk",   "moku",         5,   "大军来袭..."};
constexpr SlotActivity yuansuzz   {"yuansuzz",  "menu_huodong_yszz",  "yuansuzz",     5,   "进行中...",   &UserState::checkShowYuansuzzTip, {.onclick = enter_elemental_battle}};
// This one has a record but no place in the schedule.
constexpr SlotActivity jbkf       {"jbkf",      "menu_jiebai_jbqc",   "jb_main",      0,   "",            nullptr};
// clang-format on

constexpr int daytime_dig_lead = 30 * MINUTE;
constexpr int evening = day_seconds(18);
// Stays in force when no window is still ahead. In milliseconds it is 2,073,600,000, which fits a
// signed 32-bit number; 25 days would not.
constexpr std::int64_t longest_sleep = 24 * DAY;

// An activity in its lead-in or running.
struct Pick {
    const SlotActivity* activity;
    std::uint32_t color;
    std::int64_t endtime;  // the DaySeconds to count down to
    Literal text;          // shown in place of the countdown
    bool js = false;       // jieshu: the countdown is to the end
};

enum class Phase { ahead, lead_in, running, over };

// One pass over today's activities. Of those that are due, the last one looked at is picked.
class Schedule {
public:
    // The order of these lines is a ranking, as a later pick replaces an earlier one: with xzdd
    // and moku both due, the button shows moku. The glow is not replaced, so a running xzdd still
    // lights it. The members below have their initial values before this body runs.
    Schedule() {
        if (JB->isopen("jyfb")) experience_instance();
        if (JB->isopen("xzdd")) weekly_battle(xzdd, BloodFeast);
        if (JB->isopen("hyzz")) weekly_battle(hyzz, hyzzFeast);
        if (JB->isopen("cbdg")) treasure_dig();
        if (JB->isopen("gh")) guild_battle();
        if (JB->canjoin("holylight")) daily_battle(holylight, holylightFeast, "limittime");
        if (JB->isopen("moku") && is_today_among(cfg_moku["open_weekday"])) demon_cave();
        if (JB->canjoin("yuansuzz")) hold(yuansuzz, yuansuzzFeast["opent"].integer(), yuansuzzFeast["endt"].integer());
    }

    const std::int64_t time = time_of_day();
    std::optional<Pick> pick;
    bool glow = false;
    std::int64_t sleep = longest_sleep;  // seconds until there is something new to show

private:
    // Picks the activity in its lead-in and while it runs.
    Phase consider(const SlotActivity& activity, std::int64_t start, std::int64_t end, int lead) {
        // The end is exclusive and the first second of the lead-in is inclusive. For a start of
        // 72000 and a lead of 600, seconds up to 71399 are ahead, 71400 to 71999 lead in with a
        // red countdown, and 72000 is running.
        if (time >= end) return Phase::over;
        if (time < start - lead) return Phase::ahead;
        pick =
            time < start ? Pick{&activity, text_red, start} : Pick{&activity, text_green, end, activity.running_text};
        return time < start ? Phase::lead_in : Phase::running;
    }

    // Only a window still ahead needs a wake-up, because a picked one counts down on the button
    // and its last tick refreshes the group.
    Phase consider_and_wait(const SlotActivity& activity, std::int64_t start, std::int64_t end, int lead) {
        const Phase phase = consider(activity, start, end, lead);
        if (phase == Phase::ahead) wake_at(start - lead);
        return phase;
    }

    // The ordinary window.
    Phase hold(const SlotActivity& activity, std::int64_t start, std::int64_t end) {
        const Phase phase = consider_and_wait(activity, start, end, activity.lead_minutes * MINUTE);
        if (phase == Phase::running) announce(activity);
        return phase;
    }

    // The nearest moment wins. Callers pass a moment later than time, so the sleep stays positive.
    void wake_at(std::int64_t moment) { sleep = std::min(sleep, moment - time); }

    void announce(const SlotActivity& activity) {
        glow = true;
        if (activity.reminder) ((*Udata).*activity.reminder)(1);
    }

    // A running phase means that hold has just filled pick with this window, so the js mark lands
    // on the right activity.
    void experience_instance() {
        for (const auto& [window, opening] : ExpFeast["opens"].pairs()) {
            // From its first second on, a window counts down to its end.
            if (hold(jyfb, opening.integer(), ExpFeast["offs"][window].integer()) == Phase::running) pick->js = true;
        }
    }

    // The start is given as a clock time and the length in seconds: hour 20 and min 30 give a
    // start of 73800.
    void daily_battle(const SlotActivity& activity, const Global& feast, Literal length) {
        const std::int64_t start = feast["hour"].integer() * HOUR + feast["min"].integer() * MINUTE;
        hold(activity, start, start + feast[length].integer());
    }

    void weekly_battle(const SlotActivity& activity, const Global& feast) {
        if (is_today_among(feast["days"])) daily_battle(activity, feast, "bmtime");
    }

    void treasure_dig() {
        const Value schedule = CCC["cbdgtime"];
        for (const auto& [window, opening] : schedule["opens"].pairs()) {
            const std::int64_t start = opening.integer();
            // A window at noon thus shows from 11:30, one at 20:00 only from 19:50.
            const int lead = start < evening ? daytime_dig_lead : cbdg.lead_minutes * MINUTE;
            const Phase phase = consider_and_wait(cbdg, start, schedule["offs"][window].integer(), lead);
            if (phase != Phase::running || cbdgOpen) continue;
            // The call to consider has already replaced any earlier pick with the dig, so this
            // empties the slot while the dig is not open; an activity looked at later can still
            // fill it.
            pick.reset();
            Udata->checkShowDigTip(1);
        }
        glow = true;  // at any hour, and so for whatever the slot shows
    }

    // It stays red, and wakes the slot only at its start: its lead-in shows when something else refreshes.
    void guild_battle() {
        for (const Value& opening : ClubFeast["opens"].items()) {
            if (opening["w"] != getWeek()) continue;
            const std::int64_t start = opening["time"].integer();
            const Phase phase =
                consider(club, start, start + ClubFeast["bmtime"].integer(), club.lead_minutes * MINUTE);
            if (phase == Phase::ahead) wake_at(start);
            if (phase != Phase::running) continue;
            pick->color = text_red;
            announce(club);
        }
    }

    // Stops at the first window that is not over, so the starts must be in ascending order, or a
    // running window further on would be missed.
    void demon_cave() {
        for (const Value& start : cfg_moku["open_time"].items()) {
            if (hold(moku, start.integer(), start.integer() + cfg_moku["duration"].integer()) != Phase::over) return;
        }
    }
};

// With 125 seconds left to a start, the text is 2分钟后 with 开启活动 on the next line; with less than a
// minute left it is 即将开启, without a number.
Value slot_text(const Pick& pick, std::int64_t seconds_left) {
    if (!pick.text.empty()) return __(pick.text);
    const Value word = pick.js ? __("结束") : __("开启");
    const std::int64_t minutes = seconds_left / MINUTE;
    if (minutes == 0) return format(__("即将%s"), word);
    return concat(format(__("%d分钟后\n%s"), minutes, word), __("活动"));
}

// Keeps the pick between the two rules of the button, so that the glow rule knows what is on show.
// The countdown redraws the text each second, and the wake-up refreshes the group when another
// activity becomes due.
class ActivitySlot {
public:
    explicit ActivitySlot(CityButtonGroup& group) : group_(group) {}

    const ButtonEntry* i_txhd(engine::Clip& clip) {
        const Schedule schedule;
        shown_ = schedule.pick;
        if (!shown_) {
            // A further tick would read shown_, which is empty now.
            countdown_.stop();
            sleep(schedule);
            return nullptr;
        }
        left_ = shown_->endtime - schedule.time;
        write(clip);
        countdown_.every_second([this, button = clip.ref()] { tick(button); });
        // The lookup needs the key to be present, so an activity that the schedule can pick must
        // also stand in the list of add_activity_slot.
        return &group_.hintCfg.at("txhd").at(std::string(shown_->activity->key));
    }

    bool e_txhd() {
        const Schedule schedule;
        // A fresh pick is taken over only for the same activity, as when its lead-in turns to
        // running, because the button on show was built from that activity's record. Comparing
        // addresses works since each pick points to one of the constants above.
        if (shown_ && schedule.pick && schedule.pick->activity == shown_->activity) shown_ = schedule.pick;
        sleep(schedule);
        return schedule.glow;
    }

private:
    void write(const engine::Clip& clip) const { write_under(clip, slot_text(*shown_, left_), shown_->color); }

    void tick(const engine::ClipRef& button) {
        if (--left_ >= 0 && button) return write(*button);
        // Stopped first, since the refresh may start the countdown again through i_txhd. With
        // left_ at 1, the next tick writes the text for 0 and the one after it ends up here, as
        // does a tick whose clip is gone.
        countdown_.stop();
        group_.refresh();
    }

    void sleep(const Schedule& schedule) {
        wake_up_.once_after(1000.0 * schedule.sleep, [this] { group_.refresh(); });
    }

    CityButtonGroup& group_;
    std::optional<Pick> shown_;
    std::int64_t left_ = 0;
    HudTimer countdown_;
    HudTimer wake_up_;
};

}  // namespace

void add_activity_slot(CityButtonGroup& group) {
    CityButtonGroup::SlotRecords& records = group.hintCfg["txhd"];
    for (const SlotActivity& activity : {jyfb, xzdd, hyzz, cbdg, club, holylight, moku, yuansuzz, jbkf}) {
        records.emplace(activity.key,
                        entry_of({"txhd", activity.icon, activity.pname, "", ShownIn::both, false, activity.own}));
    }

    // Both rules own the slot together, so its pick and timers live as long as either of them. The
    // slot refers to the group, which must outlive it.
    const auto slot = std::make_shared<ActivitySlot>(group);
    group.rules["txhd"].shown = [slot](engine::Clip& clip, ButtonEntry&) { return slot->i_txhd(clip); };
    group.rules["txhd"].glow = [slot] { return slot->e_txhd(); };
}

}  // namespace sablecrest
