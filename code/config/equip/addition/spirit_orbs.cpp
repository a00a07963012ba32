// Spirit gathering (juling): the text of the extra bonus that each of the eight orbs gains at each of its levels.
#include "code/config/equip/addition/tables.h"
#include "code/config/global/cfg_attr.h"

namespace sablecrest {
namespace {

// Each level raises one attribute by 1 %.
enum Raised { T, F, I, P, M, H, E, B };
constexpr Literal raised_keys[] = {"thunderdef", "flamedef", "frozendef",  "phydef",
                                   "magdef",     "hp",       "attelement", "attbasic"};

// clang-format off
constexpr Raised orbs[][20] = {
    // levels 1 to 8           9 to 16                   17 to 20
    {T, F, I, P, M, H, E, B,   I, T, F, M, P, B, H, E,   P, M, E, B},
    {I, T, F, M, P, B, H, E,   F, I, T, P, M, E, B, H,   M, P, B, E},
    {F, I, T, P, M, E, B, H,   T, F, I, P, M, H, E, B,   P, M, E, B},
    {P, M, P, F, T, I, H, B,   M, P, M, T, F, I, B, H,   M, P, B, E},
    {T, F, I, M, P, E, H, B,   F, I, T, M, P, H, B, E,   P, M, E, B},
    {I, T, F, P, M, B, E, H,   T, F, I, M, P, E, H, B,   M, P, B, E},
    {F, I, T, M, P, H, B, E,   I, T, F, P, M, B, E, H,   P, M, E, B},
    {M, P, M, T, F, I, B, H,   P, M, P, F, T, I, H, B,   M, P, B, E},
};
// clang-format on

}  // namespace

Value spirit_orb_texts() {
    const Value texts = list_of(raised_keys, [](Literal key) {
        return record({{"desc", __(concat(attr_label(key), "+1%"))}});
    });
    return list_of(
        orbs, [&](const auto& levels) { return list_of(levels, [&](Raised raised) { return texts[raised + 1]; }); });
}

}  // namespace sablecrest
