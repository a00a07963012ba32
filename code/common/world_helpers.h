// Small operations on the current world and its actors that actor and feature code share.
#pragma once

#include <optional>
#include <string_view>

#include "code/services/actor.h"

namespace sablecrest {

// What lies under a screen point. The ground is found only when bounding boxes are not asked for.
std::optional<engine::Pick> pickFunc(engine::Vec2 screen_point, unsigned flag, bool bounding_boxes = false);

// Only actors whose field `k` equals `v`.
struct TargetCondition {
    std::string_view k;
    ValueView v;
};
// The nearest actor that `searcher` may attack, nearer than the distance.
Actor* findNearbyTarget(const Actor& searcher, double distance, std::optional<TargetCondition> condition = {});

// Moves the actor's model the distance towards the point, over the time. Without a world, only a flier moves.
void gotoPos(Actor& actor, engine::Vec3 point, double distance, double milliseconds, bool flying = false);
void move(Actor& actor, engine::Vec3 offset, double milliseconds);
engine::Vec3 getObjectDirection(const engine::Rotation& rotation);

double get_attack_disBySkill(const Actor& attacker, const Actor& target, ValueView skill);
std::optional<double> get_attack_disBySkillid(const Actor& attacker, const Actor& target, ValueView id, int level);

// A player without a guild is a team alone.
std::int64_t getTeamid(ActorId player, std::int64_t guild, std::int64_t alliance = 0);

// Slow motion at the speed factor, for so many real milliseconds.
void slowTime(double duration, double factor);
void photoModeChange();

// Relays the double-ride (duoren qicheng) invitations of or for a player who enters, as "jh_agree_qicheng".
void tb_drqcs(ActorId player, ValueView invitations, std::string_view origin);

}  // namespace sablecrest
