/*
 * Runs a collapsible group of HUD buttons: which are shown, where they stand, what a click does
 * and which badges are lit. `init` binds the clip, `creat` makes hidden buttons from the four
 * lists, and `refresh` then does a full pass. That pass collects the admitted buttons in
 * `passed_`, lays them out, moves their clips and updates badges. The toggle repeats just the
 * layout part, relying on `passed_` from the last refresh.
 */
#include "code/hud/groups/citybuttongroup.h"

#include <algorithm>

#include "code/common/images.h"
#include "code/config/names.h"
#include "code/hud/answers.h"
#include "code/hud/groups/sworn_battle.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

using engine::Clip;
using engine::ClipRef;

constexpr double badge_delay_milliseconds = 300;

// A clip may lack a part. The empty reference returned then is what later checks of `tishi` and
// `effect` test.
ClipRef part_of(const Clip& clip, std::string_view name) {
    Clip* part = clip.child(name);
    return part ? part->ref() : ClipRef();
}

bool chk_hd_isopen(const ButtonEntry& entry) {
    const Value activity = cfeastBy(entry.hd_iid);
    return activity && player("level") >= activity["lvlt"].integer_or();
}

// With a team record the player is in a team, unless it names team 0.
bool has_hot_blood_team() {
    const Value team = Sdata["rexuezrgroup"];
    return team.is_table() && team["teamid"] != 0;
}

// Chosen by the dialog's name, so that a listed button and a combined activity's open it alike.
void open_listed_dialog(std::string_view pname, ValueView data, ValueView options, bool flag) {
    if (pname == "zhekou" && !activity_data("zhekou").is_table()) return;
    if (pname == "jb_main") return SendGS("Group_getgrouplist", record(), jbkf_click);
    if (pname == "rexuezr" && has_hot_blood_team()) return open_dialog("rexuezr_award");
    open_dialog(pname, data, options, flag);
}

}  // namespace

CityButtonGroup::~CityButtonGroup() {
    // The toggle's handler captures this group and its clip may live on, so the handler has to go
    // first.
    if (container) (*container)["mgr"].click = nullptr;
    for (auto& [name, button] : buttons_) {
        if (button.clip) button.clip->remove();
    }
}

void CityButtonGroup::init(Clip& mc) {
    container = mc.ref();
    mc["mgr"].click = [this](Clip&) { onclick_mgr(); };
    gear();
}

void CityButtonGroup::creat() {
    require(static_cast<bool>(container), "a button group needs its clip before its buttons");
    for (const ButtonEntries* list : {&buttons_a, &buttons_b, &buttons_c, &buttons_d}) creatGrids(*list);
}

void CityButtonGroup::creatGrids(const ButtonEntries& list) {
    Clip& menu = (*container)["menuList"];
    for (const ButtonEntry& entry : list) {
        // A name that is already known keeps its button, so `creat` can run again after the lists
        // have grown, and a name in two lists gets one clip.
        if (buttons_.contains(entry.name)) continue;
        Clip& clip = menu.attach(entry.isSaoguang ? "Grid1" : "Grid", entry.name, ++depth_);
        // Stays hidden until a refresh has judged it.
        clip.set_visible(false);
        buttons_[entry.name] = {entry.name, clip.ref(), part_of(clip, "tishi"), part_of(clip, "effect")};
    }
}

// Merges rule by rule: giving a button only a badge rule keeps the `shown` and `glow` rules it
// had. An empty rule therefore does not remove an earlier one.
void CityButtonGroup::define(std::initializer_list<NamedRules> table) {
    for (const auto& [name, given] : table) {
        ButtonRules& held = rules[std::string(name)];
        if (given.shown) held.shown = given.shown;
        if (given.badge) held.badge = given.badge;
        if (given.glow) held.glow = given.glow;
    }
}

void CityButtonGroup::refresh() {
    // The marks of the last pass must go first, or a button that no longer qualifies would still
    // count as passed and be laid out.
    for (Button* button : passed_) {
        button->passed = false;
        button->placement.reset();
    }
    passed_.clear();
    for (ButtonEntries* list : {&buttons_a, &buttons_b, &buttons_c, &buttons_d}) add2btns(*list);
    positionByState();
    show();
    refresh_jb();
}

void CityButtonGroup::add2btns(ButtonEntries& list) {
    for (ButtonEntry& listed : list) {
        Button* button = button_named(listed.name);
        if (!button) continue;
        button->clip->set_visible(false);
        // Sets the listed glow as a starting point; `refresh_jb` overrides it later where there is
        // a glow rule.
        if (button->effect) button->effect->set_visible(listed.ise);
        const ButtonEntry* entry = entry_to_show(*button->clip, listed);
        // The unlock test uses the entry to be shown, so a record from a rule brings its own
        // `fname` in place of the listed one.
        if (!entry || (!entry->fname.empty() && !JB->isopen(entry->fname))) continue;
        // A button named twice enters `passed_` once, though the later entry dresses it again.
        if (!std::exchange(button->passed, true)) passed_.push_back(button);
        dress(*button, *entry);
    }
}

const ButtonEntry* CityButtonGroup::entry_to_show(Clip& clip, ButtonEntry& listed) {
    const ShownRule& rule = rules_of(listed.name).shown;
    // An activity id takes precedence and its rule is not even called; with neither, the button is
    // shown.
    const Decision decision = !listed.hd_iid.empty() ? chk_hd_isopen(listed) : rule ? rule(clip, listed) : true;
    if (!decision.shown) return nullptr;
    // Only now is it known to be a slot: a rule may make its button one.
    if (hintCfg.contains(listed.name)) return decision.record ? decision.record : &listed;
    // Outside the slots a record given by the rule is ignored, and the configuration may hide the
    // button by name. Slots are not subject to that list.
    return CCC["city_icon_hide"].has(listed.name) ? nullptr : &listed;
}

