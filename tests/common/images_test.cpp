/*
 * Checks how images reach a clip or a field: from local files, as flags, as rows of digits, and by
 * download. The tests read back what the stage would draw, so they see the final area, tint and
 * path and not just the options passed in. The download test finishes its requests out of order to
 * show which result may still change a clip.
 */
#include "code/common/images.h"

#include "tests/common/ui_test.h"

namespace sablecrest {
namespace {

using engine::Clip;
using engine::Rect;

TEST_F(UiTest, ALoadedImageIsSizedAndAligned) {
    platform.files.overlay("res/icon/a.png", png(20, 10));
    // The image is 20 by 10. By default it is centred on the origin; with both a scale and a
    // square size, the scale wins and gives 40 by 20; with the square size alone, it becomes 8 by
    // 8.
    const std::pair<ImageOptions, Rect> cases[] = {
        {{}, {-10, -5, 10, 5}},
        {{.align = "lt", .scale = 2, .square_size = 8}, {0, 0, 40, 20}},
        {{.align = "rb", .square_size = 8}, {-8, -8, 0, 0}},
    };
    for (const auto& [options, area] : cases) {
        UI_LoadImg(clip, "a.png", options);
        // An empty name leaves the image already there in place.
        UI_LoadImg(clip, "");
        ASSERT_EQ(drawn_images().size(), 1u);
        EXPECT_EQ(drawn_images()[0].target, area);
    }
}

TEST_F(UiTest, AFieldKeepsItsFirstIconSizeAndShowsNoUnknownFlag) {
    UI::htmlImg(field, "a");
    // The flag must still come out at 60 by 40, the size noted before the field was narrowed.
    field.set_width(10);
    setFlagIcon(field, 0);
    EXPECT_EQ(field.htmlText(), "<img src='img://res/icon/flag_1_1.png' width='60' height='40'>");
    for (const ValueView id : {ValueView(), ValueView(99001), ValueView(-1), ValueView("x")}) {
        // Puts a valid flag up first, so that the empty text proves the bad id cleared it.
        setFlagIcon(field, 2001);
        setFlagIcon(field, id);
        EXPECT_EQ(field.htmlText(), "");
    }
}

TEST_F(UiTest, DigitsAreLaidOutAndKeepNoEarlierVariant) {
    for (const char digit : std::string("0125"))
        platform.files.overlay(std::string("res/icon/n_") + digit + ".png", png(20, 30));
    UI_Number(1205, clip, "n", {.align = engine::Align::right, .grey = true});
    // Four digits of 20 make 80, and right alignment ends them at the origin.
    EXPECT_EQ(clip["numbers"].x, -80);
    EXPECT_TRUE(drawn_images().at(0).grey);
    UI_Number(1, clip, "n", {.tint = 0xFF0000});
    // The tint is given without alpha and drawn fully opaque.
    EXPECT_EQ(drawn_images().at(0).tint, 0xFFFF0000);
    UI_Number("zd1", clip, "n");
    const engine::ImageDraw digit = drawn_images().at(1);
    EXPECT_EQ(digit.target, Rect::sized(46 + 25, -15, 20, 30));
    EXPECT_TRUE(!digit.grey && digit.tint == engine::white);
}

TEST_F(UiTest, AnAddressThatNamesNoSafeFileChangesNothing) {
    std::string printed;
    platform.console.write = [&](std::string_view text) { printed = text; };
    UI_LoadImg(clip, "a.png");
    for (const char* address : {"https://h/a.png", "http://h/", "http://h/.", "http://h/..", "http://h/..\\a.png"}) {
        printed.clear();
        UI_LoadUrlImg(clip, address);
        EXPECT_EQ(printed, "formal error!!\n") << address;
    }
    EXPECT_TRUE(clip.child("img") && network.downloads.empty());
}

TEST_F(UiTest, EachDownloadKeepsItsOwnNameAndClip) {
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
    // The newer image arrives before the older one, which must then not replace it, and the
    // removed clip draws nothing.
    for (const int download : {1, 0, 3}) network.downloads.at(download).finish(png(20, 10));

    ASSERT_EQ(drawn_images().size(), 1u);
    EXPECT_EQ(drawn_images()[0].path, platform.storage.location("new.png"));
    EXPECT_EQ(drawn_images()[0].target, (Rect{0, 0, 50, 10}));
    EXPECT_TRUE(user.get("loadOver"));
    // The file for the removed clip was stored all the same. It is found by its last name alone,
    // even from another host, so no fifth download starts.
    UI_LoadUrlImg(other, "http://elsewhere/late.png");
    EXPECT_EQ(drawn_images().size(), 2u);
    EXPECT_EQ(network.downloads.size(), 4u);
}

}  // namespace
}  // namespace sablecrest
