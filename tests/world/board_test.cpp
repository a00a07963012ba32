/*
 * Checks the board above an actor's head, with its height, bars, names, titles and badges, and the
 * numbers that float up from the actor. A test calls a setter on the fixture's board and then
 * either reads the clip's fields directly or draws a frame and reads the draw list. The camera is
 * fixed so that screen positions can be compared as plain numbers. Boards also share one layer,
 * whose child count shows whether short-lived boards took their clips with them.
 */
#include "code/config/names.h"
#include "code/config/standin/grades.h"
#include "code/world/atlas.h"
#include "code/world/effect_text.h"
#include "tests/support/world_test.h"

namespace sablecrest {
namespace {

using engine::Rect;

class BoardTest : public WorldTest {
protected:
    // The frame at the end places the board once, before a test reads any position.
    BoardTest() {
        renderer.camera->place({0, -200, 24}, {0, 0, 24});  // the own board's anchor is the screen's middle
        frame();
    }

    // Draws a frame itself, so setters called just before are included and time moves on with each
    // call.
    std::vector<Rect> drawn_targets() {
        frame();
        std::vector<Rect> targets;
        for (const auto& image : renderer.draw_list.images()) targets.push_back(image.target);
        return targets;
    }

    // The atlas keys of the images drawn, and the colour of the last.
    std::string floating() {
        // A step of 1 keeps a new number from fading before it is read.
        frame(1);
        std::string keys;
        const auto images = renderer.draw_list.images();
        for (const auto& image : images) {
            // Works back from the source rectangle to the atlas key. The result is used without a
            // check for the end, so floating suits only frames whose images all come from the
            // atlas.
            keys +=
                std::ranges::find_if(IMGCONFIG, [&](auto entry) { return atlas_rect(entry.key) == image.source; })->key;
        }
        return images.empty() ? keys : format("%s %X", keys, images.back().tint);
    }

    // Returns one entry per slot, such as "club;azh;", with a dash for a hidden slot. The name is
    // the text between "title_", six characters long, and ".png"; for a hidden slot the positions
    // are computed but not used.
    std::string titles(std::string_view worn, ValueView showId = {}) {
        board.setGlory(parse(worn), showId);
        std::string shown;
        for (const char* slot : {"chenghao1", "chenghao2"}) {
            const std::string& html = clip[slot].field("icon").htmlText();
            const std::size_t name = html.find("title_") + 6;
            shown += clip[slot].visible() ? html.substr(name, html.find(".png") - name) + ';' : "-;";
        }
        return shown;
    }

