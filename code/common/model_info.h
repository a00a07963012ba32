// What the game notes on the engine's meshes, skeletons, animations and scene nodes: `info(mesh).job`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "code/core/value.h"
#include "engine/scene.h"
#include "engine/timers.h"

namespace sablecrest {

using ModelId = std::int64_t;

// How a monster of some quality glows.
struct MonsterGlow {
    bool is_boss;
    int quality;
    double lightcaty;
    double maxpower;
    double lightpower;
};

struct MeshInfo {
    std::string iname;
    std::string resname;
    engine::Vec3 axis{0, 0, 1};           // about which a showcase turns it
    std::shared_ptr<engine::Timer> idle;  // of a model that moves by itself

    // The flowing light (liuguang).
    std::string lgimg;
    bool isPaint = false;
    std::shared_ptr<const engine::Blender> tempblender;  // parked while it is paused

    // An actor's body.
    std::string job;
    bool isplayer = false;
    bool ismonster = false;
    std::optional<MonsterGlow> glow;
    Value liuguang;  // a plain player's, for its kind to fill
    double a = 0;
};

struct SkeletonInfo {
    std::optional<ModelId> modelid;
    std::string dir;                // the folder of its animations, where the model id would give another
    bool isjijia = false;           // jijia: a mech
    engine::SharedMesh luolimotor;  // the fourth class's weapon, which is animated beside the body
};

struct AnimationInfo {
    std::string oname;              // the plain name
    engine::SharedAnimation motor;  // the companion on the motor's skeleton
    bool debug = false;
};

struct NodeInfo {
    std::int64_t bid = 0;
    std::string pickWho;
    std::optional<int> chest_caty;
    std::optional<std::int64_t> chestid;
};

MeshInfo& info(engine::Mesh& mesh);
SkeletonInfo& info(engine::Skeleton& skeleton);
AnimationInfo& info(engine::Animation& animation);
NodeInfo& info(engine::SceneNode& node);

}  // namespace sablecrest
