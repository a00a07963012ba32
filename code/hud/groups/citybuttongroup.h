// A collapsible group of HUD buttons. It knows no button of its own: a derived group fills in the lists and rules.
// The HUD shell calls `init` and `creat` once, `refresh` whenever a rule's answer may have changed, and
// `delay_refresh_jb` when only badges may have. A group must end before `mainui` does.
#pragma once

#include <map>
#include <optional>

#include "code/hud/groups/button_entry.h"
#include "code/hud/groups/hud_timer.h"

namespace sablecrest {

// The k-th visible button of a list stands k − 1 spaces to the left of and above the base.
struct LayoutVector {
    double xbase;
    double xspace;
    double ybase;
    double yspace;
};

class CityButtonGroup {
public:
    struct Button {
        std::string name;
        engine::ClipRef clip;
        engine::ClipRef tishi;   // the badge, if the clip has one
        engine::ClipRef effect;  // the glow, likewise
        std::string icon;        // the one last drawn
        bool passed = false;     // it is among `btns`
        std::optional<engine::Vec2> placement;
    };
    struct NamedRules {
        std::string_view name;
        ButtonRules rules;
    };
    using SlotRecords = std::map<std::string, ButtonEntry, std::less<>>;

    explicit CityButtonGroup(std::string name) : __name(std::move(name)) {}
    CityButtonGroup(const CityButtonGroup&) = delete;
    CityButtonGroup& operator=(const CityButtonGroup&) = delete;
    virtual ~CityButtonGroup();

    // `mc` is a "TopGroupMC" or a "BottomGroupMC".
    void init(engine::Clip& mc);
    void creat();

    // Decides which buttons pass, lays them out and refreshes their badges.
    void refresh();
    // jb: jiaobiao, the badges. The glows go with them.
    void refresh_jb();
    // A burst of calls costs one badge refresh, 300 ms after the last.
    void delay_refresh_jb();
    // Expands or collapses the group, without asking any rule again.
    void onclick_mgr();

    // Each rule that is given replaces the name's rule of that kind.
    void define(std::initializer_list<NamedRules> table);

    bool is_expanded() const { return state; }
    // The buttons that passed the last full refresh, in list order; those of the other state are hidden.
    const std::vector<Button*>& btns() const { return passed_; }

    const std::string __name;  // "top" or "bottom", by which the shell's menus know the group
    ButtonEntries buttons_a, buttons_b, buttons_c, buttons_d;
    std::optional<LayoutVector> axy, bxy, cxy, dxy;
    std::map<std::string, ButtonRules, std::less<>> rules;    // by button name, looked up at each use
    std::map<std::string, SlotRecords, std::less<>> hintCfg;  // the slot buttons, with the records that they can show
    engine::ClipRef container;

protected:
    // Draws the toggle for the present state.
    virtual void gear() {}

private:
    void creatGrids(const ButtonEntries& list);
    void add2btns(ButtonEntries& list);
    const ButtonEntry* entry_to_show(engine::Clip& clip, ButtonEntry& listed);
    void dress(Button& button, const ButtonEntry& entry) const;
    void positionByState();
    void formatposition(const ButtonEntries& list, const LayoutVector& layout);
    void show() const;
    void refresh_mgr_jb() const;
    void packup() const;
    Button* button_named(std::string_view name);
    const ButtonRules& rules_of(std::string_view name) const;

    bool state = false;
    std::map<std::string, Button, std::less<>> buttons_;
    std::vector<Button*> passed_;
    int depth_ = 1;
    HudTimer jbtimer;
};

}  // namespace sablecrest
