// The guild artifacts (shenqi), for the artifact table and for the items that stand for them.
// An artifact has a number from 1 to 16 and a quality; each quality holds two artifacts fewer than the one below.
#pragma once

#include <array>

#include "code/core/value.h"

namespace sablecrest {

inline constexpr int top_artifact_quality = 6;

constexpr int artifact_count(int quality) {
    return 18 - 2 * quality;
}

constexpr int artifact_item_id(int quality, int number) {
    return 50000 + 100 * quality + number;
}

// The key in `shuxing` of an artifact or one of its materials, which is the item's `sqid`.
constexpr int artifact_key(int item_id) {
    return item_id + 10000;
}

// Untranslated, and the same at every quality.
Literal artifact_name(int number);

// In the order in which the item's description lists them.
using ArtifactAttributes = std::array<Literal, 3>;
ArtifactAttributes artifact_attributes(int quality, int number);

constexpr int artifact_attribute_value(int quality, std::string_view attribute) {
    return (attribute == "hp" ? 1000 : 300) * quality * quality;
}

}  // namespace sablecrest
