// The 3D side of a world: its scene, its actors and the flags that they read.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "code/services/actor.h"
#include "engine/navigation.h"
#include "engine/scene.h"

namespace sablecrest {

// Actors by world id. It owns none, and never gives one that was removed.
class ActorMap {
public:
    Actor* find(ActorId id) const;
    void put(ActorId id, Actor& actor) { actors_[id] = &actor; }
    void drop(ActorId id) { actors_.erase(id); }
    // In rising order of id.
    std::vector<std::pair<ActorId, Actor*>> all() const;

    // In no particular order; `visit` must not change the map.
    template <class Visit>
    void for_each(Visit visit) const {
        for (const auto& [id, actor] : actors_) {
            if (actor) visit(id, *actor.get());
        }
    }

private:
    std::unordered_map<ActorId, Ref<Actor>> actors_;
};

// Actors and bullets are its children. `update` moves the scene on and then updates them; `onRender` draws the scene,
// whose nodes call back their actors, then the floating numbers, and the radial blur while it lasts.
class WorldScene : public Node {
public:
    explicit WorldScene(std::string kind = {});

    void onRender(double e) override;

    engine::SharedNode addMesh(engine::SharedMesh mesh, engine::SharedMatrix matrix);
    double getHeight(double x, double y) const { return scene.terrain->height({x, y}); }
    engine::Vec3 getV3(double x, double y) const { return {x, y, getHeight(x, y)}; }

    // Takes an initialised actor as a child and under its `bid`, removing the one that held that id.
    template <class Kind>
    Kind& add_ant(std::unique_ptr<Kind> actor) {
        remove_ant(actor->bid);
        ants.put(actor->bid, *actor);
        return addChild(std::move(actor));
    }
    void remove_ant(ActorId bid);

    engine::Scene scene;
    engine::PathFinder pathFinder;
    ActorMap ants;
    Ref<Actor> me;

    std::string iiname;       // the finer kind
    std::string renderlevel;  // "pvp" shows players in low detail
    bool ispeace = false;
    bool cameraMove = false;
    bool useflyskill = false;
    bool chk_darking = false;  // actors are to follow the next two flags
    bool isHidePfx = false;
    bool isnotHidePfx = false;
    std::optional<std::int64_t> chestID;  // the chest that the player has targeted

    // The ring of carriers of floating numbers (piaoxue), and the place of the one used last, from 1.
    std::vector<engine::ParticleEffect> piaoxues;
    std::size_t piaoxuei = 0;
    // Double-ride invitations that wait for a player: the invited one to the inviter.
    std::unordered_map<ActorId, ActorId> lastdrqcs;

protected:
    void iupdate(double e) override;
};

}  // namespace sablecrest
