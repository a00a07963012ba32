// The direct hits of two of the pets' divine skills, one effect a rank.
#include "code/config/combat/effects/families.h"

namespace sablecrest::effects {
namespace {

constexpr int top_rank = 12;

void add_rank(EffectTable& table, int id, Literal name, double life_percent) {
    table.add({.id = id,
               .trigger = by_id,
               .cooldown = {20000, other},
               .hits = {{.attr = "hp",
                         .target = other,
                         .percent = {-life_percent},
                         .desc = texts(name, concat("遭到", name, "攻击"))}}});
}

}  // namespace

void add_pet_skills(EffectTable& table) {
    for (int rank = 1; rank <= top_rank; ++rank) {
        add_rank(table, 1024200 + rank, "觉醒之力", (rank + 1) / 2.0);
        add_rank(table, 1024400 + rank, "红莲火", rank);
    }
}

}  // namespace sablecrest::effects
