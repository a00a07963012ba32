// What is open to the player: `JB`, the feature gates and badges (jiaobiao), and `cfeastBy`, the activity calendar.
#pragma once

#include <algorithm>
#include <optional>

#include "code/core/tables.h"
#include "code/services/service.h"

namespace sablecrest {

class Gating {
public:
    virtual ~Gating() = default;

    // Whether a feature is unlocked, at the player's level or at the given one.
    virtual bool isopen(std::string_view feature, std::optional<int> level = {}) const = 0;
    // The same, telling the player why not with a toast.
    virtual bool isOpenAndTishi(std::string_view feature) const = 0;
    // The level that unlocks it.
    virtual int getflv(std::string_view feature) const = 0;
    // The activity runs and the player may join now.
    virtual bool canjoin(std::string_view activity) const = 0;

    virtual bool fires(std::string_view badge_key) const = 0;
    bool check(std::initializer_list<std::string_view> badge_keys) const {
        return std::ranges::any_of(badge_keys, [this](std::string_view key) { return fires(key); });
    }
    // The badge that combined activities share.
    virtual bool tongyonghd(std::string_view activity, bool variant = false) const = 0;
    // A feature's own badge function, by name: a flag, a number or a table. Nothing when there is no such function.
    virtual Value call(std::string_view function, Cells arguments = {}) const = 0;

    bool gonghuizhan_tishi = false;  // the weekend's hint of the guild battle has been seen
};

class ActivityCalendar {
public:
    virtual ~ActivityCalendar() = default;

    // {ccf, lvlt, endtime, ons, on}: its settings, least level, end, the ends of its windows (all GameTimes) and the
    // position of the current window. Nothing while the activity is off.
    virtual Value running(std::string_view activity) const = 0;
};

inline constinit Service<Gating> JB{"JB"};
inline constinit Service<ActivityCalendar> activity_calendar{"activity_calendar"};

inline Value cfeastBy(std::string_view activity) {
    return activity_calendar->running(activity);
}

// Set while the treasure dig can be entered.
inline constinit bool cbdgOpen = false;

}  // namespace sablecrest
