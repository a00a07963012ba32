// The bullets and areas that skills and race hazards put into the world.
// `move` is the offset in the bullet's frame, whose -y points ahead: a fixed pair, or the text of a motion expression.
#include "code/config/builders.h"
#include "code/config/combat/orb.h"
#include "code/config/names.h"
#include "code/core/motion.h"

namespace sablecrest {
namespace {

struct Axis {
    int x, y;
};

struct Hazard {
    int id;
    Literal targetcaty;
    int r;
    int behind;
    int duration;
    int buff;
    ValueView pfx;  // not shown where there is a model
    ValueView msh{};
    int scale = 0;
};

constexpr Axis sweep_axes[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // bullets 1 to 4

// clang-format off
constexpr Hazard hazards[] = {
    // id     targets  r    behind duration buff     pfx                             msh                      scale
    {6660001, "all",    25, 50,     90000,  1024004, "shenji_skill4_chixuqiu_cheng", "hd_saima_bianbian.msh", 2},
    {6660002, "enemy", 150,  0,       500,  1024006, "saima_qiangshi"},
    {6660003, "all",    80,  0,      1000,  1024012, "saima_luoshi"},
    {6660004, "all",    30,  0,    300000,  1024013, "shenji_skill4_chixuqiu_zi",    "hd_saima_jingji.msh",   2},
    {6660005, "all",    60,  0,    300000,  1024011, {},                             "zd0_sm_3_h.msh",        3},
};
// clang-format on

constexpr Literal surface_maps = "model_90001_lv65";

// Life changes by a share of "hpmax" or of "hp".
Value life_change(Literal of, double share) {
    return list({record({{"k", "hp"}, {"p", list({of, share})}})});
}

// A triangle wave along the axis: from -A to A in T milliseconds, and back.
std::string sweep(Axis axis) {
    return checked_motion(
        format("T = 8000; A = 105; n = floor(t / T); d = (-1)^n * (2 * A * t / T - (2 * n + 1) * A); %d * d, %d * d",
               axis.x, axis.y));
}

Value sweeping_bullets() {
    const Value blade = record({
        {"fname", "attr"},
        {"op", "onlyone"},
        {"targetcaty", "enemy"},
        {"r", 10},
        {"follow", true},
        {"mesh", record({{"skn", "model_90001_lv65-jj.skn"},
                         {"skl", "model_90001_lv65_skeleton.skl"},
                         {"san", "model_90001_lv65_skill.san"},
                         {"pfx", "model_90001_lv65_skill.pfx"},
                         {"ns", surface_maps}})},
        {"param", life_change("hpmax", -0.1)},
    });
    return list_of(sweep_axes, [&](Axis axis) { return with(blade, {{"move", sweep(axis)}}); });
}

// Blue, purple and orange.
Literal orb_colour(int level) {
    if (level <= 7) return "lan";
    if (level <= 11) return "zi";
    return "cheng";
}

double orb_life_share(int level) {
    if (level <= 2) return -0.01;
    return level <= 6 ? -0.02 : -0.03;
}

Value orb(int level) {
    return record({
        {"fname", "attr"},
        {"op", "update"},
        {"targetcaty", "enemy"},
        {"r", 20 + 10 * level},
        {"follow", false},
        {"move", list({0, -100})},
        {"pfx", concat("shenji_skill4_chixuqiu_", orb_colour(level))},
        {"remove_pfx", concat("shenji_skill4_bao_", orb_colour(level))},
        {"duration", orb_duration(level)},
        {"interval", 1000},
        {"param", life_change("hp", orb_life_share(level))},
    });
}

Value hazard_record(const Hazard& hazard) {
    const Value mesh = record({{"msh", hazard.msh}, {"ns", surface_maps}, {"scale", hazard.scale}});
    return record({
        {"fname", "buff"},
        {"op", "onlyone"},
        {"targetcaty", hazard.targetcaty},
        {"r", hazard.r},
        {"follow", false},
        {"move", list({0, hazard.behind})},
        {"mesh", when(hazard.msh.is_text(), mesh)},
        {"pfx", hazard.pfx},
        {"duration", hazard.duration},
        {"param", list({hazard.buff})},
    });
}

}  // namespace

void load_cfg_bullet() {
    const Value bullets = sweeping_bullets();
    for (int level = 1; level <= 12; ++level) bullets.set(102430100 + level, orb(level));
    for (const Hazard& hazard : hazards) bullets.set(hazard.id, hazard_record(hazard));
    cfg_bullet.publish(bullets);
}

}  // namespace sablecrest
