/*
 * Drives the UI helpers on a clip and a text field and reads back what a player would get: markup,
 * link parameters, drawn images and bar widths. Image sizes come from small PNG headers, overlaid
 * as files or handed to a download, since layout depends on them. Markup is checked as exact text
 * and also by a round trip through the field, a click and the link parser. Helpers called again on
 * the same clip must replace what the earlier call left.
 */
#include "code/common/html.h"
#include "code/common/images.h"
#include "code/common/ladder.h"
#include "code/common/screen.h"
#include "code/common/server_tags.h"
#include "code/config/names.h"
#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

using engine::Clip;
using engine::Rect;

// A PNG stores width and height as four bytes each, highest first, ending at bytes 19 and 23. One
// char fills the lowest byte, so keep sizes to 127 at most.
std::string png(char width, char height) {
    return std::string("\x89PNG") + std::string(15, '\0') + width + std::string(3, '\0') + height;
}

class UiHelpers : public ClientTest {
protected:
    // The list is cleared first, so the result holds one frame and not the images of earlier
    // draws.
    std::vector<engine::ImageDraw> drawn_images() {
        renderer.draw_list.clear();
        stage.draw();
        return renderer.draw_list.images();
    }

    Clip& clip = stage.root().create_empty("clip", 0);
    engine::TextField& field = stage.root().create_field("field", 1, {.width = 60, .height = 40});
};

TEST_F(UiHelpers, WritesTheMarkupThatOtherClientsRead) {
    EXPECT_EQ(formatToHtml("a", {"#ff0000", 20}), "<font color='#ff0000' size='20' >a</font>");
    EXPECT_EQ(formatToHtml("a", {.size = 20}), "<font size='20' >a</font>");
    EXPECT_EQ(formatToHtml("a", {.color = "#ff0000", .underline = true, .bold = true}),
              "<B><U><font color='#ff0000'>a</font></U></B>");
    EXPECT_EQ(href("a", {"player", "甲", 3}, "#00ff00", true),
              "<font color='#00ff00'><U><a href = 'asfunction:hrefevent,player,甲,3'>a</a></U></font>");
    // Empty parameters are kept, and a lone % stays as it is instead of breaking the decoding.
    EXPECT_EQ(getHrefParam("<a href = 'asfunction:hrefevent,5%,,b'>"), (LinkParameters{"5%", "", "b"}));
    EXPECT_FALSE(getHrefParam("asfunction:hrefevent,cut"));
    EXPECT_EQ(UI::formatNum2Img(10, "n"), "<img src='img://res/icon/n_1.png'><img src='img://res/icon/n_0.png'>");

    const std::string face = R"( <img src="img://res/icon/ui_face_05.png" width="44" height="44"/> )";
    EXPECT_EQ(formatFaceToHtml("#05#a#05#").html, face + "a" + face);
    EXPECT_FALSE(formatFaceToHtml("#123#").found);
}

TEST_F(UiHelpers, AHostileNameShowsAsTypedAndReachesItsLinkWhole) {
    // Each part would mean something to one of the layers the name passes: the comma splits link
    // parameters, the quote ends the attribute, #05# is a face, and the last two are escapes that
    // must come out undecoded.
    const std::string typed = "a,9'><img src='img://x'></a>#05#%2C&lt;";
    const std::string html = formatFaceToHtml(getPlayerChatHead("[s1]" + typed, 2, 77)).html;
    const LinkParameters expected{"player", "[s1]" + typed, "2", "77"};
    EXPECT_EQ(getHrefParam(html), expected);

    field.set_htmlText(html);
    // The label drops the server tag while the link keeps it, so the two are compared with
    // different texts.
    EXPECT_EQ(field.text(), typed);
    EXPECT_TRUE(drawn_images().empty());
    LinkParameters clicked;
    hrefEvent(field, [&](const LinkParameters& link) { clicked = link; });
    click(field);
    EXPECT_EQ(clicked, expected);
}

TEST_F(UiHelpers, ListLinksWorkOnlyInTownExceptForVoices) {
    ButtonList rows;
    Log followed;
    // Each call gives the field a new link of that kind and clicks it. The player link alone is
    // refused in the field world, so one toast results.
    const auto click_link = [&](const char* kind) {
        hrefEventForList(rows, field, href("a", {kind}),
                         [&](const LinkParameters& link) { followed.push_back(link[0]); });
        click(field);
    };
    click_link("item");
    world.iname = "field";
    click_link("player");
    click_link("voice");
    EXPECT_EQ(followed, (Log{"item", "voice"}));
    EXPECT_EQ(tips.toasts, Log{"Danger: 当前不能执行该操作！"});
}

