/*
 * Exercises equipment meshes, model effects, panel previews and render levels through the helpers
 * that build or set them. Requests enter as parsed tables or small structs, and the tests read
 * back the paths, transforms, animations and renderer switches that result. Several tests run as
 * one sequence on state such as world.iname, LSETTING or the panel's nodes, so their steps can't
 * be reordered freely.
 */
#include "tests/support/models.h"

#include "code/common/meshes.h"
#include "code/common/previews.h"
#include "code/common/render_level.h"
#include "code/common/surface_effects.h"
#include "code/config/names.h"
#include "code/services/render_settings.h"
#include "code/services/res_mgr.h"
#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

using engine::SharedMesh;
using engine::Vec3;

class ModelsTest : public ClientTest {
protected:
    static constexpr int plain_item = 115221;   // of model level 1
    static constexpr int effect_item = 115421;  // of model level 5

    ModelsTest() {
        // The air marker's scale reveals a helper that copies the whole matrix: a flier placed
        // here is expected at 2.4, with no trace of the 9.
        panel.markers = {{"air", engine::translation({1, 2, 3}) * engine::rotation_z(1) * engine::scaling(9)},
                         {"floor", engine::translation({5, 0, 0})}};
    }

    static SharedMesh piece(std::string job, std::string part, int itemid) {
        return getEquipMesh(EquipPiece{.job = job, .part = part, .itemid = itemid});
    }

    engine::Scene panel;
};

TEST_F(ModelsTest, ShowcasePiecesFollowClassSlotAndLevel) {
    // Job and part may come by position or by name, and a third position gives the level itself.
    // Item 115421 is level 5 for frozen but level 1 for luoli. A darksuit is level 7 unless outfit
    // names another. With trans, useid = 1 selects the pifu mesh, but adding endt = 5 or asking
    // for useid 77 falls back to the item's own mesh.
    const struct {
        const char* arguments;
        const char* stem;
        std::size_t sub_meshes;
    } cases[] = {
        {"{'flame', 'weapon', itemid = 115321}", "10001_weapon_lv2.skn", 1},
        {"{job = 'luoli', part = 'weapon', itemid = 115421}", "10004_weapon_lv1.skn", 1},
        {"{'thunder', 'shoulder', itemid = 115321}", "10002_shoulder_lv2.skn", 3},
        {"{'flame', 'shoulder', itemid = 115321}", "10001_shoulder_lv2.skn", 1},
        {"{'frozen', 'shoulder', itemid = 115421}", "10003_shoulder_lv5.skn", 3},
        {"{'luoli', 'shoulder', itemid = 115421}", "10004_shoulder_lv1.skn", 0},
        {"{'thunder', 'shoulder', 3}", "10002_shoulder_lv3.skn", 3},
        {"{'flame', 'coat', darksuit = true}", "10001_coat_lv7.skn", 1},
        {"{'flame', 'ring', darksuit = true, outfit = 9}", "10001_ring_lv9.msh", 0},
        {"{'flame', 'weapon', itemid = 115321, trans = {useid = 1, tids = {9e9}}}", "10001_weapon_pifu_1.skn", 1},
        {"{'flame', 'weapon', itemid = 115321, trans = {useid = 1, endt = 5, tids = {9e9}}}", "10001_weapon_lv2.skn",
         1},
        {"{'flame', 'weapon', itemid = 115321, trans = {useid = 77, endt = 9e9}}", "10001_weapon_lv2.skn", 1},
    };
    for (const auto& [arguments, stem, sub_meshes] : cases) {
        const SharedMesh mesh = getEquipMesh(parse(arguments));
        EXPECT_EQ(mesh->path, concat("res/zhujue/model_", stem)) << arguments;
        EXPECT_EQ(mesh->sub_meshes().size(), sub_meshes) << arguments;
    }
    EXPECT_EQ(info(*piece("flame", "weapon", plain_item)).axis, Vec3(-1, 0, 1));
    EXPECT_EQ(info(*piece("frozen", "weapon", plain_item)).axis, Vec3(0, 0, 1));
    EXPECT_EQ(piece("flame", "coat", plain_item)->sub_meshes()[0]->normal_map, "model_10001_kuzi_lv1_normal.bmp");
    // Texture names have their own words for parts: coat becomes kuzi, weapon becomes wuqi. The
    // coat's map is on its first sub-mesh, the weapon's on the mesh itself.
    platform.files.overlay("res/zhujue/model_10002_wuqi_lv1_normal.bmp", "");
    EXPECT_EQ(piece("thunder", "weapon", plain_item)->specular_map, "model_10002_wuqi_lv1_specular.bmp");
}

TEST_F(ModelsTest, OnlyEffectItemsPlayAnEffectAndTheAwakenedOneNeedsItsFile) {
    EXPECT_EQ(effects_of(piece("flame", "head", plain_item)->particles), Log{});
    const EquipPiece awakened{.job = "flame", .part = "weapon", .itemid = effect_item, .isjx = true};
    // Without its _jx file the awakened weapon falls back to the plain effect. The effect is read
    // from the skeleton here, not from the mesh as for the head.
    EXPECT_EQ(effects_of(getEquipMesh(awakened)->skeleton->particles), Log{"model_10001_weapon_lv5.pfx"});
    platform.files.overlay("res/pfx/model_10001_weapon_lv5_jx.pfx", "");
    EXPECT_EQ(effects_of(getEquipMesh(awakened)->skeleton->particles), Log{"model_10001_weapon_lv5_jx.pfx"});
}

