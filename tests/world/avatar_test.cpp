/*
 * Checks how a figure's equipment and model number turn into mesh, effect and animation files, and
 * how previews and scene props are built. The first four tests describe a Figure, build a
 * short-lived Ant around it and compare the loaded file names as text. The two lookup tests skip
 * the mesh and hand a bare skeleton with notes to the animation functions. Settings, config
 * tables, the resource manager and the console are shared globals, so a test sets them before the
 * call that reads them.
 */
#include "code/world/avatar.h"

#include "code/config/names.h"
#include "code/core/string_ext.h"
#include "code/services/render_settings.h"
#include "code/services/res_mgr.h"
#include "code/world/anima.h"
#include "code/world/ui_mesh.h"
#include "tests/support/world_test.h"

namespace sablecrest {
namespace {

using engine::SharedMesh;

class AvatarTest : public WorldTest {
protected:
    // The Ant is gone on return, so the shared mesh has to stay usable without it. With isComplex
    // the expected files are the ones whose names end in -jj.
    static SharedMesh body_of(const Figure& figure, bool isComplex = false, std::string kind = "player") {
        Ant ant(kind);
        ant.figure = figure;
        return createAntMesh(ant, isComplex);
    }

    // The pieces' file names without the folder and the model's number.
    static std::string look_of(const Figure& figure) {
        std::string look;
        for (const std::string& path : pieces_of(*body_of(figure))) {
            // std::size of a literal counts its closing zero: 22 characters give 23, which also
            // skips the underscore after the number. "res/zhujue/model_10001_wuqir_lv6.skn" thus
            // becomes "wuqir_lv6". A path needs this folder and a five-digit number for the cut to
            // fit.
            const std::size_t start = std::size("res/zhujue/model_10001");
            look += path.substr(start, path.rfind('.') - start) + ' ';
        }
        return look;
    }

    // Gives the animation lookups a skeleton with nothing but notes, so no mesh has to be loaded
    // for them.
    static engine::Skeleton skeleton_of(SkeletonInfo notes) {
        engine::Skeleton skeleton;
        info(skeleton) = std::move(notes);
        return skeleton;
    }

