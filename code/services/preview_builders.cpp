/*
 * Builds preview models as placeholder meshes, each named by a folder, a prefix and an id. The
 * builders differ in their path, and only `Fwing` alters the mesh afterwards.
 */
#include "code/services/preview_builders.h"

#include "code/core/format.h"
#include "code/services/res_mgr.h"

namespace sablecrest {
namespace {

using engine::SharedMesh;

// The stem "zuoqi/horse_" with number 12 gives "res/zuoqi/horse_12.skn".
SharedMesh placeholder(std::string_view stem, std::int64_t number) {
    return ResMgr->mesh(concat("res/", stem, number, ".skn"));
}

}  // namespace

// Only the model counts here; the star and the timing of the change are not read.
SharedMesh PreviewBuilders::Wing(const WingLook& look) {
    return placeholder("zhujue/wing_", look.model);
}

// Scale and particles can be set directly because `ResMgr` gives a separate mesh for every call.
// Model 3 with the suffix "_a" plays "model_3_a.pfx".
SharedMesh PreviewBuilders::Fwing(std::int64_t model, std::string_view pfx_suffix, double scale) {
    const SharedMesh mesh = placeholder("zhujue/model_", model);
    mesh->transform.local = engine::scaling(scale);
    mesh->particles.play(concat("model_", model, pfx_suffix, ".pfx"));
    return mesh;
}

SharedMesh PreviewBuilders::GetPetMeshForUI(std::int64_t model, int /*star*/) {
    return placeholder("chongwu/model_", model);
}

SharedMesh PreviewBuilders::GetHorseMesh(std::int64_t id, const HorseLook& /*look*/) {
    return placeholder("zuoqi/horse_", id);
}

SharedMesh PreviewBuilders::GetMonsterMeshForUI(std::int64_t model, bool /*with_effects*/) {
    return placeholder("guaiwu/model_", model);
}

SharedMesh PreviewBuilders::GetBianshenMeshForUI(std::int64_t id, int /*star*/) {
    return placeholder("guaiwu/bianshen_", id);
}

SharedMesh PreviewBuilders::GetTishenMeshForUI(std::int64_t id) {
    return placeholder("guaiwu/tishen_", id);
}

}  // namespace sablecrest