TEST_F(ModelsTest, OneShowcaseLoopRunsAndOutlivesItsMeshSafely) {
    // Both meshes are held, so the first one's loop stops because of the second request and not
    // because the mesh was destroyed.
    const SharedMesh earlier = piece("flame", "weapon", plain_item);
    SharedMesh shown = piece("flame", "weapon", plain_item);
    advance(5000);
    EXPECT_FALSE(earlier->skeleton->animation("open")->is_playing());
    EXPECT_TRUE(shown->skeleton->animation("open")->is_playing());
    EXPECT_FALSE(shown->skeleton->animation("std")->is_playing());
    shown->advance(1000);
    EXPECT_TRUE(shown->skeleton->animation("std")->is_playing());
    // The loop's timer has to end once its mesh is gone, even while the earlier mesh is still
    // held.
    shown.reset();
    advance(5000);
    EXPECT_EQ(platform.timers.running(), 0u);
}

TEST_F(ModelsTest, SurfaceMapsNeedTheirFileAndARenderLevelAboveOne) {
    const SharedMesh mesh = common_get_mesh(parse("{msh = 'rock.msh', scale = 2, pfx = 'dust.pfx'}"));
    EXPECT_TRUE(is_at(engine::scaling_of(mesh->transform.local), Vec3(2)));
    EXPECT_EQ(effects_of(mesh->particles), Log{"dust.pfx"});
    EXPECT_FALSE(setNormalSpecular(*mesh, "rock"));
    EXPECT_EQ(mesh->specular_map, "");
    // The third argument accepts the maps without the file that the call above lacked.
    EXPECT_TRUE(setNormalSpecular(*mesh, "rock", true));
    EXPECT_EQ(mesh->specular_map, "rock_specular.bmp");
    LSETTING.renderLevel = 1;
    // True here doesn't mean that maps are set: level 1 drops them and zeroes the material power.
    EXPECT_TRUE(setNormalSpecular(*mesh, "rock", true));
    EXPECT_EQ(mesh->specular_map, "");
    EXPECT_EQ(mesh->sub_meshes().at(0)->material.power, 0);
}

TEST_F(ModelsTest, FlowingLightFollowsTheStarAndSurvivesPauses) {
    const SharedMesh mesh = common_get_mesh(parse("{skn = 'a.skn', skl = 'a.skl', san = 'a.san'}"));
    EXPECT_TRUE(mesh->skeleton->animation("a.san")->is_playing());
    // Each call applies the light again, so the blender reflects the current star and world: star
    // 6 gives 1, then 0.5 once world.iname is create.
    const auto brightness = [&](int star) {
        setLiuguang(*mesh, "frozen", star, true);
        return mesh->sub_meshes()[0]->blender->from.brightness;
    };
    EXPECT_EQ(brightness(-1), 0);
    EXPECT_EQ(brightness(6), 1);
    world.iname = "create";
    EXPECT_EQ(brightness(6), 0.5);

    // This sub-mesh hides the fixture's function of the same name. It gets its own texture, the
    // one without _weapon, which tells it apart from the mesh's.
    engine::Mesh& piece = *mesh->sub_meshes()[0];
    setLiuguang(piece, "frozen", 6, false);
    pauseClothLiuguang(*mesh);
    // A second pause must not save the already paused state over the first, or resuming would have
    // no light to bring back.
    pauseClothLiuguang(*mesh);
    EXPECT_FALSE(piece.blender);
    EXPECT_EQ(mesh->environment_map.image, "");
    EXPECT_EQ(piece.environment_map.image, "liuguang_frozen.tga");
    resumeClothLiuguang(*mesh);
    EXPECT_TRUE(mesh->sub_meshes()[0]->blender);
    EXPECT_EQ(mesh->environment_map.image, "liuguang_frozen_weapon.tga");
}

TEST_F(ModelsTest, Lookups) {
    EXPECT_EQ(getEquipLv(nothing).level, 1);
    // Zero counts as a level of its own, while a missing or unknown item gives level 1.
    EXPECT_EQ(getEquipLv(0).level, 0);
    EXPECT_EQ(getEquipLv(123456789).level, 1);
    EXPECT_TRUE(holds(getQualityCloth(1),
                      "{weapon = 11111, head = 11112, shoulder = 11113, coat = 11114, trousers = 11115, shoes = 11116,"
                      " ring = 11117, necklace = 11118}"));
    EXPECT_EQ(getJieCloth(2)["necklace"], 11218);
    cfg_model.publish(parse("{[5] = {sharedskl = '7'}, [6] = {sharedskl = ''}}"));
    EXPECT_EQ(getSharedSkl(5) + getSharedSkl(6) + getSharedSkl(8), "768");
    EXPECT_EQ(getModelID(20005), 20005);
}

