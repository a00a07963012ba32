/*
 * Makes placeholder meshes, skeletons and animations from their paths without reading a file, and
 * looks up files by bare name in the known folders. A skeleton is built for a mesh, and animations
 * are then added to that skeleton.
 */
#include "code/services/res_mgr.h"

#include <algorithm>

#include "code/core/format.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

struct BoneHeight {
    const char* name;
    double share;  // of the mesh's height
};

// The crown, where numbers float, the chest, and where a relic hangs.
constexpr BoneHeight placeholder_bones[] = {{"top", 1}, {"t", 0.75}, {"p", 0.5}, {"holy", 0.75}};

// The empty first entry lets a name that already has its folder match as it stands.
constexpr std::string_view folders[] = {"",           folder::effects, folder::heroes, folder::monsters,
                                        folder::npcs, folder::pets,    folder::mounts, folder::objects};

}  // namespace

engine::SharedMesh Resources::mesh(std::string path) {
    return std::make_shared<engine::Mesh>(std::move(path));
}

// Replaces the skeleton that the mesh had. The bones use its height at this moment, so a later
// change does not move them: at height 20, "top" sits at 20, "t" and "holy" at 15 and "p" at 10.
engine::SharedSkeleton Resources::meshSkl(engine::Mesh& mesh, std::string path) {
    mesh.skeleton = std::make_shared<engine::Skeleton>(std::move(path));
    for (const auto& [name, share] : placeholder_bones) {
        mesh.skeleton->bones.push_back({name, engine::translation({0, 0, mesh.height * share})});
    }
    return mesh.skeleton;
}

engine::SharedAnimation Resources::sklAnima(engine::Skeleton& skeleton, std::string request) {
    return skeleton.add_animation(std::move(request));
}

bool Resources::exists(std::string_view file) const {
    return std::ranges::any_of(
        folders, [file](std::string_view folder) { return engine::platform().files.exists(concat(folder, file)); });
}

}  // namespace sablecrest
