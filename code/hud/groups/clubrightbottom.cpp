/*
 * Builds the bottom group of the club scene from a row and a column of fixed buttons. The
 * constructor stores the lists, their layouts and the rules; the base class does the rest,
 * matching rules to buttons by name.
 */
#include "code/hud/groups/clubrightbottom.h"

#include "code/core/translate.h"
#include "code/hud/groups/rules.h"
#include "code/services/main_ui.h"

namespace sablecrest {
namespace {

using namespace rule;

// Only shows a message and opens nothing, so `club_dragon` has no dialog in its row.
void announce_unbuilt_territory() {
    UiTop->showTiShi(__("公会领地建设中，敬请期待"));
}

// clang-format off
constexpr ButtonRow row[] = {
    // name          icon                 dialog          feature        shown in glows own
    {"club_dragon",  "icon_club_dragon",  "",             "club_dragon", ShownIn::both, false, {.onclick = announce_unbuilt_territory}},
    {"club_power",   "icon_club_power",   "clubpower",    "club_power"},
    {"clubmap_npc",  "icon_club_map",     "clubmap_npc",  "clubmap_npc"},
    {"club_baojian", "icon_club_baodian", "club_baojian", "club_baojian"},
};

constexpr ButtonRow column[] = {
    // name           icon                  dialog           feature
    {"club_shenqi",   "icon_club_artifact", "club_shenqi",   "club_shenqi"},
    {"clubarea_fire", "icon_club_fire",     "clubarea_fire", "clubarea_fire"},
};

void add_rules(CityButtonGroup& group) {
    // The keys asked for are not always the button's name: `club_power` opens by `clubpower`, and
    // the badge of `club_shenqi` reads `clubshenqi`. That button gets no `shown` rule here.
    group.define({
        {"club_dragon",   {.shown = open("club_dragon"),   .badge = tanhao(jb("club_dragon"))}},
        {"club_power",    {.shown = open("clubpower"),     .badge = tanhao(jb("club_power"))}},
        {"clubmap_npc",   {.shown = open("clubmap_npc"),   .badge = tanhao(jb("clubmap_npc"))}},
        {"club_baojian",  {.shown = open("club_baojian"),  .badge = tanhao(jb("club_baojian"))}},
        {"club_shenqi",   {                                .badge = tanhao(jb("clubshenqi"))}},
        {"clubarea_fire", {.shown = open("clubarea_fire"), .badge = tanhao(jb("clubarea_fire"))}},
    });
}
// clang-format on

}  // namespace

ClubRightBottom::ClubRightBottom() : CityButtonGroup("bottom") {
    buttons_a = entries_of(row);
    buttons_b = entries_of(column);
    // The row's second visible button stands at x = -190 and y = 0. The column starts at y = -100,
    // clear of the row, and its second stands at y = -190.
    axy = {-100, 90, 0, 0};
    bxy = {0, 0, -100, 90};
    add_rules(*this);
}

}  // namespace sablecrest