TEST_F(UiHelpers, ServerTagsAreDroppedUntilServersMerge) {
    // Cutting needs a closed tag at the start; a bracket later on, or one left open, is kept.
    EXPECT_EQ(naming("[s1]甲]"), "甲]");
    EXPECT_EQ(naming("甲]乙") + naming("[丙"), "甲]乙[丙");
    user.set("merge", true);
    EXPECT_EQ(naming("[s1]甲"), "[s1]甲");
    EXPECT_EQ(getprefix(), "");
    set_state("{pinfo = {name = '[s1]甲'}}");
    EXPECT_EQ(getprefix(), "s1");
    CCC.publish(parse("{supererverList = {{isopen = true}, {}}}"));
    EXPECT_TRUE(isSuperServer() && isSuperServer("1"));
    EXPECT_FALSE(isSuperServer(2) || isSuperServer("x"));
}

TEST_F(UiHelpers, ALoadedImageIsSizedAndAligned) {
    platform.files.overlay("res/icon/a.png", png(20, 10));
    // For a 20 by 10 image the default is centred on the origin. A scale wins over square_size,
    // giving 40 by 20; with rb the 8 by 8 square ends at the origin.
    const std::pair<ImageOptions, Rect> cases[] = {
        {{}, {-10, -5, 10, 5}},
        {{.align = "lt", .scale = 2, .square_size = 8}, {0, 0, 40, 20}},
        {{.align = "rb", .square_size = 8}, {-8, -8, 0, 0}},
    };
    for (const auto& [options, area] : cases) {
        UI_LoadImg(clip, "a.png", options);
        UI_LoadImg(clip, "");
        ASSERT_EQ(drawn_images().size(), 1u);
        EXPECT_EQ(drawn_images()[0].target, area);
    }
}

TEST_F(UiHelpers, AFieldKeepsItsFirstIconSizeAndShowsNoUnknownFlag) {
    UI::htmlImg(field, "a");
    // The first call remembers 60 by 40, so the icon keeps that size after the field shrinks to a
    // width of 10.
    field.set_width(10);
    setFlagIcon(field, 0);
    EXPECT_EQ(field.htmlText(), "<img src='img://res/icon/flag_1_1.png' width='60' height='40'>");
    for (const ValueView id : {ValueView(), ValueView(99001), ValueView(-1), ValueView("x")}) {
        // A flag goes in first, so an id without one has to clear the field.
        setFlagIcon(field, 2001);
        setFlagIcon(field, id);
        EXPECT_EQ(field.htmlText(), "");
    }
}

TEST_F(UiHelpers, DigitsAreLaidOutAndKeepNoEarlierVariant) {
    for (const char digit : std::string("0125"))
        platform.files.overlay(std::string("res/icon/n_") + digit + ".png", png(20, 30));
    UI_Number(1205, clip, "n", {.align = engine::Align::right, .grey = true});
    // Four digits of width 20 make 80, and right alignment puts the start that far left.
    EXPECT_EQ(clip["numbers"].x, -80);
    EXPECT_TRUE(drawn_images().at(0).grey);
    UI_Number(1, clip, "n", {.tint = 0xFF0000});
    EXPECT_EQ(drawn_images().at(0).tint, 0xFFFF0000);
    UI_Number("zd1", clip, "n");
    const engine::ImageDraw digit = drawn_images().at(1);
    // The digit is the second image, after zd; -15 centres its height of 30.
    EXPECT_EQ(digit.target, Rect::sized(46 + 25, -15, 20, 30));
    EXPECT_TRUE(!digit.grey && digit.tint == engine::white);
}

TEST_F(UiHelpers, AnAddressThatNamesNoSafeFileChangesNothing) {
    std::string printed;
    platform.console.write = [&](std::string_view text) { printed = text; };
    UI_LoadImg(clip, "a.png");
    // The refused parts differ: the https scheme, a missing file name, the dot names and a
    // backslash inside the name.
    for (const char* address : {"https://h/a.png", "http://h/", "http://h/.", "http://h/..", "http://h/..\\a.png"}) {
        printed.clear();
        UI_LoadUrlImg(clip, address);
        EXPECT_EQ(printed, "formal error!!\n") << address;
    }
    EXPECT_TRUE(clip.child("img") && network.downloads.empty());
}

