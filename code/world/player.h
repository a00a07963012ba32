// Player, the actor of a player, as far as the city's pushes drive it. Whoever runs the client implements it.
#pragma once

#include "code/world/ant.h"

namespace sablecrest {

// Records and ids are a server's: an id that no table holds must show nothing.
class Player : public Ant {
public:
    Player() : Ant("player") {}

    // Builds it from the player's record, standing at the matrix.
    virtual void init(ValueView record, engine::SharedMatrix matrix) = 0;
    // Its own data record.
    virtual Value getsdata() const = 0;

    // Puts it on the mount; with `rebuild` the present one is built anew.
    virtual void setHorse(std::int64_t id, bool rebuild = false) = 0;
    virtual void removehorse() = 0;

    // What the board shows: titles, VIP level, promotion stage, national flag and guild.
    virtual void updateGlory(ValueView pchenghao) = 0;
    virtual void showVipName(int vip, std::optional<int> jjlv) = 0;
    virtual void initJjlv(int jjlv) = 0;
    virtual void set_flag(std::int64_t flagid) = 0;
    virtual void setClubInfo(ValueView club) = 0;

    // Changes the look of one kind ("weapon", "body" or a fashion's) by the record's `pshizhuang` or `darksuit`.
    virtual void updateShizhuang(ValueView record, std::string_view kind) = 0;
    virtual void loadClubHoly(std::int64_t id) = 0;
    virtual void unloadClubHoly() = 0;

    // Adornments that belong to features of their own. A player without them ignores these.
    virtual void initRing(int /*vip*/) {}
    virtual void playWingBianByRandomTime(double /*least*/, double /*most*/) {}
    virtual void initQilingpfx(std::optional<int> /*n*/ = {}) {}
    virtual void setluoliwing(bool /*shown*/) {}
    virtual void set_fly_on_the_ground(bool /*flying*/) {}
    virtual void loadHoly(std::int64_t /*id*/) {}
    virtual void unloadHoly() {}
    virtual void loadPetJX(std::int64_t /*id*/, int /*lv*/) {}
    virtual void unloadPetJX() {}
};

using MakePlayer = std::function<std::unique_ptr<Player>()>;

}  // namespace sablecrest
