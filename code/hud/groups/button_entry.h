// What a group's lists say of a button, and the answers that its rules give.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "code/core/tables.h"
#include "code/core/value.h"
#include "engine/clip.h"

namespace sablecrest {

// The states of its group in which a button is laid out.
enum class ShownIn { collapsed, expanded, both };

// An empty text is an absent field. A click runs `onclick`, or else opens `pname`, or else the shell's menu. Three
// dialogs open in a way of their own, whichever button names them: "zhekou" not before the player's discount record
// has its data, "jb_main" by asking for the sworn group (`jbkf_click`), and "rexuezr" as the award dialog
// "rexuezr_award" while the player is in a team.
struct ButtonEntry {
    std::string name;
    std::string icon;
    std::string pname;  // a dialog
    std::string fname;  // the feature that must be unlocked
    ShownIn state = ShownIn::both;
    bool ise = false;         // it glows, unless a rule decides
    bool isSaoguang = false;  // a light sweeps over it
    std::function<void()> onclick;
    std::string hd_iid;  // an activity whose test takes the place of the visibility rule
    Value param;         // the dialog's data, options and flag
    Value param2;
    bool param3 = false;
};

using ButtonEntries = std::vector<ButtonEntry>;

// The fields that most buttons have, as a line of a list.
struct ButtonRow {
    Literal name;
    Literal icon;
    Literal pname;
    Literal fname;
    ShownIn state = ShownIn::both;
    bool ise = false;
    // What a few buttons have besides, written by name at the end of their line: {.onclick = open_pass}.
    struct Own {
        void (*onclick)() = nullptr;  // in place of the dialog
        Fields param = {};            // the dialog's data
        Literal hd_iid = {};          // an activity whose test takes the place of the visibility rule
        bool isSaoguang = false;      // a light sweeps over it
    } own = {};
};

ButtonEntry entry_of(const ButtonRow& row);
ButtonEntries entries_of(std::span<const ButtonRow> rows);
// The list must hold it.
ButtonEntry& entry_named(ButtonEntries& list, std::string_view name);

// A slot button's rule may answer with a record, to be shown in place of the listed entry.
struct Decision {
    Decision(bool shown) : shown(shown) {}
    Decision(const ButtonEntry* record) : shown(record != nullptr), record(record) {}

    bool shown;
    const ButtonEntry* record = nullptr;
};

struct Badge {
    Badge(bool lit, Literal frame = {}) : lit(lit), frame(frame) {}

    bool lit;
    Literal frame;  // "tanhao", "tisheng" or "xin"; without one the badge keeps its frame
};

using ShownRule = std::function<Decision(engine::Clip& clip, ButtonEntry& entry)>;
using BadgeRule = std::function<Badge()>;
using GlowRule = std::function<bool()>;

// Without a rule a button is shown, has no badge and glows as it is listed.
struct ButtonRules {
    ShownRule shown;
    BadgeRule badge;
    GlowRule glow;
};

}  // namespace sablecrest