TEST_F(UiHelpers, EachDownloadKeepsItsOwnNameAndClip) {
    Clip& other = stage.root().create_empty("other", 2);
    Clip& doomed = stage.root().create_empty("doomed", 3);
    UI_LoadUrlImg(clip, "http://h/old.png");
    UI_LoadUrlImg(clip, "http://h/new.png", {.align = "lt", .width = 50});
    UI_LoadUrlImg(other, "http://h/failed.png");
    UI_LoadUrlImg(doomed, "http://h/late.png");
    doomed.remove();
    advance(1);
    network.downloads.at(2).finish(std::nullopt);
    EXPECT_FALSE(platform.storage.exists("failed.png") || user.get("loadOver"));
    // The downloads end out of order, new.png before old.png. The later request must win in the
    // clip, and late.png is stored though its clip is gone.
    for (const int download : {1, 0, 3}) network.downloads.at(download).finish(png(20, 10));

    ASSERT_EQ(drawn_images().size(), 1u);
    EXPECT_EQ(drawn_images()[0].path, platform.storage.location("new.png"));
    EXPECT_EQ(drawn_images()[0].target, (Rect{0, 0, 50, 10}));
    EXPECT_TRUE(user.get("loadOver"));
    // Stored files are found by name and not by host, so this address is drawn without a fifth
    // download.
    UI_LoadUrlImg(other, "http://elsewhere/late.png");
    EXPECT_EQ(drawn_images().size(), 2u);
    EXPECT_EQ(network.downloads.size(), 4u);
}

TEST_F(UiHelpers, ScreenPointsKeepToTheirCornerAndSignalsFallWithTheDelay) {
    renderer.width = 3000;
    renderer.height = 1280;
    EXPECT_EQ(getScreenPos(567, 319), engine::Vec2(1134, 638));
    EXPECT_EQ(getScreenPos(568, 320), engine::Vec2(3000 - 1136, 640));
    // The delay is the second time minus the first, and 200 already falls into the 4 bar range.
    for (const auto& [delay, bars] : {std::pair{199, 5}, {200, 4}, {400, 3}, {650, 2}, {5000, 1}}) {
        EXPECT_EQ(getSignalStrength(1000, 1000 + delay), bars);
    }
}

TEST_F(UiHelpers, TheExperienceBarIsNeverOverfull) {
    Clip& bar = clip.attach("ExpBarMC", "bar", 0);
    user.peak = {.level = 3, .nextExp = 200};
    refresh_expjindutiao(bar);
    set_state("{pinfo = {exp = 50}}");
    refresh_expjindutiao(bar);
    EXPECT_EQ(bar["expl"].width(), bar["expbg"].width() / 4);

    // 50 points against 40 needed are capped at a full bar.
    user.peak = {.level = 3, .nextExp = 40, .is_dianfengdengji = true};
    refresh_expjindutiao(bar);
    pop_expinfo(bar);
    EXPECT_FALSE(bar["expl"].visible());
    EXPECT_EQ(bar["expl2"].width(), bar["expbg"].width());
    EXPECT_EQ(bar.field("info").text(), "巅峰3级  经验:40/40");
}

TEST_F(UiHelpers, ALadderBadgeShowsStarsThenFigures) {
    const Value tiers = parse("{{jifen = 10, num = 3, gap = 50}, {jifen = 1000, num = 5, gap = 100}}");
    // A score below the first jifen still gets tier 1, and 999 stops at that tier's num = 3.
    for (const auto& [score, tier, sub_level] :
         {std::array{0, 1, 1}, {999, 1, 3}, {1000, 2, 1}, {1100, 2, 1}, {1250, 2, 3}}) {
        EXPECT_EQ(getJB_duan_slvByscore(score, tiers), (LadderPlace{tier, sub_level})) << score;
    }
    Clip& badge = clip.attach("LadderBadgeMC", "badge", 0);
    setJB_duanByscore(5000, badge, tiers);
    EXPECT_EQ(concat(badge.frame(), " ", badge.field("t2").text()), "1 5");
    setJB_duanByscore(1250, badge, tiers);
    EXPECT_EQ(concat(badge.frame(), " ", badge.field("t2").text()), "5 ");
    EXPECT_EQ(drawn_images().at(0).path, "res/icon/jfz_2.png");
}

}  // namespace
}  // namespace sablecrest
