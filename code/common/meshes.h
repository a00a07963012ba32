// Models built from mesh records, the showcase models of equipment, and the lookups behind their file names.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "code/common/model_info.h"
#include "code/core/value.h"

namespace sablecrest {

inline constexpr int darksuit_mesh_level = 7;

// The record has `msh`, or `skn` with `skl` and `san`, and may have `pfx`, `ns`, `scale` and `rotation_z`.
engine::SharedMesh common_get_mesh(ValueView mesh_record);

struct EquipPiece {
    std::string job;
    std::string part;              // the slot
    int quality = 1;               // chooses the standard piece when there is no `itemid`
    std::optional<int> starLevel;  // the player's own for the slot, if absent
    std::optional<std::int64_t> itemid;
    Value trans;  // the player's weapon skins: {useid, endt, tids}
    bool darksuit = false;
    bool isjx = false;          // juexing: awakened
    std::optional<int> outfit;  // an outfit's mesh level
};

// The piece as a panel shows it.
engine::SharedMesh getEquipMesh(const EquipPiece& piece);
// The same from a record that holds the fields above by position or by name.
engine::SharedMesh getEquipMesh(ValueView arguments);

// hunjie: the divine ring.
engine::SharedMesh GetHunjieMesh(std::string_view job, int level);

struct EquipLevel {
    int level;
    Value item;  // its catalogue record
};
// No id, or one that is no known equipment, gives level 1; the empty slot 0 gives level 0.
EquipLevel getEquipLv(ValueView item_id);

// A whole set, as a map from slot to item id.
Value getQualityCloth(int quality);
Value getJieCloth(int stage);

// The model id of a class, or else the argument itself.
Value getModelID(ValueView job);
// The id whose skeleton file the model uses.
std::string getSharedSkl(ModelId modelid);

void playAnimation(engine::Animation& animation, std::function<void()> on_stop = {}, bool backward = false);
// Adds an animation to the skeleton, looping and playing.
engine::SharedAnimation play_looping(engine::Skeleton& skeleton, std::string file, std::string name = {});

}  // namespace sablecrest
