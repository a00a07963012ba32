/*
 * Composes a player from its record and draws it with its mount and companions. `init` reads the
 * figure and the dress, builds the mesh, makes the board and only then shows the rest of the
 * record through the same setters that later changes use. Those setters keep the last values in
 * members, so that a change of one field redraws the board with the others intact. Companions sit
 * in an array of slots, where an empty slot draws nothing.
 */
#include "shell/offline_player.h"

#include <cstdlib>

#include "code/common/meshes.h"
#include "code/config/mount/cfg_horse.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/core/table_ext.h"
#include "code/services/preview_builders.h"
#include "code/services/res_mgr.h"
#include "code/world/avatar.h"
#include "code/world/clubholy.h"

namespace sablecrest {
namespace {

constexpr double walking_speed = 40;
constexpr double low_flight = 6;
constexpr ModelId luoli_model = 10004;

struct PlainMount : Mount {
    using Mount::Mount;

    // Riding is no more than this flag here; `iionRender` reads it to draw the mount and to raise
    // the rider.
    void rideHorse(Ant& rider, bool riding) override { rider.isriding = riding; }
};

}  // namespace

// A field in `pinfo` wins over one of the same name beside it.
Value OfflinePlayer::about(Literal field) const {
    return data_["pinfo"].has(field) ? data_["pinfo"][field] : data_[field];
}

void OfflinePlayer::init(ValueView record, engine::SharedMatrix matrix) {
    data_ = record;
    speed = walking_speed;
    // A class without a model falls back to "flame", so that the lookup below yields a number.
    figure.job = getModelID(about("job")).is_number() ? about("job").text_or("flame") : "flame";
    figure.modelid = getModelID(figure.job).integer();
    figure.isluoli = figure.modelid == luoli_model;
    read_dress(record);
    mesh = createAntMesh(*this, true);
    mat = std::move(matrix);
    navi.emplace();
    setPos(mat->translation().x, mat->translation().y);
    // The board must exist before `show_record`, whose setters write to it.
    set_board(std::make_unique<Board>(*this));
    show_record();
    onCreated();
}

void OfflinePlayer::read_dress(ValueView record) {
    figure.pclothes = data_["pclothes"];
    figure.pshengxing = data_["pshengxing"];
    figure.poutfits = data_["poutfits"];
    figure.darksuit = data_["darksuit"];
    for (const auto& [id, fashion] : record["pshizhuang"].pairs()) {
        if (LB["SHIZHUANG"]["info"][id]["kind"] != "body") continue;
        if (fashion["iswear"]) {
            figure.szid = id.integer();
        } else if (figure.szid == id.integer()) {
            // Only the piece shown now is cleared. With 5 worn and 7 not, the result is 5
            // whichever of them comes first.
            figure.szid.reset();
        }
    }
}

void OfflinePlayer::show_record() {
    name_line_.chlv = about("chlv").integer_or();
    if (about("flagid").is_number()) name_line_.flagid = about("flagid").integer();
    setClubInfo(data_["club"]);
    showVipName(about("vip").integer_or(), about("jjlv").integer_or());
    updateGlory(data_["pchenghao"]);
    // The sign says whether the mount is ridden: 3 builds mount 3 and rides it, -3 builds it with
    // the player on foot, and 0 builds none.
    if (const std::int64_t mount = data_["ridehorse"].integer_or()) setHorse(std::abs(mount), true);
    setluoliwing(data_["luoliwing"] == true);
    set_fly_on_the_ground(data_["fly_on_the_ground"] == true);
    loadClubHoly(data_["clubjitan"]["clubholy"].integer_or());
    loadPetJX(data_["petjxmodel"]["id"].integer_or(), data_["petjxmodel"]["lv"].integer_or());
}

// A rebuilt mount is ridden as the record says; a new one is mounted.
void OfflinePlayer::setHorse(std::int64_t id, bool rebuild) {
    if (!cfg_horse["info"][id]) return removehorse();
    horse = std::make_unique<PlainMount>(id);
    mount_ = previews->GetHorseMesh(id, {});
    horse->rideHorse(*this, !rebuild || data_["ridehorse"].number_or() > 0);
}

void OfflinePlayer::removehorse() {
    isriding = false;
    horse = nullptr;
    mount_ = nullptr;
}

void OfflinePlayer::showVipName(int vip, std::optional<int> jjlv) {
    name_line_.vipLv = vip;
    // Without a `jjlv` the last one stays on the board.
    name_line_.jjlv = jjlv.value_or(name_line_.jjlv);
    board().set_showTextName(about("name").text_or(), name_line_);
}

void OfflinePlayer::set_flag(std::int64_t flagid) {
    name_line_.flagid = flagid;
    board().set_flag(flagid);
}

void OfflinePlayer::setClubInfo(ValueView club) {
    if (!club.is_table()) return;
    // Merged into what is known already, so that a record with only a new level keeps the guild's
    // name.
    table::merge(club_, club);
    const Value name = club_["name"];
    board().set_clubName(name.text_or().empty() ? std::nullopt : std::optional(name.text()),
                         club_["level"].integer_or(), club_["ism"], club_["huaming"].text_or());
}

// The model is composed anew, whatever the kind, and attached if it is in sight.
void OfflinePlayer::updateShizhuang(ValueView record, std::string_view /*kind*/) {
    read_dress(record);
    mesh = createAntMesh(*this, true);
    if (sceneNode) sceneNode->remove();
    // With the flag cleared, `renderByDis` can attach the new mesh. If the flag is still clear
    // afterwards, the player is out of sight and its board is hidden too.
    isdwnode = false;
    renderByDis();
    if (!isdwnode) board().setDrawing(false);
}

// A null model empties the slot. The offset is not scaled: the guild relic, at size 0.3, still
// floats the full 12 up.
void OfflinePlayer::keep(Companion place, engine::SharedMesh model, engine::Vec3 offset, double size) {
    if (model) model->transform.local = engine::translation(offset) * engine::scaling(size);
    companions_[place] = std::move(model);
}

void OfflinePlayer::loadClubHoly(std::int64_t id) {
    keep(guild_relic, GetClubHolyMeshForUI(id, true), {-9, 7, 12}, 0.3);
}

void OfflinePlayer::loadHoly(std::int64_t id) {
    keep(relic, LB["HOLY"]["info"][id] ? ResMgr->mesh(concat(folder::heroes, "holy_", id, ".skn")) : nullptr,
         {9, 7, 12});
}

void OfflinePlayer::loadPetJX(std::int64_t id, int lv) {
    const Value model = cfg_pet["info"][id]["model"];
    keep(pet, model ? previews->GetPetMeshForUI(model.integer(), lv) : nullptr, {13, 9, 0});
}

void OfflinePlayer::setluoliwing(bool shown) {
    keep(wing, shown ? previews->Wing({.model = luoli_model}) : nullptr, {0, 2, 0});
}

void OfflinePlayer::set_fly_on_the_ground(bool flying) {
    const double height = flying ? low_flight : 0;
    // Adds only the difference from the last height: turning flight on adds 6, turning it on again
    // adds 0, and turning it off adds -6.
    board().changeH += height - std::exchange(flying_height_, height);
}

void OfflinePlayer::iionRender(double /*e*/) {
    const engine::Mat4 ground = mat->world();
    const bool rides = isriding && mount_;
    if (rides) mount_->draw(ground);
    const double saddle = rides ? cfg_horse["info"][horse->id]["height"].number_or() : 0;
    // The saddle's height and the flight add up: a saddle at 10 in low flight lifts the body by
    // 16. The mount and the pet stay on the ground.
    const engine::Mat4 raised = engine::translation({0, 0, saddle + flying_height_}) * ground;
    mesh->draw(raised);
    for (std::size_t place = 0; place < companions_.size(); ++place) {
        if (companions_[place]) companions_[place]->draw(place == pet ? ground : raised);
    }
}

}  // namespace sablecrest