    // In the unmerged looks below, weapon 11511 shows as level 6, head 0 as level 0 and shoulder
    // 115323 as level 2.
    const Value clothes = parse("{weapon = 11511, head = 0, shoulder = 115323}");
    const Value outfit = parse("{shoulder = {iswear = true, level = 4}}");
    const Value dark = parse("{head = {iswear = true, level_mh = 10}, shoulder = {iswear = true, level_mh = 19}}");
    // A slot without a visible piece: wearing only this does not keep the suit szid 4 from
    // showing.
    const Value ring = parse("{ring = {iswear = true, level = 2, level_mh = 9}}");
};

// Comparing the whole text checks the pieces' levels, number and order at once.
TEST_F(AvatarTest, APlayerShowsOneLayer) {
    const std::string rest = "yifu_lv1 kuzi_lv1 xiezi_lv1 ";
    // With isluoli, clothes, outfit, dark suit and szid 1 together still give level 1 throughout.
    // Outfit plus dark suit gives shoulder 9 but leaves the head at 1, although the dark suit has
    // a head. Without the outfit, the dark head shows as 7 over the clothes' head 0, while weapon
    // and shoulder keep 6 and 2. The unknown szid 999 falls back to the level 1 pieces.
    const std::pair<Figure, std::string> cases[] = {
        {{.job = "flame", .pclothes = clothes}, "wuqir_lv6 toukui_lv0 hujian_lv2 " + rest},
        {{.job = "thunder", .pclothes = clothes}, "wuqir_lv6 wuqil_lv6 toukui_lv0 hujian_lv2 " + rest},
        {{.isluoli = true, .pclothes = clothes, .poutfits = outfit, .darksuit = dark, .szid = 1},
         "wuqir_lv1 toukui_lv1 hujian_lv1 " + rest},
        {{.job = "flame", .poutfits = outfit, .darksuit = dark}, "wuqir_lv1 toukui_lv1 hujian_lv9 " + rest},
        {{.job = "flame", .pclothes = clothes, .darksuit = dark, .szid = 1}, "wuqir_lv6 toukui_lv7 hujian_lv2 " + rest},
        {{.job = "flame", .poutfits = ring, .darksuit = ring, .szid = 4}, "sz_4 "},
        {{.job = "flame", .szid = 999}, "wuqir_lv1 toukui_lv1 hujian_lv1 " + rest},
        {{.job = "flame", .showUIDark = "darksuit"}, "wuqir_lv7 toukui_lv7 hujian_lv7 yifu_lv7 kuzi_lv7 xiezi_lv7 "},
        {{.job = "flame", .showUIDark = "outfit_8"}, "wuqir_lv8 toukui_lv8 hujian_lv8 yifu_lv8 kuzi_lv8 xiezi_lv8 "},
    };
    for (const auto& [figure, look] : cases) EXPECT_EQ(look_of(figure), look);
}

TEST_F(AvatarTest, TheMergedBodyTakesTheShouldersLevel) {
    // Has to be set before the loop, because look_of builds a new body on each call. The body is
    // then one piece, hb or sz.
    LSETTING.isLowB = true;
    // The suit szid 1 wins over clothes but loses to an outfit or dark suit. Outfit and dark suit
    // together give 9, the shoulder's level in the test above. A shoulder of 0 gives level 1 here,
    // whereas a head of 0 gave a level 0 piece there.
    const std::pair<Figure, std::string> cases[] = {
        {{.isluoli = true, .poutfits = outfit}, "hb_lv1 "},
        {{.job = "flame", .poutfits = outfit, .darksuit = dark, .szid = 1}, "hb_lv9 "},
        {{.job = "flame", .darksuit = dark, .szid = 1}, "hb_lv7 "},
        {{.job = "flame", .pclothes = clothes, .szid = 1}, "sz_1 "},
        {{.job = "flame", .pclothes = parse("{shoulder = 11511}"), .equipawaken = set_of({5101})}, "hb_lv6_jx "},
        {{.job = "flame", .pclothes = parse("{shoulder = 0}")}, "hb_lv1 "},
    };
    for (const auto& [figure, look] : cases) EXPECT_EQ(look_of(figure), look);
}

TEST_F(AvatarTest, PieceEffects) {
    const Value plain_shoulder = with(clothes, {{"shoulder", 115223}});
    const Figure hero{.job = "flame", .pclothes = plain_shoulder, .equipawaken = set_of({5101})};
    EXPECT_EQ(effects_of(body_of(hero, true)->skeleton->particles), Log{});
    // The weapon is awakened, but as long as no _jx effect file exists the plain effect is taken.
    EXPECT_EQ(effects_of(body_of(hero)->skeleton->particles), Log{"model_10001_wuqir_lv6.pfx"});
    // An empty file is enough, since its presence decides the choice. The body must be built again
    // afterwards, because effects are picked while it is built.
    platform.files.overlay("res/pfx/model_10001_wuqir_lv6_jx.pfx", "");
    const SharedMesh body = body_of(hero);
    EXPECT_EQ(body->skeleton->particles.find("equippfx_wuqir")->path, "model_10001_wuqir_lv6_jx.pfx");
    EXPECT_EQ(body->sub_mesh("wuqir")->environment_map.image, "liuguang_flame_weapon.tga");
    delClothMesh(*body, "wuqir");
    // The suit's effect must be the only one left, so the removed weapon may not leave its own
    // behind.
    setShizhuangMesh(*body, 3, false);
    EXPECT_EQ(effects_of(body->skeleton->particles), Log{"model_10001_sz_3.pfx"});
    // Suit 4 brings no effect, so an empty log proves that changing suits drops the effect of suit
    // 3.
    setShizhuangMesh(*body, 4, false);
    EXPECT_EQ(effects_of(body->skeleton->particles), Log{});
    EXPECT_EQ(body_of({.isluoli = true}, true)->skeleton->particles.find("equippfx_yifu")->path,
              "model_10004_yifu_lv1-jj.pfx");
}

TEST_F(AvatarTest, OtherKindsLoadOneBodyFromTheirFolder) {
    // Model 7 borrows the skeleton of model 3, which is why the form below loads
    // model_3_skeleton.skl.
    cfg_model.publish(parse("{[7] = {sharedskl = 3}}"));
    EXPECT_EQ(body_of({.modelid = 7}, true, "npc")->path, "res/npc/model_7-jj.skn");
    EXPECT_EQ(body_of({.modelid = 7}, false, "pet")->specular_map, "model_7_specular.bmp");
    // A kind without a folder of its own gets the bare file name.
    EXPECT_EQ(body_of({.modelid = 7}, false, "tower")->path, "model_7.skn");
    // With bianshenid set, even a player loads one whole body by modelid, so there are no
    // sub-meshes to dress.
    const SharedMesh form = body_of({.modelid = 7, .bianshenid = 1, .quality = 2, .lightcaty = 3});
    EXPECT_EQ(form->skeleton->path, "res/guaiwu/model_3_skeleton.skl");
    EXPECT_EQ(info(*form).glow->maxpower, 12);
    EXPECT_TRUE(form->sub_meshes().empty());
}

TEST_F(AvatarTest, TheTwoLookupsHaveTheirOwnFolders) {
    // A bare number fills modelid. The cases sit on the range edges, where the lookups differ:
    // 10000, 20000, 200000 and 300000 have a folder in the usual lookup but none in the raw one,
    // while 200001 has it in both. The isjijia flag changes only the usual folder for 5 and 20001,
    // and a dir of its own wins in both lookups.
    const struct {
        SkeletonInfo notes;
        std::string usual, raw;
    } cases[] = {
        {{9999}, "res/guaiwu/", "res/guaiwu/"},
        {{10000}, "res/zhujue/", ""},
        {{20000}, "res/npc/", ""},
        {{29999}, "res/npc/", "res/npc/"},
        {{30000}, "", ""},
        {{200000}, "res/chongwu/", ""},
        {{200001}, "res/chongwu/", "res/chongwu/"},
        {{300000}, "res/zuoqi/", ""},
        {{350000}, "", ""},
        {{360000}, "res/guaiwu/", ""},
        {{.modelid = 5, .isjijia = true}, "res/guaiwu/", "res/zhujue/"},
        {{.modelid = 20001, .isjijia = true}, "res/zhujue/", "res/npc/"},
        {{.modelid = 5, .dir = "own/"}, "own/", "own/"},
    };
    for (const auto& [notes, usual, raw] : cases) {
        engine::Skeleton skeleton = skeleton_of(notes);
        EXPECT_EQ(tryGetAnima(skeleton, "atk")->path, concat(usual, "model_", notes.modelid, "_atk.san"));
        const auto animation = tryGetAnima_r(skeleton, "atk", {"a", "b"}, true);
        // The raw lookup leaves out the model number, and the tags carry no folder.
        EXPECT_EQ(animation->path, raw + "atk.san|a.tag|b.tag") << *notes.modelid;
        // The raw lookup stores its result under the name with the tags joined on by bars, so it
        // does not collide with the "atk" stored just before.
        EXPECT_EQ(skeleton.animation("atka|b"), animation);
        // getModelCaty sees only the number, so it cannot know about the flag or an own folder.
        if (notes.isjijia || !notes.dir.empty()) continue;
        const std::string_view caty = getModelCaty(*notes.modelid);
        EXPECT_EQ(caty.empty() ? "" : concat("res/", caty, "/"), usual) << "the category names the folder";
    }
}

TEST_F(AvatarTest, AnAnimationIsLoadedOnceAndPlaysWithItsCompanion) {
    const SharedMesh motor = ResMgr->mesh();
    ResMgr->meshSkl(*motor, "motor.skl");
    engine::Skeleton hero = skeleton_of({.modelid = 10001, .luolimotor = motor});
    const auto run = tryGetAnima(hero, "run", {"_a"}, true);
    EXPECT_EQ(run->path, "res/zhujue/model_10001_run_f.san|model_10001_run_f_a.tag");
    const auto companion = info(*run).motor;
    EXPECT_EQ(companion->path, "wuqir_run.san");
    EXPECT_TRUE(run->loop && companion->loop && !tryGetAnima(hero, "atk")->loop);
    world.useflyskill = true;
    // The stored animation comes back although tags and loop are left out and useflyskill has
    // changed, so this lookup goes by the name alone.
    EXPECT_EQ(tryGetAnima(hero, "run"), run);
    // A null entry in the list must be skipped, and the companion starts with its animation.
    playAnima({nullptr, run});
    EXPECT_TRUE(companion->is_playing());
    stopAnima({run});
    EXPECT_FALSE(companion->is_playing());

    std::string printed;
    platform.console.write = [&](std::string_view text) { printed += text; };
    info(*run).debug = true;
    playAnima({run});
    stopAnima({run});
    Log headings;
    int calls = 0;
    // Stack frames start with a tab and headings do not. The text ends in a newline, so the split
    // yields a last empty piece, which is the third heading expected below.
    for (const std::string& line : string::split(printed, "\n")) {
        if (line.starts_with('\t')) {
            ++calls;
        } else {
            headings.push_back(line);
        }
    }
    EXPECT_EQ(headings,
              (Log{"__playAnima__________\tstack traceback:", "__stopAnima__________\tstack traceback:", ""}));
    // The frames of both traces are counted together, and only a lower bound is checked because
    // the exact depth may vary.
    EXPECT_GT(calls, 4) << printed;

    struct NoAnimations : Resources {
        engine::SharedAnimation sklAnima(engine::Skeleton&, std::string) override { return nullptr; }
    };
    // From here loading fails, so the calls below need a name not stored yet: "run" would still be
    // found on the skeleton. The usual lookup throws with the full path, the raw one returns null.
    provide<NoAnimations>(ResMgr);
    EXPECT_EQ(error_of([&] { tryGetAnima(hero, "die"); }), "die|CreateFail:file res/zhujue/model_10001_die_f.san");
    EXPECT_FALSE(tryGetAnima_r(hero, "die", {}, false));
}

TEST_F(AvatarTest, PreviewsByType) {
    std::string printed;
    platform.console.write = [&](std::string_view text) { printed += text; };
    EXPECT_EQ(createUiMesh(1, 3203)->path, "res/zhujue/model_10001_shoulder_lv2.skn");
    for (const auto& [type, id] : {std::pair{2, 10100}, {3, 100001}, {4, 400001}, {5, 91001}, {6, 1}}) {
        // The type is accepted as text here and as a number in the next call.
        EXPECT_TRUE(createUiMesh(tostring(type), id)) << type;
        EXPECT_FALSE(createUiMesh(type, -5));
        // Taking the text out empties it for the next round, and also proves that the successful
        // call printed nothing.
        EXPECT_EQ(std::exchange(printed, ""), concat("type ", type, ", no model: -5\n"));
    }
    EXPECT_FALSE(createUiMesh(8));
}

TEST_F(AvatarTest, TheScenePropStirsAsLongAsItExists) {
    engine::Scene panel;
    panel.markers["spot"] = engine::translation({1, 0, 0});
    EXPECT_FALSE(addUiSceneNode(createUiMesh(), &panel, "nowhere"));
    engine::SharedNode node = addUiSceneNode(createUiMesh(), &panel, "spot", 3);
    EXPECT_EQ(node->transform->local, engine::translation({1, 0, 0}) * engine::scaling(3));
    const auto stir = node->mesh->skeleton->animation("std1");
    // The pause before each stir is at least 2000 ms and ends by 10000 ms in the first round and
    // 20000 ms in the second. Subtracting 1999 fills each round up to that limit.
    for (const double longest_wait : {10000, 20000}) {
        advance(1999);
        EXPECT_FALSE(stir->is_playing());
        advance(longest_wait - 1999);
        EXPECT_TRUE(stir->is_playing());
        // Lets the animation run out, since the next round begins by expecting it to be still.
        panel.update(1000);
    }
    // Clears the test's own pointer in the same statement, so this reference cannot keep the node
    // alive. No timer may then be left running.
    std::exchange(node, nullptr)->remove();
    panel.update(1);
    EXPECT_EQ(platform.timers.running(), 0u);
}

}  // namespace
}  // namespace sablecrest