TEST_F(ModelsTest, PreviewsStandAtTheirMarkers) {
    cfg_pet.publish(
        parse("{info = {[1] = {model = 8, isfly = true, uiScale = {[6] = 2}},"
              " [100039] = {model = 9, uiScale = {[6] = 1}}}}"));
    // Both markers are offered and the model decides: the pet with isfly takes air, the other
    // takes floor. The previous node is handed over for replacement.
    const auto place = [&](std::string_view caty, int id, engine::SharedNode previous = nullptr) {
        return get_scenenode(caty, {"air", "floor"}, id, panel, previous);
    };
    const Preview walker = place("pet", 100039);
    EXPECT_TRUE(is_at(walker.node->transform->translation(), {5, 0, 0}));
    EXPECT_TRUE(is_at(engine::scaling_of(walker.node->transform->local), Vec3(1.9)));
    const Preview flier = place("pet", 1, walker.node);
    EXPECT_TRUE(is_at(engine::scaling_of(flier.node->transform->local), Vec3(2.4)));
    // This call builds nothing and hands the flier back. The walker went when the flier replaced
    // it, so one node remains.
    EXPECT_EQ(place("lightbar", 1, flier.node).node, flier.node);
    EXPECT_EQ(panel.nodes(), std::vector{flier.node});

    const Preview wing = place("wing", 40100);
    // The wing stands 4 above the marker's z of 3, and its mesh has a turn equal to the marker's,
    // without the scale.
    EXPECT_TRUE(is_at(wing.node->transform->translation(), {1, 2, 7}));
    EXPECT_EQ(wing.mesh->transform.local, engine::rotation_z(1));
    EXPECT_EQ(place("wing", 20200).mesh->transform.local, engine::Mat4(1));
    EXPECT_TRUE(place("horse", 400001).node && place("bianshen", 1).node && place("flywing", 91001).node);
    for (const char* kind : {"pet", "wing", "horse", "bianshen", "flywing"}) EXPECT_FALSE(place(kind, -3).node) << kind;

    // A panel shows a flying wing at star 6, even one that has a further star.
    cfg_flywing.publish(
        parse("{info = {[7] = {model = 5, pfxs = {1, 2, 3, 4, 5, 6, 7}, scale = {1, 1, 1, 1, 1, 3, 4}}}}"));
    EXPECT_EQ(place("flywing", 7).mesh->transform.local, engine::scaling(3));
}

TEST_F(ModelsTest, AConfiguredPreviewIsScaledTurnedAndShifted) {
    const Value config = parse(
        "{caty = 'lightbar', id = 1, scale = 2, rotation = {0, 0, 1.5707963267949},"
        " translation = {1, 0, 0}}");
    const Preview staff = get_ui_meshnode(config, &panel, nullptr, "floor");
    // The shift is scaled and turned before the marker is added: (1, 0, 0) becomes (2, 0, 0), then
    // (0, 2, 0) after the quarter turn, and floor adds 5 to x.
    EXPECT_TRUE(is_at(staff.node->transform->translation(), {5, 2, 0}));
    EXPECT_EQ(panel.particles.find("model_80001_3")->transform->local, panel.markers["floor"] * engine::scaling(2));

    std::string printed;
    platform.console.write = [&](std::string_view text) { printed += text; };
    // An unknown marker yields no node and must leave the previous one in the panel, so that a bad
    // name doesn't empty it.
    EXPECT_FALSE(get_ui_meshnode(config, &panel, staff.node, "nowhere").node);
    EXPECT_FALSE(staff.node->is_removed());
    EXPECT_TRUE(printed.starts_with("_G.get_ui_meshnode>>>>>>> uimeshcfg, scene, marker"));
}

TEST_F(ModelsTest, RenderLevelsChooseThePresetAndSaveOnlyAChoice) {
    struct StrongDevice : DeviceTier {
        int getRenderQuality() const override { return 3; }
    };
    // The level takes effect in memory at once, but no_save keeps it out of the store and leaves
    // issetlevel unset.
    setRenderLevel(3, {.change = true, .no_save = true});
    EXPECT_TRUE(renderer.switches.outline_disabled);
    EXPECT_EQ(LSETTING.renderLevel, 3);
    EXPECT_FALSE(LSETTING.issetlevel || platform.store.get("renderLevel"));

    // Level 3 isn't one fixed preset: a device of quality 3 keeps its outline, and multisampling
    // comes on once the system is ios.
    provide<StrongDevice>(DeviceType);
    setRenderLevel(3);
    EXPECT_FALSE(renderer.switches.outline_disabled || renderer.multisampling);

    platform.device.os = "ios";
    setRenderLevel(3);
    EXPECT_TRUE(renderer.multisampling);
    setRenderLevel(1, {.change = true});
    EXPECT_FALSE(renderer.multisampling);
    EXPECT_EQ(renderer.particle_budget, 100u);
    EXPECT_EQ(platform.store.get("renderLevel"), "1");
    EXPECT_EQ(getRenderNum("city", 2), 30);
    EXPECT_EQ(getRenderNum("city", std::nullopt), 0);
}

}  // namespace
}  // namespace sablecrest
