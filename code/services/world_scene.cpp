/*
 * Looks up the actors of a world and runs the frame of its 3D scene. iupdate moves the number
 * carriers on and then the scene. onRender draws the scene first, so the numbers come after the
 * models, and the blur comes last.
 */
#include "code/services/world_scene.h"

#include <algorithm>

#include "engine/renderer.h"

namespace sablecrest {
namespace {

constexpr std::size_t number_carriers = 32;

}  // namespace

Actor* ActorMap::find(ActorId id) const {
    const auto found = actors_.find(id);
    return found == actors_.end() ? nullptr : found->second.get();
}

std::vector<std::pair<ActorId, Actor*>> ActorMap::all() const {
    std::vector<std::pair<ActorId, Actor*>> present;
    for_each([&](ActorId id, Actor& actor) { present.emplace_back(id, &actor); });
    // Ids are unique in the map, so the sort never comes to compare the pointers.
    std::sort(present.begin(), present.end());
    return present;
}

WorldScene::WorldScene(std::string kind) : Node(std::move(kind)), piaoxues(number_carriers) {
    scene.terrain = std::make_shared<engine::Terrain>();
    for (engine::ParticleEffect& carrier : piaoxues) {
        carrier.lifetime = 1200;
        carrier.emitters = {{.rise = 18, .first_scale = 0.4, .last_scale = 0.3}};
    }
}

void WorldScene::iupdate(double e) {
    for (engine::ParticleEffect& carrier : piaoxues) {
        carrier.advance(e);
        // A number that has faded lets go of its images, rather than keep them until the ring comes round.
        if (carrier.is_running()) continue;
        for (engine::Emitter& emitter : carrier.emitters) emitter.on_render = nullptr;
    }
    scene.update(e);
}

void WorldScene::onRender(double e) {
    scene.render(e);
    for (const engine::ParticleEffect& carrier : piaoxues) carrier.draw();
    engine::renderer().draw_radial_blur();
}

engine::SharedNode WorldScene::addMesh(engine::SharedMesh mesh, engine::SharedMatrix matrix) {
    return scene.add(std::move(mesh), std::move(matrix));
}

void WorldScene::remove_ant(ActorId bid) {
    // The actor is looked up before drop, which erases the entry, and removed after it, so the map
    // no longer holds the id while the actor takes itself down.
    Actor* const actor = ants.find(bid);
    ants.drop(bid);
    if (actor) actor->remove();
}

}  // namespace sablecrest
