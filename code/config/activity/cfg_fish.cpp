// Two sources of energy: fishing, and the daily meals (dacan).
#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Fish {
    Literal name;
    int energy;
    int lucky;
};

// clang-format off
constexpr Fish fishes[] = {
    // name  energy lucky
    {"沙丁鱼",  5,  1},
    {"翡翠鱼",  8,  2},
    {"蓝魔鱼", 10,  3},
    {"紫晶鱼", 12,  4},
    {"黄金鱼", 15,  8},
    {"红钻鱼", 20,  3},
};
// clang-format on

Value fish_record(const Fish& fish) {
    return record({{"energy", fish.energy}, {"lucky", fish.lucky}, {"name", __(fish.name)}});
}

Value meal_hours(int start, int end) {
    return record({{"start", start}, {"endtime", end}});
}

Value meals() {
    return record({
        {"times", list({meal_hours(12, 14), meal_hours(18, 20)})},
        {"energy", 60},
        {"prob", 84},
        {"diamond", list({10, 20, 30, 40, 50})},
    });
}

}  // namespace

void load_cfg_fish() {
    publish("cfg_fish", list_of(fishes, fish_record));
    publish("cfg_dacan", meals());
}

}  // namespace sablecrest
