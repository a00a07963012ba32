// The least `Player`: it is composed from its record, walks, rides, and carries a head board and its companions.
#pragma once

#include <array>

#include "code/world/board.h"
#include "code/world/player.h"

namespace sablecrest {

// The record is `Sdata` or a peer's. Name, class, VIP level, stage and flag may stand in it or in its `pinfo`.
class OfflinePlayer : public Player {
public:
    void init(ValueView record, engine::SharedMatrix matrix) override;
    Value getsdata() const override { return data_; }

    void setHorse(std::int64_t id, bool rebuild) override;
    void removehorse() override;

    void updateGlory(ValueView pchenghao) override { board().setGlory(pchenghao); }
    void showVipName(int vip, std::optional<int> jjlv) override;
    void initJjlv(int jjlv) override { showVipName(name_line_.vipLv, jjlv); }
    void set_flag(std::int64_t flagid) override;
    void setClubInfo(ValueView club) override;

    void updateShizhuang(ValueView record, std::string_view kind) override;
    void loadClubHoly(std::int64_t id) override;
    void unloadClubHoly() override { companions_[guild_relic] = nullptr; }
    void loadHoly(std::int64_t id) override;
    void unloadHoly() override { companions_[relic] = nullptr; }
    void loadPetJX(std::int64_t id, int lv) override;
    void unloadPetJX() override { companions_[pet] = nullptr; }
    void setluoliwing(bool shown) override;
    void set_fly_on_the_ground(bool flying) override;

private:
    enum Companion { pet, relic, guild_relic, wing, companion_count };

    void iiupdate(double /*e*/) override { renderByDis(); }
    void onAddMesh() override { board().setDrawing(true); }
    void iionRender(double e) override;

    Value about(Literal field) const;
    void read_dress(ValueView record);
    void show_record();
    void keep(Companion place, engine::SharedMesh model, engine::Vec3 offset, double size = 1);

    Value data_;
    Value club_ = Value::table();
    NameLine name_line_;
    engine::SharedMesh mount_;
    std::array<engine::SharedMesh, companion_count> companions_;
    double flying_height_ = 0;
};

}  // namespace sablecrest
