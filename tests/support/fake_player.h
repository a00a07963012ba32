// A player that walks, is culled, carries a board, and records the calls that change its look.
#pragma once

#include "code/core/serialize.h"
#include "code/world/avatar.h"
#include "code/world/board.h"
#include "code/world/world_modules.h"
#include "tests/support/fake_client.h"

namespace sablecrest {

// Gives tests a world that they can run frame by frame, with players that log changes of look
// instead of showing them. FakePlayer's init builds the mesh, matrix, navi and board that updating
// and drawing need. FakeCity loads the modules, sets the player's state and adds the own player,
// in that order; a test then adds actors and calls frame to move time. The world owns the players,
// and the test reads their calls and the renderer's draw list.
class FakePlayer : public Player {
public:
    void init(ValueView data, engine::SharedMatrix matrix) override {
        data_ = Value::copy_of(data);
        figure = {.modelid = 10001, .job = "flame"};
        mesh = createAntMesh(*this, true);
        mat = std::move(matrix);
        navi.emplace();
        // Only x and y are taken from the matrix; a height in it is not passed on.
        setPos(mat->translation().x, mat->translation().y);
        set_board(std::make_unique<Board>(*this)).set_showTextName(data["name"].text_or());
        onCreated();
    }
    Value getsdata() const override { return data_; }

    void setHorse(std::int64_t id, bool rebuild) override {
        // Unlike the other logged calls, this one also changes state: the rider gets a mount and
        // counts as riding at once.
        note("setHorse", id, rebuild);
        horse = std::make_unique<FakeMount>(id);
        isriding = true;
    }
    // Only logged: horse and isriding stay as setHorse left them.
    void removehorse() override { note("removehorse"); }
    void updateGlory(ValueView titles) override { note("updateGlory", serialize(titles)); }
    void showVipName(int vip, std::optional<int> jjlv) override { note("showVipName", vip, jjlv); }
    void initJjlv(int jjlv) override { note("initJjlv", jjlv); }
    void set_flag(std::int64_t id) override { note("set_flag", id); }
    void setClubInfo(ValueView club) override { note("setClubInfo", club["name"]); }
    void updateShizhuang(ValueView look, std::string_view kind) override {
        // The two parts of the look are logged by their counts, so a test sees how many entries
        // came and not which.
        note("updateShizhuang", look["darksuit"].count(), look["pshizhuang"].count(), kind);
    }
    void loadClubHoly(std::int64_t id) override { note("loadClubHoly", id); }
    void unloadClubHoly() override { note("unloadClubHoly"); }
    void initRing(int vip) override { note("initRing", vip); }
    void playWingBianByRandomTime(double least, double most) override { note("playWingBian", least, most); }
    void initQilingpfx(std::optional<int> n) override { note("initQilingpfx", n); }
    void setluoliwing(bool shown) override { note("setluoliwing", shown); }
    void set_fly_on_the_ground(bool flying) override { note("set_fly_on_the_ground", flying); }
    void loadHoly(std::int64_t id) override { note("loadHoly", id); }
    void unloadHoly() override { note("unloadHoly"); }
    void loadPetJX(std::int64_t id, int lv) override { note("loadPetJX", id, lv); }
    void unloadPetJX() override { note("unloadPetJX"); }

    Log calls;  // each as its name and arguments, apart by blanks
    std::function<void()> on_update;

private:
    struct FakeMount : Mount {
        using Mount::Mount;
        void rideHorse(Ant& rider, bool riding) override { rider.isriding = riding; }
    };

    void iiupdate(double) override {
        renderByDis();
        // The hook goes last because it may remove this very player from the world.
        if (on_update) on_update();
    }
    void onAddMesh() override { board().setDrawing(true); }
    void iionRender(double) override { draw_mesh(); }

    template <class... Arguments>
    void note(std::string call, const Arguments&... arguments) {
        // The fold starts from the name and puts a blank before each argument: note("loadPetJX",
        // 5, 2) logs "loadPetJX 5 2", and a call without arguments logs the name alone.
        calls.push_back((call + ... + concat(" ", arguments)));
    }

    Value data_;
};

// A fake client with the world's modules, and the own player, of id 1, at the origin of a city.
class FakeCity : public FakeClient {
public:
    FakeCity() : FakeCity([] { return std::make_unique<FakePlayer>(); }) {}
    explicit FakeCity(MakePlayer make_peer) {
        // The factory goes to the modules only; add_player makes a FakePlayer whatever the factory
        // is.
        load_world_modules(*this, std::move(make_peer));
        set_state("{psid = 1, pinfo = {job = 'flame', level = 70}}");
        me = &add_player(1, 0, 0);
        world.me = me;
    }

    FakePlayer& add_player(ActorId id, double x, double y) {
        auto player = std::make_unique<FakePlayer>();
        // Both ids are set before add_ant takes the player, as tests look actors up by id.
        player->psid = player->bid = id;
        player->init(record({{"name", concat("玩家", id)}}), engine::make_matrix(engine::translation({x, y, 0})));
        return world.add_ant(std::move(player));
    }

    void frame(double milliseconds = 20) {
        // Cleared first, so that the list holds one frame's draws and tests can count them
        // exactly.
        renderer.draw_list.clear();
        // Update and render get the one value that advance returns, not the argument.
        const double e = advance(milliseconds);
        world.update(e);
        world.onRender(e);
        stage.draw();
    }

    // A plain pointer to a player that the world owns: don't use it once that player is removed.
    FakePlayer* me = nullptr;
};

}  // namespace sablecrest
