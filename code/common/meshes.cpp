/*
 * Builds meshes for display from mesh records or from equipment descriptions, and puts skeletons,
 * animations, particles and surface maps on them. For equipment, the level and a possible weapon
 * skin are settled first, since the file names are made from them; then the mesh is loaded, fitted
 * by part, and given its shine, effect and maps. Weapons and shoulders may also start a showcase
 * cycle of idling and opening, which runs on one shared timer entry. Smaller helpers turn
 * qualities and stages into sets of item ids.
 */
#include "code/common/meshes.h"

#include "code/common/surface_effects.h"
#include "code/config/names.h"
#include "code/core/clock.h"
#include "code/core/format.h"
#include "code/services/player_state.h"
#include "code/services/res_mgr.h"
#include "code/services/shared_timer.h"

namespace sablecrest {
namespace {

using engine::Mesh;
using engine::SharedMesh;

constexpr double showcase_idle_time = 5000;

void add_empty_sub_mesh(Mesh& mesh) {
    mesh.add_sub_mesh(ResMgr->mesh());
}

// One timer entry serves every showcase, so a new one ends the pending cycle of the last.
void start_showcase_loop(const std::weak_ptr<engine::Skeleton>& shown) {
    // The cycle holds the skeleton weakly, so the timer doesn't keep a discarded mesh alive, and
    // it ends by itself once the skeleton is gone. Each round plays "std", stops it after the idle
    // time, plays "open" and begins again when that ends.
    const auto skeleton = shown.lock();
    if (!skeleton) return;
    skeleton->animation("std")->play();
    timer->start("timer", showcase_idle_time, [shown] {
        // Stopping the entry from its own callback makes it fire once for each round.
        timer->stop("timer");
        const auto skeleton = shown.lock();
        if (!skeleton) return;
        skeleton->stop_animations();
        playAnimation(*skeleton->animation("open"), [shown] { start_showcase_loop(shown); });
    });
}

// The names "open" and "std" are those that start_showcase_loop asks for, so they must be
// registered before it runs. Only the idle animation loops.
void add_showcase_skeleton(Mesh& mesh, const std::string& stem) {
    const auto skeleton = ResMgr->meshSkl(mesh, concat(folder::heroes, stem, "_skeleton.skl"));
    skeleton->add_animation(concat(folder::heroes, stem, ".san"), "open");
    skeleton->add_animation(concat(folder::heroes, stem, "_std.san"), "std")->loop = true;
    add_empty_sub_mesh(mesh);
}

// The model id of the weapon skin in use, while it lasts.
Value weapon_skin(ValueView trans) {
    const Value useid = trans["useid"];
    if (useid.number_or(0) <= 0) return {};
    // A record with neither endt nor a time under tids gets 0, which counts as expired, so the
    // weapon falls back to its plain look.
    const double expiry = trans["endt"].number_or(trans["tids"][useid].number_or(0));
    return serverNow(unit::seconds) < expiry ? cfg_transform[useid]["modelid"] : Value();
}

bool has_extra_shoulder_pieces(std::string_view job, int level) {
    if (level == 5 || level == 6) return job == "flame" || job == "frozen" || job == "thunder";
    return job == "thunder" && (level == 2 || level == 3);
}

// All classes get the skeleton, but luoli's weapon stays still, and frozen's runs the cycle
// without the turn and the axis.
void fit_weapon(Mesh& mesh, std::string_view job, const std::string& stem) {
    add_showcase_skeleton(mesh, stem);
    if (job == "luoli") return;
    if (job != "frozen") {
        mesh.transform.apply_before(engine::rotation_y(-0.78));
        info(mesh).axis = {-1, 0, 1};
    }
    start_showcase_loop(mesh.skeleton);
}

void fit_shoulder(Mesh& mesh, std::string_view job, const std::string& stem, int level) {
    if (job == "luoli") return;
    if (has_extra_shoulder_pieces(job, level)) {
        for (const int extra : {1, 2})
            mesh.add_sub_mesh(ResMgr->mesh(concat(folder::heroes, stem, "_", extra, ".skn")));
    }
    add_showcase_skeleton(mesh, stem);
    start_showcase_loop(mesh.skeleton);
}

void fit_belt(Mesh& mesh, const std::string& model, int level) {
    const SharedMesh belt = ResMgr->mesh(concat(folder::heroes, model, "_yaodai_lv", level, ".skn"));
    set_surface_maps(*belt, concat(model, "_kuzi_lv", level));
    mesh.add_sub_mesh(belt);
}

// Later lines override earlier ones: an item id replaces the standard piece, darksuit replaces
// both, outfit replaces darksuit, and luoli always ends at level 1. The standard piece's id is a
// sum, so a base of 1000 and a part number of 3 give item 1003. Darksuit and outfit drop the item
// record, while luoli's rule leaves it as it is.
EquipLevel level_of(const EquipPiece& piece) {
    const Value standard = CLOTH_QUALITY[piece.quality].number_or(0) + PART_I[piece.part].number_or(0);
    EquipLevel result = getEquipLv(piece.itemid ? Value(*piece.itemid) : standard);
    if (piece.darksuit) result = {darksuit_mesh_level, {}};
    if (piece.outfit) result = {*piece.outfit, {}};
    if (piece.job == "luoli") result.level = 1;
    return result;
}

// Map files follow other names than mesh files: the class goes in by number and the part by
// another word. Any weapon skin uses "_pifu_1" here, whatever its id, although the mesh's own file
// name has the id in it.
std::string map_base(const EquipPiece& piece, bool is_skin, int level) {
    const bool jewel = piece.part == "ring" || piece.part == "necklace";
    const Value word = piece.part == "weapon" ? Value("wuqi") : jewel ? Value(piece.part) : MASH_H_TO_L[piece.part];
    return concat("model_1000", JOB_TO_I[piece.job], "_", word, is_skin ? "_pifu_1" : concat("_lv", level));
}

void play_effect(Mesh& mesh, const std::string& stem, bool awakened) {
    const std::string awakened_file = stem + "_jx.pfx";
    engine::ParticlePlayer& player = mesh.skeleton ? mesh.skeleton->particles : mesh.particles;
    // The awakened effect is used only if its file exists; otherwise the plain one plays.
    player.play(awakened && ResMgr->exists(awakened_file) ? awakened_file : stem + ".pfx");
}

Value set_from(ValueView base) {
    const Value set = Value::table();
    // A quality or stage without a base gives an empty table. Otherwise every slot gets base plus
    // part number, the same sum as in level_of.
    if (!base.is_number()) return set;
    for (const auto& [slot, number] : PART_I.get().pairs()) set.set(slot, base.number() + number.number());
    return set;
}

std::optional<int> whole_or_none(ValueView value) {
    return value.is_number() ? std::optional<int>(value.integer()) : std::nullopt;
}

}  // namespace

SharedMesh common_get_mesh(ValueView mesh_record) {
    const auto text = [&](Literal key) { return std::string(mesh_record[key].text_or()); };
    const bool is_static = mesh_record.has("msh");
    const SharedMesh mesh = ResMgr->mesh(is_static ? text("msh") : text("skn"));
    if (!is_static && mesh_record["skl"]) {
        const auto skeleton = ResMgr->meshSkl(*mesh, text("skl"));
        if (mesh_record["san"]) play_looping(*skeleton, text("san"));
    }
    add_empty_sub_mesh(*mesh);
    // Must come after the skeleton is loaded, because the effect belongs to the skeleton's
    // particles when there is one.
    if (mesh_record["pfx"]) (mesh->skeleton ? mesh->skeleton->particles : mesh->particles).play(text("pfx"));
    if (mesh_record["ns"]) setNormalSpecular(*mesh, text("ns"));
    // The scale is assigned and would wipe out an earlier rotation, so the rotation is applied
    // after it.
    if (const Value scale = mesh_record["scale"]) mesh->transform.local = engine::scaling(scale.number());
    if (const Value angle = mesh_record["rotation_z"]) mesh->transform.apply_before(engine::rotation_z(angle.number()));
    return mesh;
}

SharedMesh getEquipMesh(const EquipPiece& piece) {
    const auto [level, item] = level_of(piece);
    const bool is_weapon = piece.part == "weapon";
    const bool is_static = piece.part == "ring" || piece.part == "necklace";
    const Value skin = is_weapon ? weapon_skin(piece.trans) : Value();
    const std::string model = concat("model_", getModelID(piece.job));
    const std::string stem = concat(model, "_", piece.part, skin ? concat("_pifu_", skin) : concat("_lv", level));

    const SharedMesh mesh = ResMgr->mesh(concat(folder::heroes, stem, is_static ? ".msh" : ".skn"));
    // The fitting steps come before play_effect, which picks the particle player by whether the
    // mesh has a skeleton by then.
    if (is_weapon) fit_weapon(*mesh, piece.job, stem);
    if (piece.part == "shoulder") fit_shoulder(*mesh, piece.job, stem, level);
    if (piece.part == "coat" || piece.part == "trousers") fit_belt(*mesh, model, level);

    setLiuguang(*mesh, piece.job, piece.starLevel.value_or(Sdata["pshengxing"][piece.part].integer_or()), is_weapon);
    if (piece.darksuit || piece.outfit || item["param"]["iseffect"]) play_effect(*mesh, stem, piece.isjx);
    setNormalSpecular(*mesh, map_base(piece, static_cast<bool>(skin), level));
    mesh->name = piece.part;
    info(*mesh).iname = "equip";
    return mesh;
}

SharedMesh getEquipMesh(ValueView arguments) {
    int position = 0;
    // Each call moves on by one position and falls back to the named field if that position is
    // empty. The order of the calls below is therefore the order of the positional arguments, from
    // job at 1 to outfit at 9, and a new argument belongs at the end.
    const auto next = [&](Literal name) { return arguments.has(++position) ? arguments[position] : arguments[name]; };
    return getEquipMesh(EquipPiece{.job = std::string(next("job").text()),
                                   .part = std::string(next("part").text()),
                                   .quality = whole_or_none(next("quality")).value_or(1),
                                   .starLevel = whole_or_none(next("starLevel")),
                                   .itemid = whole_or_none(next("itemid")),
                                   .trans = next("trans"),
                                   .darksuit = static_cast<bool>(next("darksuit")),
                                   .isjx = static_cast<bool>(next("isjx")),
                                   .outfit = whole_or_none(next("outfit"))});
}

SharedMesh GetHunjieMesh(std::string_view job, int level) {
    const SharedMesh mesh = ResMgr->mesh(concat(folder::heroes, "model_301_ring_1.msh"));
    setLiuguang(*mesh, job, 7);
    mesh->particles.play(concat("hunjie_", level, ".pfx"), "hunjie");
    return mesh;
}

EquipLevel getEquipLv(ValueView item_id) {
    // Id 0 means no piece and gives level 0, while an item without a readable icon number gives
    // level 1.
    if (item_id == 0) return {0, {}};
    const Value item = cfg_item[item_id];
    return {static_cast<int>(tonumber(cfg_zb[item["param"]["equipid"]]["icon"]).value_or(1)), item};
}

Value getQualityCloth(int quality) {
    return set_from(CLOTH_QUALITY[quality]);
}

Value getJieCloth(int stage) {
    return set_from(cfg_equipshow[stage]["baseid"]);
}

Value getModelID(ValueView job) {
    const Value id = ModelNames[job];
    return id ? id : Value(job);
}

std::string getSharedSkl(ModelId modelid) {
    // An empty sharedskl counts as none, and the model then uses its own id.
    const Value shared = cfg_model[modelid]["sharedskl"];
    return shared && shared != "" ? tostring(shared) : tostring(modelid);
}

void playAnimation(engine::Animation& animation, std::function<void()> on_stop, bool backward) {
    animation.backward = backward;
    // Replaces any earlier end handler, even with an empty one, and is set before playing starts.
    animation.on_end = std::move(on_stop);
    animation.play();
}

engine::SharedAnimation play_looping(engine::Skeleton& skeleton, std::string file, std::string name) {
    const auto animation = skeleton.add_animation(std::move(file), std::move(name));
    animation->loop = true;
    animation->play();
    return animation;
}

}  // namespace sablecrest
