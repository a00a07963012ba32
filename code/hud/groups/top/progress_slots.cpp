// The slots that follow the player's progress: the preview of the next battle feature, and the divine-weapon reward.
#include "code/config/activity/cfg_feast.h"
#include "code/core/format.h"
#include "code/core/translate.h"
#include "code/hud/groups/top/top_rules.h"
#include "code/hud/reads.h"
#include "code/services/gating.h"

namespace sablecrest {
namespace {

using engine::Clip;

struct Preview {
    Literal key;
    Literal icon;
    Literal pname;
    Literal feature;   // is announced while it is locked
    Literal after;     // once this one is unlocked
    Literal level_of;  // the feature whose unlock level is named; the text turns green when that is reached
    Literal text;
};

// clang-format off
constexpr Preview previews[] = {
    // key   icon                 dialog       feature    after     level of    text
    {"cbdg", "menu_jingji_db",    "digfirst",  "cbdg",    "ghzbts", "cbdg",     "%d级开启\n千人团战"},
    {"hyzj", "menu_maoxian_hyzj", "hyzj",      "hyzj",    "flyyg",  "flylearn", "%d级开启\n飞行体验"},
    {"bhzc", "menu_jingji_bhzc",  "if_before", "icefire", "cbdg",   "icefire",  "%d级开启"},
};
// clang-format on

constexpr std::uint32_t reached_green = 0x00FF00;

const ButtonEntry* i_tqyg(const CityButtonGroup& group, const Clip& clip) {
    for (const Preview& preview : previews) {
        if (JB->isopen(preview.feature) || !JB->isopen(preview.after)) continue;
        write_under(clip, format(__(preview.text), JB->getflv(preview.level_of)),
                    JB->isopen(preview.level_of) ? reached_green : text_red);
        return &group.hintCfg.at("tqyg").at(std::string(preview.key));
    }
    write_under(clip, "", text_red);
    return nullptr;
}

std::int64_t own_period_left() {
    return Sdata["transfeast"]["endtime"].integer_or() - now();
}

bool has_own_reward() {
    return static_cast<bool>(Sdata["recharge"]["gotedtf"]);
}

// Outside the player's own reward period the recharge activity "rysb" stands in, and makes the button a slot.
Decision i_trans(CityButtonGroup& group, const Clip& clip) {
    group.hintCfg.erase("trans");
    if (!JB->isopen("trans")) return false;
    if (const std::int64_t left = own_period_left(); left > 0) {
        if (left > TransFeast["day"].integer() * DAY) return false;
        write_under(clip, days_left_text(left), text_red);
        return !has_own_reward();
    }
    const Value activity = cfeastBy("rysb");
    if (!activity) return false;
    ButtonEntry& stand_in = group.hintCfg["trans"]["rysb"];
    stand_in = entry_of({"trans", "menu_huodong_rysb", "rysb", "trans", ShownIn::expanded});
    const std::int64_t left = activity["endtime"].integer_or() - now();
    write_under(clip, left > 0 ? days_left_text(left) : "", text_red);
    return activity_data("rysb")["goted"] ? nullptr : &stand_in;
}

bool e_trans() {
    return JB->isopen("trans") && own_period_left() > 0 && !has_own_reward();
}

}  // namespace

void add_preview_slot(CityButtonGroup& group) {
    for (const Preview& preview : previews) {
        group.hintCfg["tqyg"].emplace(preview.key, entry_of({"tqyg", preview.icon, preview.pname}));
    }
    group.rules["tqyg"].shown = [&group](Clip& clip, ButtonEntry&) { return i_tqyg(group, clip); };
}

void add_weapon_reward(CityButtonGroup& group) {
    group.rules["trans"].shown = [&group](Clip& clip, ButtonEntry&) { return i_trans(group, clip); };
    group.rules["trans"].glow = e_trans;
}

}  // namespace sablecrest
