// `Cdata`, the records of the other players in the main city, and the pushes that place, change and remove them.
#pragma once

#include "code/services/service.h"
#include "code/world/player.h"

namespace sablecrest {

// The store outlives worlds. A peer has an actor only while the world is the city and its record says that it is there.
class CityPeers {
public:
    // Declares the pushes.
    explicit CityPeers(MakePlayer make_player);

    // The store itself: player id to record.
    const Value& getall() const { return datas_; }

private:
    void UpdateGlory(ActorId id, ValueView title);
    void OnEnterGame(ValueView record);
    void Aoi_update(ActorId id, double x, double y);
    void Aoi_leave(ActorId id);
    void City_luoliwing(ActorId id, bool shown);
    void City_fly_on_the_ground(ActorId id, bool flying);
    void City_rideHorse(ActorId id, std::int64_t ridehorse, ValueView horseinfo);
    void City_HorseScore(ActorId id, double score);
    void OnExitGame(ActorId id);
    void IBB(ActorId id, std::string_view key, ValueView changes);

    Player* get_or_create(ActorId id);
    void remove_actor(ActorId id) const;

    MakePlayer make_player_;
    Value datas_ = Value::table();
};

inline constinit Service<CityPeers> Cdata{"Cdata"};

}  // namespace sablecrest
