/*
 * Builds a model for a panel to show and places it in the panel's scene. A type picks a builder
 * from a table, and most builders look the id up in the configuration of their kind before they
 * ask for a mesh. A null mesh stands for failure all the way: a builder may return it, and the
 * placing function takes it and adds nothing. The scene prop differs, as it ignores its id and
 * keeps itself moving by a timer and an animation callback.
 */
#include "code/world/ui_mesh.h"

#include "code/common/meshes.h"
#include "code/common/previews.h"
#include "code/common/surface_effects.h"
#include "code/config/mount/cfg_horse.h"
#include "code/config/names.h"
#include "code/config/transform/cfg_bianshen.h"
#include "code/core/format.h"
#include "code/services/player_state.h"
#include "code/services/preview_builders.h"
#include "code/services/res_mgr.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

using engine::SharedMesh;

// An item without a category yields no model, and a missing quality counts as 1.
SharedMesh equipment(ValueView id, ValueView /*parameters*/) {
    const Value itemid = cfg_zb[id]["itemid"];
    const Value item = cfg_item[itemid];
    if (!item["itemcaty"]) return nullptr;
    return getEquipMesh(EquipPiece{.job = tostring(sjob()),
                                   .part = tostring(item["itemcaty"]),
                                   .quality = static_cast<int>(item["quality"].integer_or(1)),
                                   .starLevel = 30,
                                   .itemid = itemid.integer()});
}

SharedMesh wing(ValueView id, ValueView /*parameters*/) {
    return wing_preview(cfg_nuyi_bx[id], std::nullopt);
}

SharedMesh pet(ValueView id, ValueView parameters) {
    const Value model = cfg_pet["info"][id]["model"];
    return model ? previews->GetPetMeshForUI(model.integer(), parameters["star"].integer_or(6)) : nullptr;
}

SharedMesh mount(ValueView id, ValueView /*parameters*/) {
    if (!cfg_horse["info"][id]) return nullptr;
    return previews->GetHorseMesh(id.integer(), {.for_ui = true, .quality = 4, .variant = 1});
}

SharedMesh flying_wing(ValueView id, ValueView /*parameters*/) {
    return flywing_preview(cfg_flywing["info"][id]);
}

SharedMesh transformation(ValueView id, ValueView /*parameters*/) {
    const Value model = cfg_bianshen["wanlings"][id]["modelid"];
    return model ? previews->GetMonsterMeshForUI(model.integer(), true) : nullptr;
}

// The prop idles, and stirs once after a random number of seconds. Its timer ends with the mesh.
void idle_then_stir(engine::Mesh& prop, int least_seconds, int most_seconds) {
    prop.skeleton->animation("std")->play();
    // The wait is in milliseconds: a draw of 2 gives 2000.
    const double wait = 1000.0 * engine::platform().random.between(least_seconds, most_seconds);
    info(prop).idle->start("stir", wait, [&prop] {
        info(prop).idle->stop("stir");
        prop.skeleton->stop_animations();
        prop.skeleton->animation("std1")->play();
    });
}

SharedMesh scene_prop(ValueView /*id*/, ValueView /*parameters*/) {
    const std::string stem = concat(folder::objects, "model_70001");
    const SharedMesh prop = ResMgr->mesh(stem + ".skn");
    prop->particles.play(concat(folder::effects, "model_70001.pfx"));
    setNormalSpecular(*prop, "model_70001");
    const engine::SharedSkeleton skeleton = ResMgr->meshSkl(*prop, stem + "_skeleton.skl");
    skeleton->add_animation(stem + "_std.san", "std")->loop = true;
    // Held weakly, because the callback sits in the prop's own skeleton: a shared pointer would
    // make the prop keep itself alive. When the stir ends, the cycle begins anew with a wait of 10
    // to 20 seconds, against 2 to 10 the first time.
    skeleton->add_animation(stem + "_std1.san", "std1")->on_end = [held = std::weak_ptr(prop)] {
        if (const SharedMesh alive = held.lock()) idle_then_stir(*alive, 10, 20);
    };
    // Must be set before idle_then_stir(), which starts it without a check.
    info(*prop).idle = std::make_shared<engine::Timer>(engine::platform().timers);
    idle_then_stir(*prop, 2, 10);
    return prop;
}

struct Builder {
    std::string_view type;
    SharedMesh (*build)(ValueView id, ValueView parameters);
};

constexpr Builder builders[] = {{"1", equipment},   {"2", wing},           {"3", pet},       {"4", mount},
                                {"5", flying_wing}, {"6", transformation}, {"7", scene_prop}};

}  // namespace

SharedMesh createUiMesh(ValueView type, ValueView id, ValueView parameters) {
    // Compared as text, so that the number 3 and the string "3" pick the same builder.
    const std::string wanted = type ? tostring(type) : "7";
    for (const Builder& builder : builders) {
        if (builder.type != wanted) continue;
        const SharedMesh mesh = builder.build(id, parameters);
        // Only a known type gets this message; an unknown one leaves the loop and returns null
        // silently.
        if (!mesh) engine::platform().console.print(concat("type ", wanted, ", no model: ", id));
        return mesh;
    }
    return nullptr;
}

engine::SharedNode addUiSceneNode(SharedMesh mesh, engine::Scene* scene, std::string_view marker,
                                  std::optional<double> scale) {
    // A null scene gives a null place, so the test below covers both it and a missing marker.
    const engine::SharedMatrix place = scene ? scene->marker(marker) : nullptr;
    if (!mesh || !place) return nullptr;
    if (scale) place->apply_before(engine::scaling(*scale));
    return scene->add(std::move(mesh), place);
}

}  // namespace sablecrest
