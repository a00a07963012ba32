// A step of the new-player guide, and the words in which its sequences are written.
#pragma once

#include "code/core/tables.h"

namespace sablecrest {
struct Arguments;
}

namespace sablecrest::guide {

inline constexpr Literal left = "left";  // where the guide girl stands
inline constexpr Literal mid = "mid";

inline constexpr ValueView expanded = true;  // the state of its group in which a button shows
inline constexpr ValueView collapsed = false;
inline constexpr ValueView either = -1;

inline constexpr int tip_time = 3000;  // milliseconds

struct GirlLine {
    Literal pos;
    Literal sound;  // empty for no voice
    Literal words;  // "[...]" marks the key phrases; empty when there is no line
    int time;
};

// The members are named as the fields of the record; those that are nothing are left out of it.
struct Step {
    Literal caty;
    Literal from;  // the event that shows the step
    Literal scene = "city";
    ValueView x = {}, y = {}, dongdong = {}, fanzhuan = {};
    ValueView btnname = {}, menuState = {}, issub = {}, ishand2 = {}, btn = {};
    ValueView indog = {}, dogT = {}, dogL = {};
    ValueView delay = {}, t = {}, image = {}, isend = {}, gotonext = {};
    GirlLine girl = {};
    ValueView iconPath = {};
    Literal name = {}, words = {};  // translated
    ValueView point = {}, r = {}, ignor_skill = {};
    bool isnext = false;                   // repeats the chain event of its sequence's end step
    Value (*dealme)(Arguments) = nullptr;  // a hook that the runner calls for the step
    ValueView depth = {};

    constexpr Step with(ValueView Step::*member, ValueView value) const {
        Step step = *this;
        step.*member = value;
        return step;
    }
    constexpr Step on(Literal other_scene) const {
        Step step = *this;
        step.scene = other_scene;
        return step;
    }
    constexpr Step says(Literal pos, Literal sound, Literal words, int time = tip_time) const {
        Step step = *this;
        step.girl = {pos, sound, words, time};
        return step;
    }
    constexpr Step in(Literal dialog) const { return with(&Step::indog, dialog); }
    constexpr Step in_weapon_tab(Literal tab) const {
        return in("equip").with(&Step::dogT, tab).with(&Step::dogL, "weapon");
    }
    constexpr Step mirrored() const { return with(&Step::fanzhuan, true); }
    constexpr Step after(int milliseconds) const { return with(&Step::delay, milliseconds); }
    constexpr Step timed() const { return with(&Step::t, tip_time); }
    constexpr Step last() const { return with(&Step::isend, true); }
    constexpr Step then(Literal chain_event) const { return with(&Step::gotonext, chain_event); }
    constexpr Step tells_next() const {
        Step step = *this;
        step.isnext = true;
        return step;
    }
    constexpr Step runs(Value (*hook)(Arguments)) const {
        Step step = *this;
        step.dealme = hook;
        return step;
    }
};

// A hand at a point of the design screen.
constexpr Step hand(Literal event, int x, int y, int variant = 2) {
    return {.caty = "Hand", .from = event, .x = x, .y = y, .dongdong = variant};
}

// A hand on the close button of a full-screen dialog, or of a small one over it.
constexpr Step close(Literal event) {
    return hand(event, 1090, 50, 7).mirrored();
}

constexpr Step dismiss(Literal event) {
    return hand(event, 850, 130, 7).mirrored();
}

// A hand on a button of the city's top or bottom group, or on an entry of the menu that such a button has opened.
constexpr Step top(Literal event, Literal button, ValueView state = expanded) {
    return {.caty = "HandRT", .from = event, .btnname = button, .menuState = state};
}

constexpr Step bottom(Literal event, Literal button, ValueView state = expanded) {
    return {.caty = "HandRB", .from = event, .btnname = button, .menuState = state};
}

constexpr Step top_entry(Literal event, Literal entry) {
    return top(event, entry).with(&Step::issub, true);
}

constexpr Step social(Literal event) {
    return bottom(event, "shejiao", collapsed).with(&Step::ishand2, true);
}

constexpr Step social_entry(Literal entry) {
    return bottom("onclick_mainmenu_shejiao", entry, collapsed).with(&Step::issub, true);
}

constexpr Step map_button(Literal event, Literal button) {
    return {.caty = "HandJingying", .from = event, .scene = "bigmap", .btn = button};
}

constexpr Step image_tip(Literal event, Literal file) {
    return {.caty = "ImgTips", .from = event, .scene = "mission", .t = tip_time, .image = file};
}

// A line in a main-line stage that waits for a tap on the girl.
constexpr Step scene_tip(Literal event, Literal sound, Literal words) {
    return Step{.caty = "changjing", .from = event, .scene = "mission"}.timed().says(mid, sound, words);
}

// A dialogue box with a portrait, the speaker's name and a line.
constexpr Step talk(Literal event, int portrait, Literal speaker, Literal line) {
    return {.caty = "Talk", .from = event, .iconPath = portrait, .name = speaker, .words = line};
}

// A hand at the top left that points at a marker of the scene, within the radius.
constexpr Step marker_hand(Literal event, Literal marker, int radius) {
    return {.caty = "HandLT", .from = event, .point = marker, .r = radius};
}

constexpr Step wait(Literal event) {
    return {.caty = "Empty", .from = event};
}

constexpr Step end(Literal event) {
    return {.caty = "End", .from = event};
}

// `chain_event` is that of the sequence's end step, which a step that `tells_next` repeats.
Value step_record(const Step& step, ValueView chain_event);

}  // namespace sablecrest::guide
