// `ResMgr`, which loads meshes, skeletons and animations by path.
#pragma once

#include <string>
#include <string_view>

#include "code/services/service.h"
#include "engine/mesh.h"

namespace sablecrest {

// No art ships with the client, so this one makes placeholders that remember their paths.
class Resources {
public:
    virtual ~Resources() = default;

    // A mesh of its own for every call; an empty one without a path.
    virtual engine::SharedMesh mesh(std::string path = {});
    // Gives the mesh the skeleton.
    virtual engine::SharedSkeleton meshSkl(engine::Mesh& mesh, std::string path);
    // Adds the animation to the skeleton; none if it cannot be loaded.
    virtual engine::SharedAnimation sklAnima(engine::Skeleton& skeleton, std::string request);

    // Maps and effects are named without a folder, and are looked for in all of them.
    bool exists(std::string_view file) const;
};

inline constinit Service<Resources> ResMgr{"ResMgr"};

// The folders of the resources. A model's is the category of its id, under "res/".
namespace folder {
inline constexpr std::string_view effects = "res/pfx/";
inline constexpr std::string_view heroes = "res/zhujue/";  // the player characters, their pieces and the relics
inline constexpr std::string_view monsters = "res/guaiwu/";
inline constexpr std::string_view npcs = "res/npc/";
inline constexpr std::string_view pets = "res/chongwu/";
inline constexpr std::string_view mounts = "res/zuoqi/";
inline constexpr std::string_view objects = "res/huanjing/object/";  // of the surroundings
}  // namespace folder

}  // namespace sablecrest
