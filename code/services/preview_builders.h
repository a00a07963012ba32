// `previews`, the model builders of the pet, wing, mount and transformation features.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "code/services/service.h"
#include "engine/mesh.h"

namespace sablecrest {

// A wing that starts its change of form (`startBian`) at once, and again at every interval (`startOnTime`).
struct WingLook {
    std::int64_t model;
    std::optional<int> star;
    double change_rate;
    double change_interval;
};

struct HorseLook {
    bool for_ui = false;
    std::optional<int> quality;
    std::optional<int> variant;
};

// A builder gives no mesh for an id that it does not know. These plain ones know every id, and give a placeholder.
class PreviewBuilders {
public:
    virtual ~PreviewBuilders() = default;

    virtual engine::SharedMesh Wing(const WingLook& look);
    virtual engine::SharedMesh Fwing(std::int64_t model, std::string_view pfx_suffix, double scale);
    virtual engine::SharedMesh GetPetMeshForUI(std::int64_t model, int star);
    virtual engine::SharedMesh GetHorseMesh(std::int64_t id, const HorseLook& look);
    virtual engine::SharedMesh GetMonsterMeshForUI(std::int64_t model, bool with_effects);
    virtual engine::SharedMesh GetBianshenMeshForUI(std::int64_t id, int star);
    virtual engine::SharedMesh GetTishenMeshForUI(std::int64_t id);
};

inline constinit Service<PreviewBuilders> previews{"previews"};

}  // namespace sablecrest