// The click keeps copies, since a slot's record may be dropped before the next refresh replaces it.
void CityButtonGroup::dress(Button& button, const ButtonEntry& entry) const {
    Clip& btn = (*button.clip)["btn"];
    // The image is set only when it differs from the last one. An entry without an icon leaves the
    // previous image in place.
    if (!entry.icon.empty() && entry.icon != button.icon) {
        UI::htmlImg(btn["icon"].field("imgText"), entry.icon);
        button.icon = entry.icon;
    }
    if (entry.onclick) {
        btn.click = [action = entry.onclick](Clip&) { action(); };
    } else if (!entry.pname.empty()) {
        btn.click = [pname = entry.pname, data = entry.param, options = entry.param2, flag = entry.param3](Clip&) {
            open_listed_dialog(pname, data, options, flag);
        };
    } else {
        // The shell's handler receives nothing but the clip, so the group and the button's name
        // travel on it.
        btn.data<MainMenuButton>() = {.abc = __name, .boxname = entry.name};
        btn.click = [](Clip& target) { mainui->onclick_mainmenu(target); };
    }
}

// A list without a layout is skipped, and its buttons stay as `add2btns` left them.
void CityButtonGroup::positionByState() {
    if (axy) formatposition(buttons_a, *axy);
    if (bxy) formatposition(buttons_b, *bxy);
    if (cxy) formatposition(buttons_c, *cxy);
    if (dxy) formatposition(buttons_d, *dxy);
}

// Places the visible buttons in list order, and hidden ones leave no gap. With an `xbase` of 500
// and an `xspace` of 60, three visible buttons get x 500, 440 and 380, even if a hidden one stands
// between them.
void CityButtonGroup::formatposition(const ButtonEntries& list, const LayoutVector& layout) {
    const ShownIn present = state ? ShownIn::expanded : ShownIn::collapsed;
    int placed = 0;
    for (const ButtonEntry& entry : list) {
        Button* button = button_named(entry.name);
        if (!button) continue;
        const bool visible = button->passed && (entry.state == ShownIn::both || entry.state == present);
        button->clip->set_visible(visible);
        if (!visible) continue;
        // Only recorded here; `show` moves the clip.
        button->placement = {layout.xbase - layout.xspace * placed, layout.ybase - layout.yspace * placed};
        ++placed;
    }
}

void CityButtonGroup::show() const {
    for (const Button* button : passed_) {
        // After a toggle a hidden button may still hold its earlier placement, so visibility is
        // checked as well.
        if (!button->clip || !button->clip->visible() || !button->placement) continue;
        button->clip->x = button->placement->x;
        button->clip->y = button->placement->y;
    }
}

void CityButtonGroup::refresh_jb() {
    // This pass does the work of a pending delayed one, so the timer is stopped.
    jbtimer.stop();
    for (const Button* button : passed_) {
        const ButtonRules& own = rules_of(button->name);
        if (button->tishi) {
            const Badge badge = own.badge ? own.badge() : false;
            button->tishi->set_visible(badge.lit);
            if (badge.lit && !badge.frame.empty()) button->tishi->gotoAndStop(badge.frame);
        }
        // Without a glow rule the listed glow from `add2btns` stands.
        if (button->effect && own.glow) button->effect->set_visible(own.glow());
    }
    // Comes last, because it reads the badges that were just set.
    refresh_mgr_jb();
}

// The toggle of a collapsed group stands in for the badges that it hides.
void CityButtonGroup::refresh_mgr_jb() const {
    if (!container) return;
    const auto hides_badge = [](const Button* button) {
        // A badge keeps its own visible flag while its button is hidden, which is how a lit but
        // hidden one is found.
        return button->tishi && button->tishi->visible() && !button->clip->visible();
    };
    (*container)["mgr"]["tishi"].set_visible(!state && std::ranges::any_of(passed_, hides_badge));
}

void CityButtonGroup::delay_refresh_jb() {
    // A `refresh_jb` within these 300 milliseconds cancels the delayed one.
    jbtimer.once_after(badge_delay_milliseconds, [this] { refresh_jb(); });
}

void CityButtonGroup::onclick_mgr() {
    if (!container) return;
    packup();
    // The flip must precede the layout, which chooses the buttons by `state`. No rules are asked
    // again, so a toggle cannot admit a button that the last refresh refused.
    state = !state;
    Music->playEffect(state ? "anniuzhankai" : "anniushouqi");
    positionByState();
    gear();
    show();
    // The layout has changed which badges are hidden, so the toggle's own badge is worked out
    // anew.
    refresh_mgr_jb();
}

// When the guide was pointing at the toggle, it goes on at the top left.
void CityButtonGroup::packup() const {
    // Relies on the caller having checked `container`.
    if (!(*container)["hand"].visible()) return;
    Guide->remove_last_show();
    if (mainui->lefttopSwf) (*mainui->lefttopSwf)["hand"].set_visible(true);
}

CityButtonGroup::Button* CityButtonGroup::button_named(std::string_view name) {
    const auto found = buttons_.find(name);
    // A button whose clip is gone counts as absent, so callers may use the clip of the result
    // without a check.
    return found != buttons_.end() && found->second.clip ? &found->second : nullptr;
}

const ButtonRules& CityButtonGroup::rules_of(std::string_view name) const {
    // One shared empty set of rules stands for an unknown name, so callers test the single rules
    // and not the result.
    static const ButtonRules none;
    const auto found = rules.find(name);
    return found == rules.end() ? none : found->second;
}

}  // namespace sablecrest
