// Stand-in: the colours of the quality grades, the promotion (jinjie) stages and the guild positions.
// Provisional: the colours and names of `quality`, `QUALITY16`, `commoncolor` and `CLUB_PLACE`, and the three stages a
// grade of `JINJIE_LEVELS`.
#include "code/config/standin/grades.h"

#include <algorithm>

#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// By quality, from 0: grey, white, green, blue, purple, orange, red, gold.
constexpr int quality_colours[] = {0xB4B4B4, 0xFFFFFF, 0x20FF00, 0x3FA9FF, 0xD25BFF, 0xFFA800, 0xFF4040, 0xFFE44D};
constexpr int stages_per_quality = 3;

constexpr Global QUALITY16{"QUALITY16"};
constexpr Global quality_texts{"quality"};

Value colour_in(const Global& colours, std::int64_t grade) {
    return colours[std::clamp<std::int64_t>(grade, 0, top_quality)];
}

}  // namespace

std::uint32_t quality_rgb(std::int64_t grade) {
    return colour_in(QUALITY16, grade).integer();
}

std::string quality_html(std::int64_t grade) {
    return std::string(colour_in(quality_texts, grade).text());
}

void load_grades() {
    QUALITY16.publish(ladder(0, top_quality, [](int grade) { return quality_colours[grade]; }));
    quality_texts.publish(ladder(0, top_quality, [](int grade) { return format("#%06x", quality_colours[grade]); }));
    commoncolor.publish(record({{"green", 0x21FF00}, {"red", 0xFF0000}}));
    JINJIE_LEVELS.publish(ladder(1, top_quality * stages_per_quality, [](int stage) {
        return record({{"colorquality", 1 + (stage - 1) / stages_per_quality}});
    }));
    CLUB_PLACE.publish(record({{9, __("会长")}, {8, __("副会长")}, {7, __("公爵")}, {6, __("骑士")}, {0, __("会员")}}));
}

}  // namespace sablecrest
