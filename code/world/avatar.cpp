/*
 * Builds an actor's model from its figure. createAntMesh loads the body, notes the class and kind
 * on it, gives it a skeleton, and stops there for whatever is not shown as a player. A player is
 * then dressed either with one merged mesh or part by part, and a single layer wins: outfit, then
 * dark suit, then fashion, then plain equipment. The layers share state only through the body:
 * they read the class from its info, and replace sub-meshes and skeleton effects by name. So the
 * notes and the skeleton must be in place before a layer is put on.
 */
#include "code/world/avatar.h"

#include "code/common/meshes.h"
#include "code/common/surface_effects.h"
#include "code/config/names.h"
#include "code/core/format.h"
#include "code/services/render_settings.h"
#include "code/services/res_mgr.h"
#include "code/services/world.h"
#include "code/world/ant.h"

namespace sablecrest {
namespace {

using engine::Mesh;
using engine::SharedMesh;

constexpr std::string_view outfit_preview = "outfit_";
constexpr std::string_view fashion_effect = "equippfx_wuqi_sz";
constexpr int suit_star = 7;  // the flowing light of dark suits and fashions
constexpr int last_fashion_with_effect = 3;

// `what` is "Mesh" or "Pfx".
std::string suffix(std::string_view kind, std::string_view what, bool isComplex) {
    // The key gains "UI" for the simpler files: "equip" and "Mesh" look up "equipMesh" when
    // isComplex is set, and "equipUIMesh" when it is not.
    return tostring(LoadRule[concat(kind, isComplex ? "" : "UI", what)]);
}

std::string model_of(std::string_view job) {
    return concat("model_", getModelID(job));
}

bool is_luoli(Mesh& body) {
    return info(body).job == "luoli";
}

bool is_weapon(std::string_view part) {
    return part == "wuqir" || part == "wuqil";
}

bool can_awaken(ValueView item) {
    return static_cast<bool>(cfg_zbjx["awake"][item["param"]["equipid"]]["juexing"]);
}

// Needs both the figure's own flag for the equipment and a table entry that allows awakening, so a
// flag alone changes nothing.
bool is_awakened(const Figure& figure, ValueView slot) {
    const Value item = cfg_item[figure.pclothes[slot]];
    return figure.equipawaken[item["param"]["equipid"]] && can_awaken(item);
}

// Where this holds, szid is set, which is why the callers may dereference it without a test of
// their own.
bool wears_fashion(const Figure& figure) {
    return figure.szid && LB["SHIZHUANG"]["info"][*figure.szid];
}

// Rings and necklaces are passed over, so a figure that wears only those pieces of a suit still
// falls through to the next layer.
bool shows_any_of(ValueView suit) {
    for (const auto& [slot, piece] : suit.pairs()) {
        if (slot != "ring" && slot != "necklace" && piece["iswear"]) return true;
    }
    return false;
}

// Nothing unless the slot wears an outfit whose level has a mesh.
Value outfit_mesh_level(const Figure& figure, ValueView slot) {
    const Value outfit = figure.poutfits[slot];
    return outfit["iswear"] ? BIZ_config["outfit_meshlv"][slot][outfit["level"]] : Value();
}

void bind_to_terrain(Mesh& body) {
    if (body.skeleton && currWorld) body.skeleton->particles.terrain = currWorld->scene.terrain;
}

template <class Action>
void for_each_part(Action action) {
    // One slot may own several parts, so the action runs once per part and gets the same slot
    // again for each of them.
    for (const auto& [slot, parts] : PART_MASH.get().pairs()) {
        for (const Value& part : parts.items()) action(slot, part.text());
    }
}

// Leaves awakened and noliuguang at false; a caller that wants them sets them afterwards, as
// compose_in_full does.
Cloth cloth_of(const Figure& figure, ValueView slot, bool isComplex) {
    return {.itemid = figure.pclothes[slot],
            .star = static_cast<int>(figure.pshengxing[slot].integer_or()),
            .isOnlySpecular = !figure.bumpMap,
            .isComplex = isComplex};
}

// Puts a piece of a suit, with its effect, in place of the old one.
std::optional<Piece> wear_suit_piece(Mesh& body, std::string_view part, int level, bool detailed, bool isComplex) {
    // The old piece goes before the new one is looked up. If the class has no such part, the place
    // stays bare and the caller gets nothing.
    delClothMesh(body, part);
    std::optional<Piece> piece = getLowMesh(part, level, info(body).job, detailed);
    if (!piece) return piece;
    body.add_sub_mesh(piece->mesh);
    setClothPfx(body, piece->stem + suffix("equip", "Pfx", isComplex), part);
    return piece;
}

struct MergedLook {
    int level;
    bool awakened = false;
};

// Nothing when the fashion is shown instead.
std::optional<MergedLook> merged_look(Mesh& body, const Figure& figure) {
    // The shoulder slot alone decides the look of the whole merged mesh. The tests run in the same
    // order as the layers of compose_in_full, so both ways of composing agree on which layer wins.
    if (is_luoli(body)) return MergedLook{1};
    if (const Value level = outfit_mesh_level(figure, "shoulder")) return MergedLook{static_cast<int>(level.integer())};
    if (figure.darksuit["shoulder"]["iswear"]) return MergedLook{darksuit_mesh_level};
    if (wears_fashion(figure)) return std::nullopt;
    const Value shoulder = figure.pclothes["shoulder"];
    // An emptied slot holds 0 and takes level 1 without asking getEquipLv.
    return MergedLook{shoulder == 0 ? 1 : getEquipLv(shoulder).level, is_awakened(figure, "shoulder")};
}

// The whole character as one low-detail mesh.
void compose_merged(Mesh& body, const Figure& figure, bool isComplex) {
    bind_to_terrain(body);
    const std::optional<MergedLook> look = merged_look(body, figure);
    if (!look) {
        setShizhuangMesh(body, *figure.szid, isComplex);
        return;
    }
    const std::string model = model_of(info(body).job);
    // Level 3, awakened, gives a stem ending in "_hb_lv3_jx". The surface maps below are named
    // without "_hb" and "_jx", so both forms of a level share them.
    const std::string stem = concat(model, "_hb_lv", look->level, look->awakened ? "_jx" : "");
    const SharedMesh merged = ResMgr->mesh(concat(folder::heroes, stem, ".skn"));
    merged->name = "lowhbmesh";
    setNormalSpecular(*merged, concat(model, "_lv", look->level), true);
    if (!figure.noliuguang) setLiuguang(*merged, info(body).job, figure.pshengxing["shoulder"].integer_or());
    body.skeleton->particles.play(stem + ".pfx");
    body.add_sub_mesh(merged);
}

void compose_in_full(Mesh& body, const Figure& figure, bool isComplex) {
    const bool dresses_up = !is_luoli(body);
    // A preview enters its branch even if nothing of that suit is worn. Once a suit is chosen, its
    // slots without a suit piece fall back to plain equipment, not to the next suit.
    if ((dresses_up && shows_any_of(figure.poutfits)) || figure.showUIDark.starts_with(outfit_preview)) {
        setOutfitMesh(body, figure, isComplex);
    } else if (dresses_up && (shows_any_of(figure.darksuit) || figure.showUIDark == "darksuit")) {
        setDarksuitMesh(body, figure, isComplex);
    } else if (dresses_up && wears_fashion(figure)) {
        setShizhuangMesh(body, *figure.szid, isComplex);
    } else {
        for_each_part([&](ValueView slot, std::string_view part) {
            Cloth cloth = cloth_of(figure, slot, isComplex);
            cloth.awakened = is_awakened(figure, slot);
            cloth.noliuguang = figure.noliuguang;
            setClothMesh(body, part, cloth);
        });
    }
}

// A player in monster form is looked up among the monsters. A kind that is not listed gets no
// folder.
std::string_view folder_of(std::string_view kind, bool is_monster) {
    if (kind == "player") return is_monster ? folder::monsters : folder::heroes;
    if (kind == "npc") return folder::npcs;
    if (kind == "monster") return folder::monsters;
    return kind == "pet" ? folder::pets : "";
}

void describe(Mesh& body, const Ant& ant, bool is_player, bool is_monster) {
    const Figure& figure = ant.figure;
    body.name = "ant_body";
    MeshInfo& notes = info(body);
    notes.job = figure.isluoli ? "luoli" : figure.job;
    notes.isplayer = is_player;
    notes.ismonster = is_monster;
    if (is_player) notes.liuguang = Value::table();
    if (is_monster && figure.quality) {
        // Both powers scale with lightcaty: a value of 2 gives a maxpower of 8 and a lightpower of
        // 1.
        notes.glow = {.is_boss = ant.is_boss,
                      .quality = *figure.quality,
                      .lightcaty = figure.lightcaty,
                      .maxpower = 4 * figure.lightcaty,
                      .lightpower = 0.5 * figure.lightcaty};
    }
}

}  // namespace

SharedMesh createAntMesh(const Ant& ant, bool isComplex) {
    const Figure& figure = ant.figure;
    // A transformed player counts as a monster here, which also makes is_player false and keeps
    // equipment off the body.
    const bool is_monster = ant.iname == "monster" || figure.beMonsterId || figure.bianshenid;
    const bool is_player = ant.iname == "player" && !is_monster;
    const bool is_pet = ant.iname == "pet";
    const std::string_view folder = folder_of(ant.iname, is_monster);
    const std::string model = concat("model_", figure.modelid);
    const std::string variant = suffix(is_monster ? "monster" : is_pet ? "pet" : "equip", "Mesh", isComplex);

    const SharedMesh body = ResMgr->mesh(is_player ? "" : concat(folder, model, variant, ".skn"));
    describe(*body, ant, is_player, is_monster);
    if (is_pet || (is_monster && figure.bumpMap)) setNormalSpecular(*body, model, !figure.bumpMap);
    // The skeleton is looked up through getSharedSkl, so models can share one. It has to be
    // attached before the layers, whose effects play on it.
    ResMgr->meshSkl(*body, concat(folder, "model_", getSharedSkl(figure.modelid), "_skeleton.skl"));
    info(*body->skeleton).modelid = figure.modelid;
    if (!is_player) return body;

    // The low setting merges only while no world name is set, whereas the "pvp" render level
    // merges on its own.
    const bool low_end = LSETTING.isLowB && LSETTING.currWorldName.empty();
    const bool merged = low_end || (currWorld && currWorld->renderlevel == "pvp");
    (merged ? compose_merged : compose_in_full)(*body, figure, isComplex);
    return body;
}

void setDarksuitMesh(Mesh& body, const Figure& figure, bool isComplex) {
    const bool preview = !figure.showUIDark.empty();
    if (!preview && !figure.darksuit) return;
    for_each_part([&](ValueView slot, std::string_view part) {
        const Value suit = figure.darksuit[slot];
        // A missing threshold counts as 0, so wearing the piece is enough. With a threshold of 3,
        // a level_mh of 2 still shows the plain equipment.
        const double shown_from = cfg_darksuit["equips"][slot]["dressup"].number_or(0);
        if (preview || (suit["iswear"] && suit["level_mh"].number_or(0) >= shown_from)) {
            // A preview takes the UI mesh even when isComplex is set, but its effect file still
            // follows isComplex.
            wear_suit_piece(body, part, darksuit_mesh_level, isComplex && !preview, isComplex);
        } else {
            setClothMesh(body, part, cloth_of(figure, slot, isComplex));
        }
    });
    setLiuguang(body, info(body).job, suit_star);
}

// The previewed level is the text after the first underscore: "outfit_3" gives 3, and that level
// then applies to every part, whatever is worn.
void setOutfitMesh(Mesh& body, const Figure& figure, bool isComplex) {
    if (figure.showUIDark.empty() && !figure.poutfits) return;
    // A preview that names no level shows what is worn.
    const std::optional<double> preview = tonumber(figure.showUIDark.substr(figure.showUIDark.find('_') + 1));
    const bool detailed = isComplex && !preview;
    for_each_part([&](ValueView slot, std::string_view part) {
        const Value level = preview ? Value(*preview) : outfit_mesh_level(figure, slot);
        // No outfit in this slot, or no mesh for its level, so the plain equipment is shown.
        if (!level) return setClothMesh(body, part, cloth_of(figure, slot, isComplex));
        if (const auto piece = wear_suit_piece(body, part, level.integer(), detailed, isComplex)) {
            setNormalSpecular(*piece->mesh, piece->stem, detailed);
            setLiuguang(*piece->mesh, info(body).job, level.integer());
        }
    });
}

SharedMesh setShizhuangMesh(Mesh& body, std::int64_t fashion, bool isComplex) {
    // Tested before the removal below, so a refused fashion leaves the one already worn in place.
    if (is_luoli(body) || !LB["SHIZHUANG"]["info"][fashion]) return nullptr;
    delShizhuangMesh(body);
    const std::string stem = concat(model_of(info(body).job), "_sz_", fashion);
    const SharedMesh mesh = ResMgr->mesh(concat(folder::heroes, stem, suffix("equip", "Mesh", isComplex), ".skn"));
    setNormalSpecular(*mesh, stem, true);
    mesh->name = "shizhuang";
    body.add_sub_mesh(mesh);
    // Ids 1 to 3 play an effect, 4 and above do not. It plays under one fixed name, by which
    // delShizhuangMesh can stop it whichever fashion started it.
    if (fashion <= last_fashion_with_effect && body.skeleton) {
        body.skeleton->particles.play(concat(stem, suffix("equip", "Pfx", isComplex), ".pfx"),
                                      std::string(fashion_effect));
    }
    setLiuguang(*mesh, info(body).job, suit_star);
    return mesh;
}

void delShizhuangMesh(Mesh& body) {
    if (body.skeleton) body.skeleton->particles.stop(fashion_effect);
    body.remove_sub_mesh("shizhuang");
}

void setClothMesh(Mesh& body, std::string_view part, const Cloth& cloth) {
    // Taken off first, so a part that the class lacks ends up removed rather than left over from
    // earlier equipment.
    delClothMesh(body, part);
    const auto [level, item] = getEquipLv(cloth.itemid);
    const std::optional<Piece> piece = getLowMesh(part, is_luoli(body) ? 1 : level, info(body).job, cloth.isComplex);
    if (!piece) return;
    body.add_sub_mesh(piece->mesh);
    setNormalSpecular(*piece->mesh, piece->stem, cloth.isOnlySpecular);

    const std::string variant = suffix("equip", "Pfx", cloth.isComplex);
    // This class has one look: mesh and effect stay at level 1 whatever the item, and the effect
    // plays without asking for iseffect.
    if (is_luoli(body)) {
        setClothPfx(body, concat("model_10004_", part, "_lv1", variant), part);
    } else if (item["param"]["iseffect"] && !cloth.isComplex) {
        const std::string awakened = concat(piece->stem, "_jx", variant);
        // An awakened item whose "_jx" effect file does not exist falls back to the ordinary
        // effect instead of showing none.
        const bool awake = cloth.awakened && can_awaken(item) && ResMgr->exists(awakened + ".pfx");
        setClothPfx(body, awake ? awakened : piece->stem + variant, part);
    }
    if (!cloth.noliuguang) setLiuguang(*piece->mesh, info(body).job, cloth.star, is_weapon(part));
}

// Removal by name works because getLowMesh names each mesh after its part. Putting on a piece also
// passes through here, so the terrain is bound before the new effect plays.
void delClothMesh(Mesh& body, std::string_view part) {
    body.remove_sub_mesh(part);
    bind_to_terrain(body);
    delClothPfx(body, part);
}

void setClothPfx(Mesh& body, std::string_view stem, std::string_view part) {
    // delClothPfx builds the same "equippfx_" name, so the two must change together.
    if (body.skeleton) body.skeleton->particles.play(concat(stem, ".pfx"), concat("equippfx_", part));
}

void delClothPfx(Mesh& body, std::string_view part) {
    if (body.skeleton) body.skeleton->particles.stop(concat("equippfx_", part));
}

void updatesubmeshres(Mesh& body, std::string_view sub_mesh, std::string resname) {
    if (const SharedMesh sub = body.sub_mesh(sub_mesh)) info(*sub).resname = std::move(resname);
}

std::optional<Piece> getLowMesh(std::string_view part, int level, std::string_view job, bool isComplex) {
    // Only "thunder" has a mesh for this part.
    if (part == "wuqil" && job != "thunder") return std::nullopt;
    const std::string stem = concat(model_of(job), "_", part, "_lv", level);
    // Weapons load from ".msh" files, other parts from ".skn". The returned stem carries neither
    // the variant nor the extension, so that callers can derive effect and surface names from it.
    const SharedMesh mesh = ResMgr->mesh(
        concat(folder::heroes, stem, suffix("equip", "Mesh", isComplex), is_weapon(part) ? ".msh" : ".skn"));
    mesh->name = part;
    return Piece{mesh, stem};
}

}  // namespace sablecrest
