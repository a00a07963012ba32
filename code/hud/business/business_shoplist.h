// The judges of the shop-list activity, which also give the reward tier reached.
#pragma once

#include <optional>
#include <span>

#include "code/core/value.h"

namespace sablecrest {

struct ShoplistJudge {
    Literal name;
    // Nothing when the player lacks what the condition is about. Without a function, the counter of the same name.
    std::optional<double> (*value)(ValueView sdata, ValueView vars) = nullptr;
};

std::span<const ShoplistJudge> shoplist_judges();

struct ShoplistProgress {
    std::int64_t tier = 0;  // a position in the condition's `rewards`; 0 below the first
    double value = 0;

    bool operator==(const ShoplistProgress&) const = default;
};

// 0 and 0 when the condition cannot be judged. While the activity runs, the player gains an empty record of it.
ShoplistProgress shoplist_cond_judge(std::string_view cond);

}  // namespace sablecrest
