// Stand-in: the towers, dungeons and realms, as far as the sweep assistant reads them.
// Provisional: the towers' floor counts and `ZZFB_RESET_PRICE`; the missions, weekdays and runs of `cfg_jcfb`,
// `cfg_tiaozhan`, `cfg_yssl` and `cfg_hy`; the hours of `cfg_ylzc`; `LB.SH_SAODANG_JF`.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

constexpr int top_vip = 15;

Value floors(int count) {
    const Value floor = record();
    return ladder(1, count, [&](int) { return floor; });
}

// Their ids follow `base`.
Value missions(int base, int count) {
    return ladder(1, count, [&](int number) { return record({{"id", base + number}}); });
}

// Four stages, ten levels apart. Mission m of stage s has the id base + 10 s + m.
Value stages(int base, int first_level, int missions_per_stage) {
    return ladder(1, 4, [&](int stage) {
        return record(
            {{"lv", first_level + 10 * (stage - 1)}, {"missions", missions(base + 10 * stage, missions_per_stage)}});
    });
}

Value special_dungeon(int number, Cells weekdays) {
    return record({{"opentime", list(weekdays)},
                   {"missions", missions(7000 + 10 * number, 3)},
                   {"viptimes", ladder(0, top_vip, [](int vip) { return 2 + vip / 5; })}});
}

// Three stages to a level.
Value rune_realm() {
    return ladder(1, 9, [](int id) { return record({{"level", 60 + (id - 1) / 3 * 10}}); });
}

Value fallen_battlefield() {
    const auto saturday = [](int hour, int minute) { return list({record({{"w", 6}, {"h", hour}, {"m", minute}})}); };
    return record({{"opens", saturday(20, 0)}, {"offs", saturday(20, 30)}, {"canyutimes", 1}});
}

}  // namespace

void load_adventures() {
    cfg_shilian.publish(floors(120));
    cfg_shilians.publish(floors(60));
    cfg_zzfb.publish(floors(60));
    ZZFB_RESET_PRICE.publish(list({100, 200, 300}));
    cfg_jcfb.publish(
        list({special_dungeon(1, {1, 4, 0}), special_dungeon(2, {2, 5, 0}), special_dungeon(3, {3, 6, 0})}));
    cfg_tiaozhan.publish(rune_realm());
    cfg_yssl.publish(stages(5000, 10, 4));
    cfg_hy.publish(record({{"grhy", record({{"freetimes", 3}, {"energy", 6}, {"info", stages(6000, 50, 3)}})}}));
    cfg_ylzc.publish(fallen_battlefield());
    LB.get().set("SH_SAODANG_JF", 1000);
}

}  // namespace sablecrest
