/*
 * Runs an actor from creation to removal: its place, facing, movement, model and board. Each
 * update counts down a pending removal, then lets the state machine and the derived class act.
 * Movement orders go to the navigation agent and the current state, and arrival is handled in
 * runOverFun. pos is the logical place and the matrix is the model's, and the two may differ
 * during a glide. The mesh is kept apart from its scene node, so renderByDis can take the model
 * out of the scene and put it back.
 */
#include "code/world/ant.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "code/common/surface_effects.h"
#include "code/common/world_helpers.h"
#include "code/services/main_ui.h"
#include "code/services/player_state.h"
#include "code/services/user_state.h"
#include "code/services/world.h"
#include "code/world/anima.h"
#include "code/world/atlas.h"
#include "code/world/board.h"
#include "engine/renderer.h"

namespace sablecrest {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr double glide_time = 200;
constexpr double turn_time = 200;

}  // namespace

Ant::Ant(std::string kind) : Actor(std::move(kind)) {
    if (currWorld) pp.emplace().terrain = currWorld->scene.terrain;
}

Ant::~Ant() {
    if (sceneNode1) sceneNode1->remove();
}

void Ant::onCreated() {
    stateMachine.changeState(std::make_unique<State_Idle>(*this));
}

void Ant::iupdate(double e) {
    // Zero means that no removal is pending. At the end of the count a player stays and is updated
    // as usual, while others are removed at once.
    if (startRemoveMe > 0) {
        startRemoveMe -= e;
        if (startRemoveMe <= 0 && iname != "player") return remove();
    }
    // The scene lets time pass only for the matrices that it shows.
    if (matrix() && (!sceneNode || sceneNode->is_removed())) matrix()->advance(e);
    // The state or the derived class may remove the actor, so each later step checks first.
    stateMachine.update(e);
    if (!is_removed()) iiupdate(e);
    if (!is_removed() && updataPost.t > 0) follow_model(e);
}

// While the time runs, pos is read from the scene node's transform; at its end pos is set to the
// stored point, and the matrix is left as it is.
void Ant::follow_model(double e) {
    updataPost.t -= e;
    if (sceneNode) {
        pos = sceneNode->transform->translation();
        updateworkofgodmat(pos, sceneNode->transform->rotation());
    }
    if (updataPost.t <= 0) setPos(updataPost.p.x, updataPost.p.y, updataPost.z, true);
}

void Ant::ionRender(double e) {
    if (currWorld && currWorld->chk_darking) deal_hide_pfx();
    iionRender(e);
}

void Ant::iremove() {
    if (mainui) mainui->remove_tips(bid);
    quit_state();
    iiremove();
    for (engine::SharedNode* node : {&sceneNode, &sceneNode1}) {
        if (*node) std::exchange(*node, nullptr)->remove();
    }
    mesh = nullptr;
    // Its own entry is empty by now; an actor that has taken over the id keeps it.
    if (currWorld && !currWorld->ants.find(bid)) currWorld->ants.drop(bid);
}

void Ant::quit_state() const {
    if (State_Base* state = stateMachine.currentState()) state->quit();
}

void Ant::setPos(double x, double y, std::optional<double> z, bool notCT) {
    lastpos = {x, y};
    pos = {x, y, z ? *z : currWorld->getHeight(x, y)};
    if (!notCT && matrix()) matrix()->set_translation(pos);
    place_agent();
}

void Ant::step_to(Vec2 point) {
    lastpos = point;
    pos = currWorld->getV3(point.x, point.y);
    if (matrix()) matrix()->set_translation(pos);
}

void Ant::place_agent() {
    if (navi) navi->place(currWorld->pathFinder, pos);
}

void Ant::piaoGuoQu(double x, double y, double t) {
    faceToPos(x, y);
    const Vec3 goal = currWorld->getV3(x, y);
    // A model that has never been shown has nothing to glide, but must appear at the goal.
    move(*this, goal - pos, !sceneNode ? 0 : t > 0 ? t : glide_time);
    // The offset is taken from the old pos, so pos may change only after move. The logical place
    // is at the goal at once, and only the model takes time.
    pos = goal;
    place_agent();
}

void Ant::updateworkofgodmat(Vec3 at, const engine::Rotation& rotation) {
    for (const AttachedMatrix& attached : needUpdateMat) {
        attached.mat->local = engine::translation(at) * engine::scaling(attached.scale);
        if (!attached.ignorerotation) attached.mat->apply_before(engine::Mat4(rotation));
    }
}

void Ant::faceToPos(double x, double y) {
    // A goal in the same whole unit gives no turn: (3.2, 5.9) and (3.8, 5.1) both floor to (3, 5).
    // This also keeps a zero vector from being normalised.
    if (notturn || (std::floor(x) == std::floor(pos.x) && std::floor(y) == std::floor(pos.y))) return;
    runToDir = engine::normalised({x - pos.x, y - pos.y, 0});
    turn_to(runToDir, 0);
}

void Ant::faceToMat(const engine::Matrix3D& other) {
    if (!notturn) turn_to(getObjectDirection(other.rotation()), turn_time);
}

void Ant::turn_to(Vec3 facing, double milliseconds) {
    if (engine::Matrix3D* own = matrix()) own->face_to(getObjectDirection(own->rotation()), facing, milliseconds);
}

void Ant::moveTo(double x, double y) {
    faceToPos(x, y);
    if (State_Base* state = stateMachine.currentState()) state->moveTo(x, y);
}

void Ant::findMove(Vec2 goal) {
    if (!navi || isDuoRenRiding) return;
    navi->slide_towards(currWorld->pathFinder, goal);
    if (State_Base* state = stateMachine.currentState()) state->runTo();
}

