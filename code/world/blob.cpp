/*
 * Builds a ground hazard whole in its constructor: the model with its looping animation and
 * effect, then its place in the scene, its state and a danger ring sized from the skill's areas.
 * Removal stops that ring and plays the explosion where the hazard stands.
 */
#include "code/world/blob.h"

#include <algorithm>

#include "code/common/meshes.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/services/res_mgr.h"
#include "code/services/world.h"

namespace sablecrest {
namespace {

constexpr int explosion_skill_tag = 10889;
constexpr double ring_effect_radius = 5;

// Takes the largest `r` among the skill's areas, so radii of 3, 8 and 5 give 8. An area without
// one counts as 0.
double danger_radius() {
    double largest = 0;
    for (const Value& area : cfg_skilltag[explosion_skill_tag]["a"].items()) {
        largest = std::max(largest, area["r"].number_or(0));
    }
    return largest;
}

}  // namespace

Blob::Blob(ActorId id, double x, double y) : Ant("blob") {
    bid = id;
    invincible = true;

    const std::string stem = concat(folder::objects, "model_30060");
    const engine::SharedMesh model = ResMgr->mesh(stem + ".skn");
    const engine::SharedSkeleton skeleton = ResMgr->meshSkl(*model, stem + "_skeleton.skl");
    play_looping(*skeleton, stem + ".san");
    skeleton->particles.play("model_30060_zishen.pfx");

    pos = currWorld->getV3(x, y);
    mat = engine::make_matrix(engine::translation(pos) * engine::scaling(1.5));
    add_to_scene(model, mat);
    stateMachine.changeState(std::make_unique<State_Blob>(*this));

    // The ring widens on the ground alone: a danger radius of 10 gives 10 / 5 = 2 for x and y,
    // while z gets a factor of 1.
    const double spread = danger_radius() / ring_effect_radius;
    ring_ = engine::make_matrix(mat->local * engine::scaling({spread, spread, 1}));
    currWorld->scene.particles.play("gwyuankuang.pfx", concat("blob_", bid), ring_);
}

void Blob::iiremove() {
    // The effects belong to the world's scene, so without a world there is nothing to stop or
    // play.
    if (!currWorld) return;
    engine::ParticlePlayer& particles = currWorld->scene.particles;
    // A hazard that has taken over the id has taken over the ring's name too.
    const engine::ParticleEffect* const ring = particles.find(concat("blob_", bid));
    if (ring && ring->transform == ring_) particles.stop(ring->name);
    particles.play_once("model_30060_baozha.pfx", engine::make_matrix(mat->local));
}

}  // namespace sablecrest
