// Stand-in: the colours of the quality grades, the promotion (jinjie) stages and the guild positions.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

// By quality, from 0: grey, white, green, blue, purple, orange, red, gold.
constexpr int quality_colours[] = {0xB4B4B4, 0xFFFFFF, 0x20FF00, 0x3FA9FF, 0xD25BFF, 0xFFA800, 0xFF4040, 0xFFE44D};
constexpr int top_quality = 7;
constexpr int stages_per_quality = 3;

}  // namespace

void load_grades() {
    publish("QUALITY16", ladder(0, top_quality, [](int grade) { return quality_colours[grade]; }));
    publish("quality", ladder(0, top_quality, [](int grade) { return format("#%06x", quality_colours[grade]); }));
    publish("JINJIE_LEVELS", ladder(1, top_quality * stages_per_quality, [](int stage) {
                return record({{"colorquality", 1 + (stage - 1) / stages_per_quality}});
            }));
    publish("CLUB_PLACE",
            record({{9, __("会长")}, {8, __("副会长")}, {7, __("公爵")}, {6, __("骑士")}, {0, __("会员")}}));
}

}  // namespace sablecrest
