// Ant, the base of everything that stands in a world: it is placed, turns, walks, animates, is culled and removed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "code/services/actor.h"
#include "code/world/figure.h"
#include "code/world/state_machine.h"
#include "engine/navigation.h"

namespace sablecrest {

class Ant;
class Board;

class Mount {
public:
    explicit Mount(std::int64_t mount_id) : id(mount_id) {}
    virtual ~Mount() = default;

    // Mounts or dismounts the rider.
    virtual void rideHorse(Ant& rider, bool riding) = 0;

    const std::int64_t id;
};

// A matrix that follows the actor through a timed follow.
struct AttachedMatrix {
    engine::SharedMatrix mat;
    double scale = 1;
    bool ignorerotation = false;
};

// Times are in milliseconds. A kind sets `mesh`, `mat` and `pos`, and overrides the hooks that it needs.
class Ant : public Actor {
public:
    using Arrival = std::function<void()>;

    // The planar distance from the own actor at which an actor goes out of sight.
    static constexpr double sight = 150;

    explicit Ant(std::string kind = "ant");
    ~Ant() override;

    // Enters the idle state.
    void onCreated();
    void onRebirth() { ionRebirth(); }
    // Removes it after the time, unless it is a player; 0 clears a running countdown.
    void removeMe(double t = 2000) { startRemoveMe = t; }

    // On the ground unless `z` is given. With `notCT` the model stays where it is.
    void setPos(double x, double y, std::optional<double> z = {}, bool notCT = false);
    // One step of a walk: like `setPos`, but the navigation agent keeps its goal.
    void step_to(engine::Vec2 point);
    // The model glides to the point, while `pos` is there at once.
    void piaoGuoQu(double x, double y, double t = 200);
    // For the time, `pos` follows the model; then the actor is placed at the point.
    void updataPos(double t, engine::Vec2 point, std::optional<double> z = {}) { updataPost = {t, point, z}; }
    void updateworkofgodmat(engine::Vec3 at, const engine::Rotation& rotation);

    void faceToPos(double x, double y);
    // Takes on the facing of the matrix, over 200 ms.
    void faceToMat(const engine::Matrix3D& other);

    void moveTo(double x, double y);
    void findMove(engine::Vec2 goal);
    // Whether a path was found. The callback is kept for the end of the next run even if none was.
    bool findWay(engine::Vec2 goal, Arrival on_arrival = {});
    void autoFindWay(engine::Vec2 goal, Arrival on_arrival = {}) { findWay(goal, std::move(on_arrival)); }
    // For the states: a run has ended.
    void runOverFun();

    bool isDead() const { return hp && *hp <= 0; }
    bool is_tower() const { return iname == "tower"; }
    bool is_me() const;
    // Sets a field by name; "hp" also moves the board's bar.
    void modify(std::string_view k, ValueView v);

    const engine::SharedMesh& getMesh() const { return mesh; }
    engine::Skeleton* getSkeleton() const { return mesh ? mesh->skeleton.get() : nullptr; }
    engine::ParticlePlayer* getPP() const;
    // An animation that the scene node's mesh has loaded, by its key or its plain name.
    engine::SharedAnimation getAnima(std::string_view name) const;
    engine::SharedAnimation playAnima(std::string_view name);

    // Attaches or detaches the mesh by its distance from the own actor.
    void renderByDis();
    // Switches the scene node's updating and visibility.
    void setNV(bool on);
    // Hides or shows a player's or pet's effects as the world's darkness asks.
    void deal_hide_pfx();
    // Draws an HP bar of its own, for kinds without a board.
    void set_bloodbar(bool isred) const;

    // The empty board, on which every call does nothing, unless it has one of its own.
    Board& board() const;
    // The board becomes its child, in place of an earlier one.
    Board& set_board(std::unique_ptr<Board> own);

    virtual void toscale() {}
    virtual void onAttacked() {}

protected:
    void iupdate(double e) override;
    void ionRender(double e) override;
    void iremove() override;

    virtual void iiupdate(double /*e*/) {}
    virtual void iionRender(double /*e*/) {}
    virtual void iiremove() {}
    virtual void onAddMesh() {}
    virtual void ionRebirth() {}
    // Follows `findWay` on the own actor, for a kind that tells the server.
    virtual void runTo(engine::Vec2 /*goal*/, const Arrival& /*on_arrival*/) {}

    // Adds a mesh to the world as `sceneNode`, drawn through this actor.
    void add_to_scene(engine::SharedMesh shown, engine::SharedMatrix place);
    void draw_mesh() const;
    // Nothing while there is no own actor to see it.
    std::optional<bool> is_in_sight() const;

private:
    struct TimedFollow {
        double t = 0;
        engine::Vec2 p{};
        std::optional<double> z;
    };

    void follow_model(double e);
    void turn_to(engine::Vec3 facing, double milliseconds);
    void place_agent();
    void quit_state() const;
    void darken(bool dark);

    // What every frame reads comes first.
    double startRemoveMe = 0;
    TimedFollow updataPost;
    Ref<Board> board_;

public:
    bool isdwnode = false;      // the mesh is attached by culling
    bool ismustshowme = false;  // never culled
    bool isriding = false;
    bool isDuoRenRiding = false;  // a passenger on a mount of several seats
    bool bsjijia = false;         // in mech form
    bool notturn = false;
    bool isdiaoxiang = false;  // a statue of a player
    bool city_figure = false;  // another player, shown in the city
    bool iswearall = false;    // a full dark suit
    bool is_wear_all_outfit = false;
    bool darking = false;
    bool lighting = false;
    bool isFaceTo = false;  // turns to `faceData` when its run ends

    State_Machine stateMachine;
    std::optional<engine::NavAgent> navi;
    engine::Vec2 lastpos{};
    engine::Vec3 runToDir{};
    engine::SharedMesh mesh;
    engine::SharedNode sceneNode1;
    std::unique_ptr<Mount> horse;
    Ref<Ant> master;  // a pet's owner
    Arrival onRunOverFun;
    engine::SharedMatrix faceData;
    std::vector<AttachedMatrix> needUpdateMat;
    Figure figure;

    // For the kinds to use.
    engine::Vec2 target{};
    engine::Matrix3D tran3D;
    std::vector<engine::Vec2> runNodeList;
    std::optional<engine::ParticlePlayer> pp;
    Value changeskilltag = Value::table();
    Value changeskill = Value::table();
    Value buffs = Value::table();
};

}  // namespace sablecrest
