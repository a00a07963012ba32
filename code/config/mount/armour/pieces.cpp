// The 48 armour pieces with their own attributes and scores.
#include "code/config/mount/armour/armour.h"

namespace sablecrest {
namespace {

// The last slot has half as much again as the fifth, after the rounding.
// clang-format off
struct Slot { int slot; int score; int percent; Fields attr; };
constexpr Slot slots[] = {
    // slot  score at star 1  percent of  the attributes at star 1
    {1,      10,              100,        {{"attbasic", 500}, {"hp", 5000}}},
    {2,      10,              100,        {{"attelement", 500}, {"hp", 5000}}},
    {3,      10,              100,        {{"hp", 10000}, {"magdef", 500}, {"phydef", 500}}},
    {4,      10,              100,        {{"flamedef", 600}, {"frozendef", 600}, {"hp", 10000}, {"thunderdef", 600}}},
    {5,      20,              100,        {{"attbasic", 1000}, {"dodge", 600}, {"hit", 600}, {"hp", 20000}}},
    {6,      30,              150,        {{"attbasic", 1000}, {"dodge", 600}, {"hit", 600}, {"hp", 20000}}},
};
// clang-format on

// × 1.8 a star, rounded to tens at every step.
std::int64_t at_star(std::int64_t value, int star) {
    for (int step = 1; step < star; ++step) value = divide_half_up(value * 18, 100) * 10;
    return value;
}

Value piece(const Slot& slot, int star) {
    return record({{"itemid", armour_item_id(slot.slot, star)},
                   {"part", slot.slot},
                   {"score", slot.score << (star - 1)},
                   {"star", star},
                   {"attr", keyed_by(slot.attr, &Field::key, [&](const Field& first) {
                        return at_star(first.value.integer(), star) * slot.percent / 100;
                    })}});
}

}  // namespace

Value armour_pieces() {
    Value pieces = Value::table(0, armour_slots * armour_stars);
    for (const Slot& slot : slots) {
        for (int star = 1; star <= armour_stars; ++star)
            pieces.set(armour_piece_id(slot.slot, star), piece(slot, star));
    }
    return pieces;
}

}  // namespace sablecrest
