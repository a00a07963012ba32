// The model of a guild relic (club holy), and hanging one on a player's model.
#pragma once

#include <string>
#include <string_view>

#include "code/services/actor.h"

namespace sablecrest {

// None for an id that is no guild relic.
engine::SharedMesh GetClubHolyMeshForUI(std::int64_t id, bool in_scene = false);

struct ClubHoly {
    void init(const Actor& owner, std::int64_t id);
    // Nothing is attached when the parent lacks the bone.
    void addMesh(engine::Mesh& parent, std::int64_t id, std::string_view bone = "holy") const;
    // Taking the sub-mesh "clubholy" off the parent is the caller's part.
    void remove() { mesh = nullptr; }

    std::string bid;
    engine::SharedMesh mesh;
};

}  // namespace sablecrest
