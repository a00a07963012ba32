// The arena's robot opponents, in the shape of a player's battle data, by band of ranks.
#include <cmath>

#include "code/config/activity/arena.h"
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// The last rank of each band. Power falls by one step from a band to the next.
// Provisional: the 15 bands of ranks 5 to 10000, each 3000 power below the one before.
constexpr int last_ranks[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
constexpr int top_power = 60000;
constexpr int power_step = 3000;

struct Strength {
    double attbasic;
    double attelement;
    double hp;
    double defence;
    double resistance;
};

// clang-format off
constexpr Strength leading_bands[] = {
    // attbasic attelement hp       defence resistance
    {7520,      6456.2,    67776.2, 3496.8, 1074.9},
    {7144,      6133.4,    64387.3, 3322,   1021.1},
    {6768,      5810.6,    60998.5, 3147.1,  967.4},
    {6392,      5487.8,    57609.7, 2972.3,  913.6},
};

constexpr Fields equipment = {
    {"weapon",   11321}, {"head",  11322}, {"shoulder", 11323}, {"coat",     11324},
    {"trousers", 11325}, {"shoes", 11326}, {"ring",     11327}, {"necklace", 11328},
};
// clang-format on

// The first robot's strength in proportion to power, to a tenth.
Strength strength_at(int power) {
    const auto scaled = [&](double value) { return std::round(value * power * 10 / top_power) / 10; };
    const Strength& top = leading_bands[0];
    return {scaled(top.attbasic), scaled(top.attelement), scaled(top.hp), scaled(top.defence), scaled(top.resistance)};
}

Value attributes(const Strength& strength) {
    return record({
        {"attbasic", strength.attbasic},
        {"attelement", strength.attelement},
        {"hp", strength.hp},
        {"mp", 80},
        {"phydef", strength.defence},
        {"magdef", strength.defence},
        {"flamedef", strength.resistance},
        {"frozendef", strength.resistance},
        {"thunderdef", strength.resistance},
        {"toxindef", strength.resistance},
    });
}

// What all robots have alike. Skill slot 1 has no entry.
Value outfit() {
    const Value stars = record();
    for (const Field& slot : equipment) stars.set(slot.key, 30);
    return record({
        {"level", 30},
        {"jjlv", 0},
        {"pclothes", record(equipment)},
        {"pshengxing", stars},
        {"pnuyi", record({{"wingid", 10100}, {"level", 10}, {"star", 1}})},
        {"pskill", ladder(2, 5, [](int) { return 1; })},
        {"fuwen", ladder(2, 5, [](int) { return list(); })},
    });
}

}  // namespace

void load_cfg_arena_robot() {
    const Value shared = outfit();
    const auto robot = [&](int position) {
        const int band = position - 1;
        const int power = top_power - band * power_step;
        const Value attr = attributes(band < std::ssize(leading_bands) ? leading_bands[band] : strength_at(power));
        const int first_rank = band == 0 ? 1 : last_ranks[band - 1] + 1;
        return with(shared, {{"lrank", first_rank}, {"rrank", last_ranks[band]}, {"power", power}, {"attr", attr}});
    };
    cfg_arena_robot.publish(ladder(1, std::ssize(last_ranks), robot));
}

}  // namespace sablecrest
