// Applying one of the three render levels, and what each level allows.
#pragma once

#include <optional>
#include <string_view>

#include "code/core/value.h"

namespace sablecrest {

struct RenderLevelOptions {
    bool change = false;   // it becomes the stored level
    bool no_save = false;  // but not as the player's own choice
};
void setRenderLevel(int level, RenderLevelOptions options = {});

// The counts of a kind of scene on this device, by level.
Value getRenderNums(std::string_view scene_kind);
int getRenderNum(std::string_view scene_kind, std::optional<int> level);

}  // namespace sablecrest
