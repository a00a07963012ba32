// Preview models at the markers of a panel's small scene.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "code/core/value.h"
#include "engine/scene.h"

namespace sablecrest {

// Both are absent for a thing that no table holds.
struct Preview {
    engine::SharedNode node;
    engine::SharedMesh mesh;
};

// The second marker is for pets that do not fly. A kind that it cannot build gives the previous node back.
Preview get_scenenode(std::string_view caty, std::array<std::string_view, 2> markers, ValueView id,
                      engine::Scene& scene, engine::SharedNode previous = nullptr);

// The configuration is {caty, id} with an optional `scale`, `rotation` and `translation`.
Preview get_ui_meshnode(ValueView config, engine::Scene* scene, const engine::SharedNode& previous,
                        std::string_view marker);

// The wing of a record of `cfg_nuyi_bx`, turned to face the viewer.
engine::SharedMesh wing_preview(ValueView wing, std::optional<int> star);
// The flying wing of a record of `cfg_flywing`, at the star given or else at its last one.
engine::SharedMesh flywing_preview(ValueView flywing, std::optional<int> star = std::nullopt);

}  // namespace sablecrest
