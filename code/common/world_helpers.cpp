/*
 * Helpers that act on the current world: picking and targeting, moving actors, reach and team ids,
 * slow motion, photo mode and passing on invitations. Those that need a world return early without
 * one. `gotoPos` works out an offset and leaves the motion to `move`, and the two reach functions
 * share one sum. Slow motion and waiting invitations leave state behind that a later timer or call
 * clears.
 */
#include "code/common/world_helpers.h"

#include "code/config/names.h"
#include "code/core/globals.h"
#include "code/core/tables.h"
#include "code/services/main_ui.h"
#include "code/services/pushes.h"
#include "code/services/shared_timer.h"
#include "code/services/user_state.h"
#include "code/services/world.h"
#include "engine/platform.h"
#include "engine/renderer.h"

namespace sablecrest {
namespace {

void relay_invitation(ActorId inviter, ActorId invited, std::string_view origin) {
    SHE(record({{"F", "jh_agree_qicheng"}, {"A", record({{"fromid", inviter}, {"toid", invited}, {"from", origin}})}}));
}

}  // namespace

std::optional<engine::Pick> pickFunc(engine::Vec2 screen_point, unsigned flag, bool bounding_boxes) {
    if (!currWorld) return std::nullopt;
    engine::Scene& scene = currWorld->scene;
    // The logic node is shown just for an exact pick and hidden again before returning.
    if (!bounding_boxes) scene.logicNode.visible = true;
    auto picked = scene.pick(engine::renderer().ray_through(screen_point), flag, bounding_boxes);
    scene.logicNode.visible = false;
    return picked;
}

Actor* findNearbyTarget(const Actor& searcher, double distance, std::optional<TargetCondition> condition) {
    if (!currWorld) return nullptr;
    // Players are spared just in these two kinds of world, and there only during peace.
    const bool spare_players = currWorld->ispeace && (currWorld->iiname == "yewai" || currWorld->iiname == "fly");
    Actor* nearest = nullptr;
    currWorld->ants.for_each([&](ActorId, Actor& actor) {
        // This also passes over the searcher itself, which is on its own team. An actor with no
        // `hp` counts as dead.
        if (actor.invincible || actor.team == searcher.team || actor.hp.value_or(0) <= 0) return;
        if (condition && actor.field(condition->k) != condition->v) return;
        if (spare_players && actor.iname == "player") return;
        const double away = HIT::getDistance2(searcher.pos, actor.pos);
        if (away >= distance) return;
        // The limit shrinks to the best so far, so the nearest wins and the first found wins a
        // tie. The caller's `distance` must be in the measure that `HIT::getDistance2` returns.
        distance = away;
        nearest = &actor;
    });
    return nearest;
}

void gotoPos(Actor& actor, engine::Vec3 point, double distance, double milliseconds, bool flying) {
    if (!flying && !currWorld) return;  // no ground to walk on
    // `distance` is the length of the step, not a limit: a point at (30, 40) from the actor on
    // level ground and a distance of 10 give (6, 8), and a nearer point is overshot.
    engine::Vec3 offset = engine::normalised(point - actor.pos) * distance;
    // A walker's height comes from the ground at the end of the step, not from the point aimed at.
    if (!flying) offset.z = currWorld->getV3(actor.pos.x + offset.x, actor.pos.y + offset.y).z - actor.pos.z;
    move(actor, offset, milliseconds);
}

void move(Actor& actor, engine::Vec3 offset, double milliseconds) {
    if (engine::Matrix3D* matrix = actor.matrix()) matrix->move_by(offset, milliseconds);
}

engine::Vec3 getObjectDirection(const engine::Rotation& rotation) {
    return engine::normalised(rotation * modelFace);
}

double get_attack_disBySkill(const Actor& attacker, const Actor& target, ValueView skill) {
    // Both radii count, so the reach is from centre to centre: 2 + 1 + 5 = 8. A skill without a
    // cast distance adds nothing.
    return attacker.sizeR + target.sizeR + skill["castdistanceup"].number_or(0);
}

std::optional<double> get_attack_disBySkillid(const Actor& attacker, const Actor& target, ValueView id, int level) {
    const Value skill = cfg_skill[id][level];
    return skill ? std::optional(get_attack_disBySkill(attacker, target, skill)) : std::nullopt;
}

std::int64_t getTeamid(ActorId player, std::int64_t guild, std::int64_t alliance) {
    // Taking the smaller id gives both sides the same team: guild 12 with alliance 7 and guild 7
    // with alliance 12 both get 7.
    if (alliance > 0) return std::min(guild, alliance);
    // A player without a guild gets a negative id, which cannot match a positive guild id.
    return guild == 0 ? -player : guild;
}

void slowTime(double duration, double factor) {
    engine::platform().speed = factor;
    // Timers run on game time, which the factor slows too.
    timer->start("slowTime", duration * factor, [] {
        timer->stop("slowTime");
        engine::platform().speed = 1;
    });
}

void photoModeChange() {
    const bool shown = !Udata->get("showui");
    Udata->set("showui", shown);
    mainui->displayAll(shown);
    if (!mainui->ui_rocker) return;
    // Comes after `displayAll`, so the rocker stays visible in photo mode too, where its button is
    // hidden instead.
    mainui->ui_rocker->set_visible(true);
    (*mainui->ui_rocker)["btn"].set_visible(!shown);
}

void tb_drqcs(ActorId player, ValueView invitations, std::string_view origin) {
    if (!currWorld) return;
    if (invitations) {
        for (const auto& [key, invitation] : invitations.pairs()) {
            if (!key.is_number() || !currWorld) continue;
            if (currWorld->ants.find(key.integer())) {
                relay_invitation(player, key.integer(), origin);
            } else {
                // Kept under the invited player's id until a call for that player without
                // invitations; a later inviter replaces an earlier one.
                currWorld->lastdrqcs[key.integer()] = player;
            }
        }
    } else if (const auto waiting = currWorld->lastdrqcs.extract(player)) {
        // The note is already taken out, so it is used up even when the inviter is no longer here.
        if (currWorld->ants.find(waiting.mapped())) relay_invitation(waiting.mapped(), player, origin);
    }
}

}  // namespace sablecrest
