/*
 * Builds the model for a kind and an id and puts it at a marker of a small scene. Both scene
 * functions go through `build`, which picks the builder for the kind and gives null for a kind it
 * does not know. `get_scenenode` sizes pets and lifts wings by rules kept here, while
 * `get_ui_meshnode` takes size, turn and shift from its configuration. Either way the marker's
 * matrix is changed before the mesh is added at it.
 */
#include "code/common/previews.h"

#include "code/common/surface_effects.h"
#include "code/config/item/pet_names.h"
#include "code/config/mount/cfg_horse.h"
#include "code/config/names.h"
#include "code/config/transform/cfg_bianshen.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/services/preview_builders.h"
#include "code/services/res_mgr.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

using engine::Mat4;
using engine::SharedMesh;

constexpr int top_star = 6;

std::string lightbar_stem(ValueView id) {
    return concat("model_", cfg_lightbar["info"][id]["model"]);
}

SharedMesh lightbar_preview(ValueView id) {
    if (!cfg_lightbar["info"][id]) return nullptr;
    const SharedMesh mesh = ResMgr->mesh(concat(folder::objects, lightbar_stem(id), ".msh"));
    // With the specular map alone no normal map is looked for, so the result is always true and
    // can be ignored.
    setNormalSpecular(*mesh, lightbar_stem(id), true);
    return mesh;
}

SharedMesh build(std::string_view caty, ValueView id) {
    if (caty == "pet") {
        const Value model = cfg_pet["info"][id]["model"];
        return model ? previews->GetPetMeshForUI(model.integer(), top_star) : nullptr;
    }
    if (caty == "wing") return wing_preview(cfg_nuyi_bx[id], top_star);
    if (caty == "flywing") return flywing_preview(cfg_flywing["info"][id], top_star);
    if (caty == "lightbar") return lightbar_preview(id);
    if (caty == "horse" && cfg_horse["info"][id]) return previews->GetHorseMesh(id.integer_or(), {.for_ui = true});
    if (caty == "donkey") return previews->GetHorseMesh(id.integer_or(), {.for_ui = true, .variant = 1});
    if (caty == "bianshen" && cfg_bianshen["wanlings"][id]) return previews->GetBianshenMeshForUI(id.integer_or(), 5);
    if (caty == "tishen") return previews->GetTishenMeshForUI(id.integer_or());
    return nullptr;
}

// The marker's turn and place with another size.
Mat4 resized(const engine::Matrix3D& marker, double scale, double lift = 0) {
    // The marker's old scale is left out, so the new size replaces it instead of multiplying it.
    return engine::translation(marker.translation() + engine::Vec3(0, 0, lift)) * Mat4(marker.rotation()) *
           engine::scaling(scale);
}

engine::Vec3 vector_of(ValueView three) {
    // These lists count from 1. A missing number is 0, so an absent list gives the zero vector.
    return {three[1].number_or(0), three[2].number_or(0), three[3].number_or(0)};
}

// An absent field means scale 1, no turn or no shift, so a configuration without them leaves the
// marker as it was.
void adjust(engine::Matrix3D& transform, ValueView config) {
    const engine::Vec3 angles = vector_of(config["rotation"]);
    transform.apply_before(engine::scaling(config["scale"].number_or(1)));
    transform.apply_before(engine::rotation_x(angles.x) * engine::rotation_y(angles.y) * engine::rotation_z(angles.z));
    transform.apply_before(engine::translation(vector_of(config["translation"])));
}

}  // namespace

SharedMesh wing_preview(ValueView wing, std::optional<int> star) {
    if (!wing["model"]) return nullptr;
    const auto model = wing["model"].integer();
    const SharedMesh mesh = previews->Wing({.model = model, .star = star, .change_rate = 0.1, .change_interval = 5000});
    const bool sideways = (model >= 1 && model <= 3) || model == 6 || model == 8 || model == 9;
    if (mesh && sideways) mesh->transform.apply_before(engine::rotation_z(1));
    return mesh;
}

SharedMesh flywing_preview(ValueView flywing, std::optional<int> star) {
    if (!flywing["model"]) return nullptr;
    // Without a star each list is read at its own last entry: six scales give the sixth.
    const auto at_star = [&](Literal key) { return flywing[key][star.value_or(flywing[key].length())]; };
    return previews->Fwing(flywing["model"].integer(), tostring(at_star("pfxs")), at_star("scale").number_or(1));
}

Preview get_scenenode(std::string_view caty, std::array<std::string_view, 2> markers, ValueView id,
                      engine::Scene& scene, engine::SharedNode previous) {
    const bool replaces = caty == "pet" || caty == "wing" || caty == "horse" || caty == "donkey";
    // Light bars and `tishen` stop here although `build` knows them: the caller gets its old node
    // back, with no mesh.
    if (!replaces && caty != "flywing" && caty != "bianshen") return {.node = std::move(previous)};
    // The old node goes before the new mesh is built, so a failed build leaves nothing in its
    // place.
    if (replaces && previous) previous->remove();

    const Value pet = caty == "pet" ? cfg_pet["info"][id] : Value();
    const SharedMesh mesh = build(caty, id);
    const engine::SharedMatrix place = scene.marker(pet && !pet["isfly"] ? markers[1] : markers[0]);
    if (!mesh || !place) return {};
    if (pet) {
        // With a `uiScale` of 1.1 at the top star and an enlargement of 0.2, the pet stands at 1.1
        // + 0.4 + 0.2 = 1.7.
        const double scale = pet["uiScale"][top_star].number() + 0.4 + preview_enlargement(id);
        place->local = resized(*place, scale);
    }
    if (caty == "wing") place->local = resized(*place, 1, 4);
    return {scene.add(mesh, place), mesh};
}

Preview get_ui_meshnode(ValueView config, engine::Scene* scene, const engine::SharedNode& previous,
                        std::string_view marker) {
    const engine::SharedMatrix place = scene ? scene->marker(marker) : nullptr;
    if (!config || !place) {
        engine::platform().console.print(concat("_G.get_ui_meshnode>>>>>>> uimeshcfg, scene, marker\t", config, "\t",
                                                when(scene, "scene"), "\t", when(place != nullptr, marker)));
        return {};
    }
    // A missing configuration, scene or marker has returned by now and left the old node standing;
    // a model that cannot be built still removes it.
    if (previous) previous->remove();
    const SharedMesh mesh = build(config["caty"].text_or(), config["id"]);
    if (!mesh) return {};
    adjust(*place, config);
    if (config["caty"] == "lightbar") {
        // A light bar of model 4 also plays "model_4_3.pfx", which takes the configured scale on
        // its own transform.
        const std::string effect = lightbar_stem(config["id"]) + "_3";
        scene->particles.play(effect + ".pfx", effect, scene->marker(marker))
            .transform->apply_before(engine::scaling(config["scale"].number_or(1)));
    }
    return {scene->add(mesh, place), mesh};
}

}  // namespace sablecrest
