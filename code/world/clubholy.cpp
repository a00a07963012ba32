/*
 * Builds a guild relic's model with its skeleton, looping animation and particles, and hangs it on
 * a bone of a player's model. ClubHoly::init builds the mesh and has to come before addMesh, which
 * does nothing without one.
 */
#include "code/world/clubholy.h"

#include "code/common/meshes.h"
#include "code/common/surface_effects.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/services/res_mgr.h"

namespace sablecrest {
namespace {

Value relic(std::int64_t id) {
    return ZB["ClubHoly"]["info"][id];
}

}  // namespace

engine::SharedMesh GetClubHolyMeshForUI(std::int64_t id, bool in_scene) {
    if (!relic(id)) return nullptr;
    // The relic's `model` value names the mesh, the effect and the surface maps alike: 7 gives
    // "model_7-jj.skn" and "model_7.pfx".
    const std::string model = concat("model_", relic(id)["model"]);
    const engine::SharedMesh mesh = ResMgr->mesh(concat(folder::heroes, model, "-jj.skn"));
    mesh->add_sub_mesh(ResMgr->mesh());
    const engine::SharedSkeleton skeleton = ResMgr->meshSkl(*mesh, concat(folder::heroes, "model_350001_skeleton.skl"));
    skeleton->particles.play(concat(folder::effects, model, ".pfx"));
    setNormalSpecular(*mesh, model);
    // Both places share one skeleton and differ only in the animation played on it.
    play_looping(*skeleton, concat(folder::heroes, "model_", in_scene ? 350002 : 350001, ".san"));
    return mesh;
}

void ClubHoly::init(const Actor& owner, std::int64_t id) {
    bid = concat(owner.psid, id);
    mesh = GetClubHolyMeshForUI(id, true);
    // The name is what a caller finds the sub-mesh by when taking it off the parent.
    if (mesh) mesh->name = "clubholy";
}

void ClubHoly::addMesh(engine::Mesh& parent, std::int64_t id, std::string_view bone) const {
    const engine::Bone* const hook = parent.skeleton ? parent.skeleton->bone(bone) : nullptr;
    if (!mesh || !hook) return;
    // The scale is looked up by the id given here, so it should be the one that init was given. A
    // relic without `sscale` keeps its size.
    mesh->skeleton->root_binding = hook->matrix * engine::scaling(relic(id)["sscale"].number_or(1));
    mesh->skeleton->particles.terrain = parent.skeleton->particles.terrain;
    parent.add_sub_mesh(mesh);
}

}  // namespace sablecrest
