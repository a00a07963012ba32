/*
 * Turns the city's pushes into records of the other players and into actors that show them. A
 * handler typically finds or creates the actor through get_or_create, which demands that the world
 * is the city and that the record's `ats` is "city". Records are kept apart from actors, so a peer
 * out of sight can still be updated and is built from its record when it comes back. The own
 * player is kept out of the store; its titles go to the player state instead.
 */
#include "code/world/cdata.h"

#include <cmath>
#include <cstdlib>

#include "code/common/world_helpers.h"
#include "code/config/names.h"
#include "code/core/table_ext.h"
#include "code/services/player_state.h"
#include "code/services/pushes.h"
#include "code/services/world.h"
#include "code/world/board.h"

namespace sablecrest {
namespace {

// The push layer checks a message's own numbers, but not those inside its records.
bool is_finite(ValueView value) {
    // A missing field or one that is not a number falls back to NAN, and so fails just as infinity
    // does.
    return std::isfinite(value.number_or(NAN));
}

double coordinate(ValueView value) {
    return is_finite(value) ? value.number() : 0;
}

bool is_own(ActorId id) {
    return Sdata["psid"] == id;
}

bool in_city() {
    return currWorld && currWorld->iname == "city";
}

// The own actor is never a peer, even under an id that the player state no longer gives as its own.
Player* player_in_world(ActorId id) {
    if (!currWorld) return nullptr;
    Actor* const actor = currWorld->ants.find(id);
    // The cast gives null for an id without an actor and for an actor that is not a player.
    return actor == currWorld->me.get() ? nullptr : dynamic_cast<Player*>(actor);
}

// Gives the owner's titles.
Value store_title(ValueView owner, ValueView title) {
    if (!owner["pchenghao"].is_table()) owner.set("pchenghao", Value::table());
    owner["pchenghao"].set(title["id"], title["one"]);
    return owner["pchenghao"];
}

// No time passes for a culled model, so an earlier play may still be waiting on it.
void play_wing_change(const Player& peer) {
    constexpr const char* effect = "model_10004_qh.pfx";
    engine::ParticlePlayer* const particles = peer.getPP();
    if (!particles) return;
    particles->stop(effect);
    particles->play_once(effect);
}

// Only the first of these fields that has changed is shown; new wings and pets show nothing.
void show_changed_field(Player& peer, std::string_view key, ValueView changes) {
    // Read ahead of the chain because the VIP branch shows it too: a change with vip 5 and jjlv 3
    // calls showVipName(5, 3) and does not reach initJjlv.
    const Value jjlv = changes["jjlv"];
    if (const Value vip = changes["vip"]) {
        peer.initRing(vip.integer_or());
        peer.showVipName(vip.integer_or(), jjlv.is_number() ? std::optional<int>(jjlv.integer()) : std::nullopt);
    } else if (jjlv) {
        peer.initJjlv(jjlv.integer_or());
    } else if (changes["pnuyi"] || changes["petid"]) {
        return;
    } else if (const Value name = changes["name"]) {
        // Under the key "club" the name is the guild's, which must not replace the player's name
        // on the board.
        if (key != "club" && name.is_text()) peer.board().refreshName(name.text());
    } else if (const Value flagid = changes["flagid"]) {
        peer.set_flag(flagid.integer_or());
    }
}

void show_fashions(Player& peer, ValueView fashions) {
    for (const auto& [id, state] : fashions.pairs()) {
        const Value kind = LB["SHIZHUANG"]["info"][id]["kind"];
        // Ids without a kind in the table are skipped. The whole set of changes is passed each
        // time, and the kind says which part of the look to redo.
        if (kind) peer.updateShizhuang(record({{"pshizhuang", fashions}}), kind.text());
    }
}

void show_relics(Player& peer, ValueView relics) {
    for (const auto& [id, relic] : relics.pairs()) {
        if (!id.is_number()) continue;
        // Any state but 0 counts as worn, a missing one included.
        if (relic["state"] == 0) {
            peer.unloadHoly();
        } else {
            peer.loadHoly(id.integer());
        }
    }
}

// A positive id puts the relic on and another value takes it off, while a push without the field
// leaves the relic as it is.
void show_guild_relic(Player& peer, ValueView id) {
    if (id.number_or(0) > 0) {
        peer.loadClubHoly(id.integer());
    } else if (id) {
        peer.unloadClubHoly();
    }
}

void show_changed_record(Player& peer, std::string_view key, ValueView changes, ValueView merged) {
    if (key == "club") peer.setClubInfo(changes);
    if (key == "pshizhuang") show_fashions(peer, changes);
    if (key == "darksuit") {
        const bool weapon = changes["weapon"] || changes["part"] == "weapon";
        // The look is built from the merged record, since the push may carry only part of the
        // suit; the push itself only tells whether the weapon or the body changed.
        peer.updateShizhuang(record({{"darksuit", merged}}), weapon ? "weapon" : "body");
    }
    if (key == "pholy") show_relics(peer, changes);
    if (key == "clubjitan") show_guild_relic(peer, changes["clubholy"]);
    if (key == "petjxmodel") peer.loadPetJX(changes["id"].integer_or(), changes["lv"].integer_or());
    if (key == "petjxmodel_unload") peer.unloadPetJX();
    if (key == "pp" && changes["qilingorder"]) peer.initQilingpfx();
}

}  // namespace

// The handlers capture `this`, so the object must stay at its address for as long as the pushes
// can call them. The pushes service has to be there before this is constructed.
CityPeers::CityPeers(MakePlayer make_player) : make_player_(std::move(make_player)) {
    const Value a_record = record();
    pushes->define("UpdateGlory", {{"Psid", 0}, {"Data", a_record}},
                   [this](const Value& f) { UpdateGlory(f["Psid"].integer(), f["Data"]); });
    pushes->define("OnEnterGame", {{"Data", a_record}}, [this](const Value& f) { OnEnterGame(f["Data"]); });
    pushes->define("Aoi_update", {{"ID", 0}, {"X", 0}, {"Y", 0}},
                   [this](const Value& f) { Aoi_update(f["ID"].integer(), f["X"].number(), f["Y"].number()); });
    pushes->define("Aoi_leave", {{"ID", 0}}, [this](const Value& f) { Aoi_leave(f["ID"].integer()); });
    pushes->define("City_luoliwing", {{"ID", 0}, {"LuoliWing", false}},
                   [this](const Value& f) { City_luoliwing(f["ID"].integer(), f["LuoliWing"] == true); });
    pushes->define("City_fly_on_the_ground", {{"Fly", false}, {"ID", 0}},
                   [this](const Value& f) { City_fly_on_the_ground(f["ID"].integer(), f["Fly"] == true); });
    pushes->define("City_rideHorse", {{"ID", 0}, {"Ridehorse", 0}, {"Horseinfo", a_record}}, [this](const Value& f) {
        City_rideHorse(f["ID"].integer(), f["Ridehorse"].integer(), f["Horseinfo"]);
    });
    pushes->define("City_HorseScore", {{"HorseScore", 0}, {"ID", 0}},
                   [this](const Value& f) { City_HorseScore(f["ID"].integer(), f["HorseScore"].number()); });
    pushes->define("OnExitGame", {{"ID", 0}}, [this](const Value& f) { OnExitGame(f["ID"].integer()); });
    pushes->define("IBB", {{"ID", 0}, {"K", ""}, {"V", a_record}},
                   [this](const Value& f) { IBB(f["ID"].integer(), f["K"].text(), f["V"]); });
}

// Gives null unless the peer belongs in the present world, so a handler may call it for any id. An
// actor that already has the id is not replaced: it is returned if it is another player, otherwise
// the result is null.
Player* CityPeers::get_or_create(ActorId id) {
    const Value peer = datas_[id];
    if (!in_city() || peer["ats"] != "city") return nullptr;
    if (currWorld->ants.find(id)) return player_in_world(id);

    std::unique_ptr<Player> actor = make_player_();
    // Marks the actors made here, since remove_actor takes away no others.
    actor->city_figure = true;
    actor->psid = actor->bid = id;
    // A record without usable coordinates stands at 0, 0 rather than passing NAN or infinity into
    // the matrix.
    const engine::Vec3 place = currWorld->getV3(coordinate(peer["x"]), coordinate(peer["y"]));
    actor->init(peer, engine::make_matrix(engine::translation(place)));
    actor->playWingBianByRandomTime(1000, 15000);
    actor->initQilingpfx(1);
    currWorld->add_ant(std::move(actor));
    tb_drqcs(id, peer["drqcs"], "city");
    return player_in_world(id);  // the invitation's handler may have removed it
}

void CityPeers::remove_actor(ActorId id) const {
    Player* const peer = in_city() ? player_in_world(id) : nullptr;
    if (!peer || !peer->city_figure) return;
    // The mount goes first, while the actor is still in the world; after remove_ant the pointer
    // must not be used.
    peer->removehorse();
    currWorld->remove_ant(id);
}

void CityPeers::UpdateGlory(ActorId id, ValueView title) {
    // The id becomes a key of the title table, so a title without a finite one is dropped.
    if (!is_finite(title["id"])) return;
    if (const Value peer = datas_[id]) {
        const Value titles = store_title(peer, title);
        // The titles are stored even when no actor is there to show them.
        if (Player* actor = player_in_world(id)) actor->updateGlory(titles);
    } else if (is_own(id)) {
        const Value titles = store_title(Sdata, title);
        if (auto* me = dynamic_cast<Player*>(currWorld ? currWorld->me.get() : nullptr)) me->updateGlory(titles);
    }
}

void CityPeers::OnEnterGame(ValueView peer) {
    // Checked before the id is converted to an integer and used as the store's key.
    if (!is_finite(peer["psid"])) return;
    const ActorId id = peer["psid"].integer();
    if (is_own(id)) return;
    datas_.set(id, peer);
    get_or_create(id);
}

void CityPeers::Aoi_update(ActorId id, double x, double y) {
    const Value peer = datas_[id];
    if (!peer || is_own(id)) return;
    // The record is changed before get_or_create reads it: `ats` lets the actor be made, and a new
    // one is placed at this x and y. One that is already there walks to them.
    assign(peer, {{"x", x}, {"y", y}, {"ats", "city"}});
    // An id that has no record yet was turned away above, so positions count only after
    // OnEnterGame.
    if (Player* actor = get_or_create(id)) actor->findWay({x, y});
}

void CityPeers::Aoi_leave(ActorId id) {
    const Value peer = datas_[id];
    if (!peer) return;
    remove_actor(id);
    // The record stays for a later return. Were `ats` left as "city", the next push about this
    // peer would create the actor again.
    peer.set("ats", "notcity");
}

void CityPeers::City_luoliwing(ActorId id, bool shown) {
    Player* const actor = get_or_create(id);
    if (!actor || actor->is_me()) return;
    // The record exists here, because get_or_create gives an actor only for one whose `ats` is
    // "city".
    datas_[id].set("luoliwing", shown);
    play_wing_change(*actor);
    actor->setluoliwing(shown);
}

void CityPeers::City_fly_on_the_ground(ActorId id, bool flying) {
    Player* const actor = get_or_create(id);
    if (!actor) return;
    datas_[id].set("fly_on_the_ground", flying);
    actor->set_fly_on_the_ground(flying);
}

// `ridehorse` is the mount's id, negative while it is not ridden.
void CityPeers::City_rideHorse(ActorId id, std::int64_t ridehorse, ValueView horseinfo) {
    Player* const actor = get_or_create(id);
    if (!actor || actor->is_me()) return;
    const Value peer = datas_[id];
    peer.set("ridehorse", ridehorse);

    // The sign only tells whether it is ridden, so 12 and -12 are the same mount.
    const bool same_mount = actor->horse && actor->horse->id == std::abs(ridehorse);
    const Value known = peer["horseinfo"];
    // An unchanged mount is only mounted or dismounted. The same mount with another star or colour
    // is rebuilt, and a different one is set only if it is ridden; a different one that is not
    // ridden just leaves its id in the record.
    if (same_mount && known["star"] == horseinfo["star"] && known["color"] == horseinfo["color"]) {
        actor->horse->rideHorse(*actor, ridehorse > 0);
    } else if (same_mount || ridehorse > 0) {
        peer.set("horseinfo", horseinfo);
        // Both records get the new details before setHorse is called.
        actor->getsdata().set("horseinfo", horseinfo);
        actor->setHorse(std::abs(ridehorse), same_mount);
    }
}

void CityPeers::City_HorseScore(ActorId id, double score) {
    // Called only to make a missing actor appear; the score is stored with or without one.
    get_or_create(id);
    if (const Value peer = datas_[id]) peer.set("horsescore", score);
}

void CityPeers::OnExitGame(ActorId id) {
    if (!datas_[id]) return;
    remove_actor(id);
    // With the record gone, later position pushes for this id are ignored until OnEnterGame brings
    // a new one.
    datas_.set(id, nothing);
}

void CityPeers::IBB(ActorId id, std::string_view key, ValueView changes) {
    const Value peer = datas_[id];
    if (!peer || is_own(id)) return;
    // A table already under the key is merged with the push, while anything else is replaced by
    // it. This happens before get_or_create, so an actor made now is built from the changed
    // record.
    if (peer[key].is_table()) {
        table::merge(peer[key], changes);
    } else {
        peer.set(key, changes);
    }
    Player* const actor = get_or_create(id);
    if (!actor) return;
    show_changed_field(*actor, key, changes);
    show_changed_record(*actor, key, changes, peer[key]);
}

}  // namespace sablecrest