bool Ant::findWay(Vec2 goal, Arrival on_arrival) {
    if (!navi || isDuoRenRiding) return false;
    const bool own = is_me();
    if (horse && !isriding && own && !bsjijia) Udata->rideHorse();
    const bool found = navi->find_path(currWorld->pathFinder, goal);
    if (found && stateMachine.currentState()) stateMachine.currentState()->runTo();
    // Set whether or not a path was found, and replaces an earlier one; the early return above
    // leaves the earlier one in place.
    onRunOverFun = on_arrival;
    if (own) runTo(goal, on_arrival);
    return found;
}

void Ant::runOverFun() {
    if (std::exchange(isFaceTo, false) && faceData) faceToMat(*faceData);
    // Emptied before the call, so the callback may start another findWay and its new arrival is
    // kept.
    if (const Arrival on_arrival = std::exchange(onRunOverFun, nullptr)) on_arrival();
}

bool Ant::is_me() const {
    return Sdata["psid"] == psid && !isdiaoxiang;
}

void Ant::modify(std::string_view k, ValueView v) {
    set_field(k, v);
    if (k == "hp" && sceneNode && hp && hpmax) board().set_bloodProgress(*hp / *hpmax);
}

engine::ParticlePlayer* Ant::getPP() const {
    return getSkeleton() ? &getSkeleton()->particles : nullptr;
}

// Finds only what is already on the skeleton, by key or by plain name; playAnima loads what is
// absent.
engine::SharedAnimation Ant::getAnima(std::string_view name) const {
    if (!sceneNode || !sceneNode->mesh->skeleton) return nullptr;
    for (const engine::SharedAnimation& animation : sceneNode->mesh->skeleton->animations) {
        if (animation->name == name || info(*animation).oname == name) return animation;
    }
    return nullptr;
}

engine::SharedAnimation Ant::playAnima(std::string_view name) {
    if (!getSkeleton()) return nullptr;
    const engine::SharedAnimation animation = tryGetAnima(*getSkeleton(), name);
    sablecrest::playAnima({animation});
    return animation;
}

std::optional<bool> Ant::is_in_sight() const {
    const Actor* const me = currWorld ? currWorld->me.get() : nullptr;
    if (!me) return std::nullopt;
    return ismustshowme || HIT::getDistance2(me->pos, pos) < sight;
}

void Ant::renderByDis() {
    const std::optional<bool> in_sight = is_in_sight();
    // Acts only when sight changes. Without a mesh isdwnode stays as it was, so the change is
    // tried again at the next call.
    if (!in_sight || *in_sight == isdwnode || !mesh) return;
    if (*in_sight) {
        add_to_scene(mesh, mat);
        onAddMesh();
    } else {
        board().setDrawing(false);
        quit_state();
        if (sceneNode) sceneNode->remove();
    }
    isdwnode = *in_sight;
}

void Ant::add_to_scene(engine::SharedMesh shown, engine::SharedMatrix place) {
    if (sceneNode) sceneNode->remove();
    sceneNode = currWorld->addMesh(std::move(shown), std::move(place));
    // The callback holds a bare `this`, so the node must leave the scene before the actor is gone;
    // iremove sees to it.
    sceneNode->on_render = [this](double e) { onRender(e); };
    info(*sceneNode).bid = bid;
}

void Ant::draw_mesh() const {
    if (sceneNode) sceneNode->draw();
}

void Ant::setNV(bool on) {
    if (sceneNode) sceneNode->updating = sceneNode->visible = on;
}

void Ant::deal_hide_pfx() {
    if (iname != "player" && iname != "pet") return;
    const Ant* const wearer = iname == "pet" ? master.get() : this;
    if (wearer && (wearer->iswearall || wearer->is_wear_all_outfit)) return;

    // isnotHidePfx counts only while isHidePfx is on: on and off give dark, on and on give light,
    // and without isHidePfx there is neither.
    const bool dark = currWorld->isHidePfx && !currWorld->isnotHidePfx;
    const bool light = currWorld->isHidePfx && currWorld->isnotHidePfx;
    if (std::exchange(darking, dark) != dark) {
        darken(dark);
        if (dark && is_me()) UiTop->showTiShi("黑暗之神灭降世，昏天黑地，特效皆隐！", "Danger");
    }
    if (!std::exchange(lighting, light) && light && is_me()) UiTop->showTiShi("光明再临，扫除无尽之黑暗!", "Danger");
}

void Ant::darken(bool dark) {
    if (!mesh) return;
    (dark ? pauseClothPfx : resumeClothPfx)(*mesh);
    if (iname == "player") (dark ? pauseClothLiuguang : resumeClothLiuguang)(*mesh);
}

void Ant::set_bloodbar(bool isred) const {
    const Vec2 anchor = engine::renderer().project(pos + Vec3(0, 0, 35));
    const double width = bar_background.width(), height = bar_background.height();
    const auto bar = [&](double share) {
        return engine::Rect::sized(anchor.x - width / 2, anchor.y + 20 - height / 2, width * share, height);
    };
    draw_from_atlas(bar_background, bar(1));
    // With hp 30 of 120 the bar takes a quarter of the width from the left edge. A negative hp
    // draws as empty, and an absent or zero hpmax skips the bar, and with it the division.
    if (hp && hpmax > 0) draw_from_atlas(isred ? red_bar : green_bar, bar(std::max(0.0, *hp / *hpmax)));
}

// Falls back to Board::meta(), so callers such as renderByDis need no check for an actor without a
// board of its own.
Board& Ant::board() const {
    return board_ ? *board_.get() : Board::meta();
}

Board& Ant::set_board(std::unique_ptr<Board> own) {
    if (board_) board_->remove();
    board_ = own.get();
    return addChild(std::move(own));
}

}  // namespace sablecrest
