// `Udata`: the data and switches kept on the device, and the player's counts, levels and reminders that the player's
// own features work out.
#pragma once

#include <cstdint>
#include <string>

#include "code/core/value.h"
#include "code/services/service.h"

namespace sablecrest {

// dianfeng: the peak levels that follow the ordinary ones.
struct PeakLevel {
    int level = 1;
    double nextExp = 0;
    std::uint32_t color = 0xFFFFFF;
    bool is_dianfengdengji = false;
};

class UserState {
public:
    virtual ~UserState() = default;

    // Switches and hint flags by name: "board_hide", "no_effect_text", "showui", "merge", "leaveAt", "txzopened" ...
    Value get(ValueView name) const { return fields_[name]; }
    // Override it to keep a field over a restart.
    virtual void set(ValueView name, ValueView value) { fields_.set(name, value); }

    virtual double getItemNum(ValueView item_id) const = 0;
    virtual int getMisstionStar(ValueView mission_id) const = 0;
    virtual PeakLevel dianfenglv_getinfo() const = 0;
    // The mark-up for a chat record. Its `content` is what a player typed, and must come out escaped.
    virtual std::string getChatContent(ValueView message, ValueView size) const = 0;
    virtual void rideHorse() = 0;

    virtual double getdafuwengt() const = 0;  // the turns left in the tycoon game
    virtual bool isHolidayOpen() const = 0;
    virtual bool isznqOpen() const = 0;                  // the anniversary
    virtual double taskdone(ValueView task) const = 0;   // the progress of a seven-day target
    virtual Value hddata(ValueView activity) const = 0;  // what the device holds on an activity

    // Asked for again and again while an activity runs; `remind` decides whether the player is told once more.
    void checkShowJyfbTip(int mode) { remind("jyfb", mode); }
    void checkShowXzddTip(int mode) { remind("xzdd", mode); }
    void checkShowHyzzTip(int mode) { remind("hyzz", mode); }
    void checkShowDigTip(int mode) { remind("cbdg", mode); }
    void checkShowClubTip(int mode) { remind("club", mode); }
    void checkShowHolylightTip(int mode) { remind("holylight", mode); }
    void checkShowYuansuzzTip(int mode) { remind("yuansuzz", mode); }
    void checkShowJbkfTip(int mode) { remind("jbkf", mode); }

private:
    virtual void remind(std::string_view activity, int mode) = 0;

    Value fields_ = Value::table();
};

inline constinit Service<UserState> Udata{"Udata"};

}  // namespace sablecrest