    // Must stay declared before clip, which is initialised from it.
    Board& board = me->board();
    engine::Clip& clip = *board.getswf();
};

TEST_F(BoardTest, HeightsFollowTheModelAndTheWorld) {
    EXPECT_EQ(board.iname, "board_player_2");
    // This actor has no mesh, so its heights come from the world's state instead of a bone.
    Ant bare("npc");
    world.cameraMove = true;
    EXPECT_EQ(Board(bare).hhh, 4);
    EXPECT_EQ(Board(bare).changeH, 12);
    world.iname = "phb";
    world.cameraMove = false;
    EXPECT_EQ(Board(bare).hhh, 8);
    EXPECT_EQ(Board(bare).changeH, 1.2);
    me->scale = 2;
    EXPECT_EQ(Board(*me, {.isT = true}).hhh, 37);

    me->getSkeleton()->bones.clear();
    me->mesh->path = "boneless.skn";
    // With the bone gone the old height of 22 stays, even though the scale is now 2.
    board.refreshHeight();
    EXPECT_EQ(board.hhh, 22);
    EXPECT_EQ(Board(*me, {.noTh = 25}).hhh, 25);
    // A new board has no old height to keep, so without noTh it throws, and the message names the
    // mesh path set above.
    EXPECT_EQ(error_of([&] { Board failing(*me); }), "[C]Board->[F]->[V]getBone(top):is nil boneless.skn");
    // Only the fixture's board is left: the temporary boards removed their clips, including the
    // one whose constructor threw.
    EXPECT_EQ(boardLayer->clip.child_count(), 1u);
}

TEST_F(BoardTest, AMountLiftsItOnceAndATransformationKeepsTheLift) {
    for (const auto& [mount, lift] : {std::pair{400003, 11}, {999, 6}}) {
        me->setHorse(mount, false);
        // Two frames show that the lift is not added again: mount 400003 gives 22 + 11 = 33, not
        // 44.
        frame();
        frame();
        // Riding ends and the transformation begins before the next frame, and the lift has to
        // survive that change. It goes once bianshenid is cleared, so the next round starts from
        // 22 again.
        me->isriding = false;
        me->figure.bianshenid = 1;
        frame();
        EXPECT_EQ(board.hhh, 22 + lift);
        me->figure.bianshenid.reset();
        frame();
        EXPECT_EQ(board.hhh, 22);
    }
}

TEST_F(BoardTest, BarsHangUnderTheAnchor) {
    // Health above 1 is cut to 1, so background and fill are the same rectangle, 105 wide.
    board.set_bloodProgress(1.5);
    EXPECT_EQ(drawn_targets(), (std::vector<Rect>{{515.5, 325, 620.5, 337}, {515.5, 325, 620.5, 337}}));
    EXPECT_EQ(clip.global_position(), engine::Vec2(568, 320));
    board.set_bloodProgress(0);
    EXPECT_TRUE(drawn_targets().empty());

    board.set_bloodProgress(0.5);
    board.set_shieldProgress(1.5);
    board.set_element("flame");
    board.set_clubName(std::nullopt);
    // Half of 105 is 52.5, and the fill is the whole part, 52 wide, ending at 567.5. The shield is
    // not cut at 1: 1.5 gives 157, which reaches 672.5. The element icon has its left edge right
    // of its right edge, so it is drawn mirrored.
    EXPECT_EQ(drawn_targets(), (std::vector<Rect>{{515.5, 335, 620.5, 347},
                                                  {515.5, 335, 567.5, 347},
                                                  {547.5, 320, 515.5, 352},
                                                  {515.5, 347, 620.5, 359},
                                                  {515.5, 347, 672.5, 359}}));
    board.set_element("luoli");
    EXPECT_EQ(drawn_targets().size(), 4u);
    user.set("board_hide", true);
    // The user's board_hide setting wins even when drawing is switched on explicitly.
    board.setDrawing(true);
    EXPECT_TRUE(drawn_targets().empty() && renderer.draw_list.texts().empty());
}

TEST_F(BoardTest, AnActorWithoutABoardCanDrawItsOwnBar) {
    Ant tower("tower");
    tower.pos = {0, 0, -11};
    tower.hpmax = 100;
    tower.modify("hp", 50);
    tower.board().set_showTextName("nobody", {.vipLv = 1, .flagid = 0});
    tower.board().setDrawing(true);
    // Draws at once: the draw list is read below without another frame, and the board itself is
    // paused. The fill is 50 of 100 health, 105 × 0.5 = 52.5 wide and not rounded.
    tower.set_bloodbar(true);
    EXPECT_TRUE(tower.board().pause);
    EXPECT_EQ(renderer.draw_list.images().at(1).target, (Rect{515.5, 334, 568, 346}));
}

TEST_F(BoardTest, ABubbleLasts200FramesInFrontOfEveryBoard) {
    board.set_showQipao("hello");
    for (int i = 0; i < 150; ++i) board.update(0);
    // A second bubble restarts the count; otherwise it would vanish after 50 more updates. The
    // updates pass no time, so calls are counted, not milliseconds.
    board.set_showQipao("again");
    const Ant other;
    // Each new board must still lie behind the bubble, however many are made. ASSERT stops at the
    // first failure instead of repeating it up to 2100 times.
    for (int i = 0; i < 2100; ++i) ASSERT_GT(clip.depth(), Board(other).getswf()->depth());
    for (int i = 0; i < 199; ++i) board.update(0);
    EXPECT_EQ(clip["chatqipao"].field("info").text(), "again");
    board.update(0);
    EXPECT_FALSE(clip["chatqipao"].visible());
    EXPECT_EQ(boardLayer->clip.child_count(), 1u);
}

TEST_F(BoardTest, NamesShowAsTyped) {
    const std::string name = "<img src='img://x.png'>&lt;";
    // The [s1] prefix is stripped and the markup in chgJobStr takes effect, but markup inside the
    // name must appear letter by letter.
    board.set_showTextName("[s1]" + name, {.jjlv = 4, .chgJobStr = "<b>II</b>"});
    EXPECT_EQ(clip.field("text1").text(), name + "II");
    // No image may come from the img tag in the name. This call also draws the frame whose texts
    // are read next.
    EXPECT_TRUE(drawn_targets().empty());
    EXPECT_EQ(renderer.draw_list.texts().at(0).colour, engine::opaque(quality_rgb(2)));
    board.refreshName(name);
    EXPECT_EQ(clip.field("text1").text(), name);
    board.set_showZQRankingTextName(name + "2");
    EXPECT_EQ(clip.field("text1").text(), name + "2");
    EXPECT_EQ(clip["text1"].y, board.basePos + 20);
    board.set_chilun(name, 0);
    EXPECT_EQ(clip["chilun"].field("name").text(), name);
    EXPECT_EQ(clip["chilun"]["camp"]["img"].image()->path, "res/icon/ui_relation_di.png");
}

TEST_F(BoardTest, VipBadgeAndFlagStandBeforeTheName) {
    // Of these three, only vip 11 with chlv 1 shows the acc mark; 10 with 1 and 12 with 2 do not.
    for (const auto& [vip, chlv, certified] : {std::tuple{11, 1, true}, {10, 1, false}, {12, 2, false}}) {
        board.set_showTextName("name", {.vipLv = vip, .chlv = chlv, .flagid = 0});
        EXPECT_EQ(clip["vip"].frame(), vip);
        EXPECT_EQ(clip["vip"]["acc"].visible(), certified);
    }
    // The name is centred on 0, so its left edge is minus half its width. The value stays valid
    // below because the same name is shown each time.
    const double left = -clip.field("text1").textWidth() / 2;
    EXPECT_EQ(clip["vip"].x, left - 25);
    EXPECT_EQ(clip["flag"].x, left - 90);
    EXPECT_NE(clip.field("flag").htmlText(), "");
    // The player's own level moves the flag even when no vip level is given: 90 before the name at
    // level 4, 50 at level 5.
    set_state("{pinfo = {level = 4}}");
    board.set_showTextName("name", {.flagid = 0});
    EXPECT_EQ(clip["flag"].x, left - 90);
    set_state("{pinfo = {level = 5}}");
    board.set_showTextName("name", {.jjlv = 9999, .flagid = 987654});
    EXPECT_EQ(clip["flag"].x, left - 50);
    // An unknown flag id leaves the field empty instead of keeping the previous flag.
    EXPECT_EQ(clip.field("flag").htmlText(), "");
}

TEST_F(BoardTest, AGuildLineRaisesTheNameForGood) {
    const engine::TextField& line = clip.field("text2");
    // The position wins over the nickname here, while in the next call the nickname is shown
    // instead.
    board.set_clubName("龙", 0, 9, "花名");
    EXPECT_EQ(line.text(), "<龙>会长");
    board.set_clubName("龙", 7, 3, "花名");
    EXPECT_EQ(line.text(), "<龙>花名");
    EXPECT_EQ(line.textColor(), quality_rgb(4));
    board.set_clubName("龙");
    EXPECT_EQ(line.text(), "<龙>会员");
    EXPECT_EQ(board.basePos, -48);
    board.set_clubName(std::nullopt);
    board.set_showTextName("name", {.vipLv = 1});
    EXPECT_FALSE(line.visible());
    // After the line is hidden basePos is back up from -48 to -18, yet the name sits at -34. The
    // three values share a vector so that one check covers them.
    EXPECT_EQ(engine::Vec3(clip["text1"].y, clip["vip"].y, board.basePos), engine::Vec3(-34, -22, -18));
}

TEST_F(BoardTest, TheGuildChampionsTitleComesFirst) {
    // The guild title shows despite an endtime of 1, which hides 10058 when it is worn alone
    // below. An endtime of -1 does not run out.
    EXPECT_EQ(titles("{[10501] = {iswear = true, endtime = 1}, [10058] = {iswear = true, endtime = -1}}"), "club;azh;");
    EXPECT_EQ(titles("{[10058] = {iswear = true, endtime = 9e9}, [10501] = {}}"), "azh;-;");
    EXPECT_EQ(titles("{[10058] = {iswear = true, endtime = 1}}"), "-;-;");
    // A showId fills a slot of its own, so the same title can appear twice.
    EXPECT_EQ(titles("{[10501] = {iswear = true}}", 10501), "club;club;");
    // An unknown id and a value that is no table are both skipped without an error.
    EXPECT_EQ(titles("{[999] = {iswear = true, endtime = -1}, [10058] = 3}"), "-;-;");
    EXPECT_EQ(titles("{}", 999), "-;-;");
}

TEST_F(BoardTest, BadgesAndLabels) {
    board.set_bszy(1);
    EXPECT_TRUE(clip["bszy"].visible() &&
                clip.field("bszy").htmlText().find("bianshen_ziran.png") != std::string::npos);
    board.set_bszy(9999);
    EXPECT_FALSE(clip["bszy"].visible());

    board.set_tishen(3);
    EXPECT_TRUE(drawn_targets().empty());
    gating.open("tishen");
    // The first call had no effect while the feature was closed, so it has to be repeated after
    // opening it.
    board.set_tishen(3);
    EXPECT_EQ(drawn_targets().size(), 3u);
    // The number of images stops at 50, so a huge value cannot flood the draw list.
    board.set_tishen(2'000'000'000);
    EXPECT_EQ(drawn_targets().size(), 50u);

    board.set_showJobFirst("frozen", true);
    EXPECT_EQ(clip["empty2"]["jobfirstMC"].frame(), 3);
    board.set_showzqRanking(1);
    board.set_showMoBai(false);
    // The ranking label replaced the job label, and a false MoBai added nothing.
    EXPECT_EQ(clip["empty2"].child_count(), 1u);
    EXPECT_EQ(clip["empty2"]["zqrankingMC"].field("rank").text(), "坐骑之皇");

    board.set_showItemTips("宝石", 0xFF0000);
    const engine::Clip& tip = clip["empty3"]["itemTipsMC"];
    EXPECT_NEAR(tip["bgMC"].width(), tip.field("name").textWidth() + 4, 1e-9);
    // Hiding must also work when no buff has been shown yet. The later call finds buff2 without
    // being given its name.
    board.set_hideBuff();
    board.set_showBuff("<b>x</b>", "buff2");
    board.set_hideBuff();
    board.setZidong();
    EXPECT_TRUE(clip["zidong"].visible());
    board.set_hideZidong();
    EXPECT_FALSE(clip["zidong"].visible() || clip["buff2"].visible());
}

TEST_F(BoardTest, FloatingNumbers) {
    // Zero draws nothing unless a flag supplies a word. The sign is dropped and thousands are
    // grouped, so -1500 reads 1,500, and 12.7 is cut to 12. The same critical hit has another
    // colour on a crystal than on a monster.
    const struct {
        const char* kind;
        double value;
        const char* flag;
        const char* shown;
    } cases[] = {
        {"monster", 0, "", ""},
        {"monster", 0, "shanbi", "shanbi FF56B3FF"},
        {"monster", -1500, "", "1,500 FFFFFFFF"},
        {"monster", 12.7, "baoji", "baoji12 FFFFDC13"},
        {"crystal", 12, "baoji", "baoji12 FFE00000"},
        {"player", 8, "shengming", "shengming+8 FFFFFFFF"},
    };
    for (const auto& [kind, value, flag, shown] : cases) {
        me->iname = kind;
        effect_text(*me, value, flag);
        EXPECT_EQ(floating(), shown);
        // Lets the number fade out completely, or its digits would be read again in the next case.
        frame(5000);
    }
    // Faded numbers keep nothing.
    ASSERT_EQ(world.piaoxues.size(), 32U);
    for (const engine::ParticleEffect& carrier : world.piaoxues) EXPECT_FALSE(carrier.emitters.front().on_render);
    EXPECT_EQ(std::size(IMGCONFIG), 36u);
    EXPECT_THROW(effect_text(*me, 1, "nonsense"), Error);
}

TEST_F(BoardTest, ANumberIsCentredOnItsCarrierAndTheOldestGivesWay) {
    // With two carriers the third number already has to reuse the first one.
    world.piaoxues.resize(2);
    world.piaoxues[0].emitters = {{}};
    me->setPos(0, 0, 7.5);
    effect_text(*me, 10, "", 0.7);
    // The digits are 48 and 111 wide and meet at 536.5. Together they span 488.5 to 647.5, whose
    // middle is 568, the middle of the screen.
    EXPECT_EQ(drawn_targets(), (std::vector<Rect>{{488.5, 260, 536.5, 380}, {536.5, 260, 647.5, 377}}));

    effect_text(*me, 2, "");
    effect_text(*me, 3, "");
    user.set("no_effect_text", true);
    effect_text(*me, 4, "");
    me->remove();
    // It reads 32, not 23, because the 3 took the first carrier over from the 10 while the 2 sits
    // in the second. The 4 was suppressed by the setting, and the numbers outlive their actor.
    EXPECT_EQ(floating(), "32 FFE00000");
}

}  // namespace
}  // namespace sablecrest
