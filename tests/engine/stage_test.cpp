/*
 * Exercises the stage's tree of clips and text fields through the same input, clock and draw list
 * that a running client uses. Presses enter through the platform's input in screen pixels, the
 * stage turns them into design units and finds the clip under them, and the clip's handler writes
 * to a shared log that the tests compare. ui.advance() drives frames and long presses, and
 * ui.draw() appends to the renderer's draw list, which keeps earlier draws until it is cleared.
 */
#include "engine/stage.h"

#include <gtest/gtest.h>

#include "engine/error.h"
#include "engine/platform.h"
#include "engine/text_field.h"

namespace engine {
namespace {

class Clips : public testing::Test {
protected:
    // The box covers 40 by 40 from its corner, so a clip left at the origin is hit by a click at
    // (10, 10). Its two frames look alike, and tests tell them apart by label or number.
    Clips() {
        const FillDraw square{Rect::sized(0, 0, 40, 40)};
        ui.define({.name = "box", .plays = true, .frames = {{"one", {square}}, {"two", {square}}}});
    }

    // A box that logs what happens to it.
    Clip& add_button(const std::string& name, int depth) {
        Clip& clip = ui.root().attach("box", name, depth);
        clip.click = [this](Clip& target) { log += target.name(); };
        return clip;
    }

    // The order counts: ui is built on screen, and input refers into device, so both must already
    // exist.
    Platform device;
    Renderer screen;
    Stage ui{screen};
    Input& input = device.input;
    std::string log;
};

TEST_F(Clips, AClickGoesToTheForemostVisibleClipOrElseToTheScene) {
    input.on_scene_press = [&](double, double) { log += '.'; };
    // Both boxes cover the same spot. The higher depth gets the click: first b, then a after the
    // swap, then b again once a is hidden. With b out of hit testing nothing is left to take it,
    // and the scene gets the point.
    Clip& a = add_button("a", 1);
    Clip& b = add_button("b", 2);
    input.click_at(10, 10);
    a.swap_depths(b);
    input.click_at(10, 10);
    a.set_visible(false);
    input.click_at(10, 10);
    b.hit_test = false;
    input.click_at(10, 10);
    EXPECT_EQ(log, "bab.");

    b.hit_test = true;
    // The pointer still rests at (10, 10) from the last click, so the press lands on b; x = 50 is
    // past its edge at 40. The scene hears nothing either, because the press was not its own.
    input.press(MouseButton::left);
    input.move_to(50, 10);
    input.release(MouseButton::left);
    EXPECT_EQ(log, "bab.") << "a press that slides off is no click";
}

// A clip leaves its parent by the entry that it holds, so that entry must follow every swap and replacement.
TEST_F(Clips, ChildrenKeepTheirDepthsThroughSwapsReplacementsAndRemovals) {
    Clip& root = ui.root();
    Clip& low = add_button("low", 1);
    Clip& high = add_button("high", 5);
    add_button("middle", 3);
    // After the swap high is at 1 and low at 5. The replacement takes depth 3 and thereby removes
    // middle, and without low the topmost depth is 3, so the next free one is 4.
    high.swap_depths(low);
    Clip& replacement = add_button("replacement", 3);
    low.remove();
    EXPECT_EQ(root.child_count(), 2);
    EXPECT_EQ(root.child("middle"), nullptr);
    EXPECT_EQ(root.child("high")->depth(), 1);
    EXPECT_EQ(root.next_depth(), 4);

    // Now replacement is at 1 and high at 3. Removing high must clear the entry at 3; an entry
    // remembered from before the swap would take out the replacement instead.
    replacement.swap_depths(high);
    high.remove();
    ASSERT_EQ(root.child_count(), 1);
    EXPECT_EQ(root.child("replacement")->depth(), 1);
    EXPECT_EQ(root.next_depth(), 2);
}

TEST_F(Clips, ALongPressIsNoClickAndEndsEvenIfItsClipIsRemoved) {
    Clip& a = add_button("a", 1);
    a.longClickStart = [&](Clip&) { log += '['; };
    a.longClickEnd = [&](Clip& target) { log += target.name() + ']'; };
    // The limit is 500 ms: a release after 499 is a click and logs a, while 500 starts a long
    // press that logs [a] and suppresses the click.
    for (const double held : {499, 500}) {
        input.press(MouseButton::left);
        ui.advance(held);
        input.release(MouseButton::left);
    }
    input.press(MouseButton::left);
    ui.advance(500);
    // The end handler still has to run once for a removed clip, with its name readable, or
    // whatever the start handler began would go on.
    a.remove();
    ui.advance(500);
    input.release(MouseButton::left);
    EXPECT_EQ(log, "a[a][a]");
}

TEST_F(Clips, AHandlerMayRemoveItsOwnAncestors) {
    Clip& dialog = ui.root().create_empty("dialog", 1);
    Clip& button = dialog.attach("box", "close", 0);
    const ClipRef handle = button.ref();
    // The new clip takes the dialog's depth and so removes the dialog together with this button,
    // and clearing click drops the very function that is running. Its captures must outlive the
    // call, as note is read afterwards; at 50 characters the string keeps its text on the heap,
    // where an early release would show.
    button.click = [&, note = std::string(50, 'x')](Clip& target) {
        ui.root().create_empty("next", 1);
        target.click = nullptr;
        log = target.name() + note.front();
    };
    input.click_at(1, 1);
    EXPECT_EQ(log, "closex");
    EXPECT_FALSE(handle);
    // A clip created under a removed one counts as removed too, so its reference is empty.
    EXPECT_FALSE(button.create_empty("late", 0).ref());
    ui.advance(1);
    EXPECT_EQ(ui.root().child_count(), 1u);
    // Indexing throws for an unknown name, where child() returns null.
    EXPECT_THROW(ui.root()["dialog"], Error);
}

TEST_F(Clips, ABlankClipIsDrawnOnceItGainsAnything) {
    const auto drawn = [&] {
        screen.draw_list.clear();
        ui.draw();
        return screen.draw_list.overlay().size();
    };
    // An empty field, picture or holder adds nothing to the overlay. Content that arrives after a
    // first draw must still make the clip be drawn, so a result such as "blank" may not be kept
    // past a change to the clip or its children.
    TextField& field = ui.root().create_field("field", 0, {});
    Clip& picture = ui.root().create_empty("picture", 1);
    Clip& holder = ui.root().create_empty("holder", 2);
    EXPECT_EQ(drawn(), 0u);
    field.set_text("a");
    EXPECT_EQ(drawn(), 1u);
    picture.set_image({.path = "a.png"});
    EXPECT_EQ(drawn(), 2u);
    holder.attach("box", "box", 0);
    EXPECT_EQ(drawn(), 3u);
}

TEST_F(Clips, FramesPlayUntilStopped) {
    Clip& clip = ui.root().attach("box", "a", 0);
    ui.advance(100);
    EXPECT_EQ(clip.frame_label(), "two");
    // An unknown label keeps the current frame but still stops the clip. Numbers out of range go
    // to the nearest end: 0 gives 1 and 9 gives 2.
    clip.gotoAndStop("unknown");
    ui.advance(100);
    EXPECT_EQ(clip.frame(), 2);
    clip.gotoAndStop(0);
    EXPECT_EQ(clip.frame(), 1);
    clip.gotoAndStop(9);
    EXPECT_EQ(clip.frame(), 2);
}

TEST_F(Clips, FramesMayBeNumberedFromNought) {
    ui.define({.name = "grades", .first_frame = 0, .frames = {{"nought", {}}, {"one", {}}, {"two", {}}}});
    Clip& clip = ui.root().attach("grades", "a", 0);
    EXPECT_EQ(clip.frame_label(), "nought");
    // With first_frame 0 the three frames are 0 to 2, and the clamping follows: -1 shows the first
    // and 5 the last. The label "one" is then frame 1, although it is second in the list.
    for (const auto& [asked, shown] : {std::pair{2, "two"}, {0, "nought"}, {-1, "nought"}, {5, "two"}}) {
        clip.gotoAndStop(asked);
        EXPECT_EQ(clip.frame_label(), shown) << asked;
    }
    clip.gotoAndStop("one");
    EXPECT_EQ(clip.frame(), 1);
}

TEST_F(Clips, DrawingAndPressingFollowTheScreenScale) {
    // The scale comes from the height, 1280 being twice the design height, and the width follows
    // as 3000 / 2 = 1500. The clip spans 100 to 180 in design units and so 200 to 360 in pixels.
    screen.width = 3000;
    screen.height = 1280;
    Clip& clip = add_button("a", 0);
    clip.x = 100;
    clip.set_width(80);
    ui.draw();
    EXPECT_EQ(screen.draw_list.fills().at(0).target, (Rect{200, 0, 360, 80}));
    EXPECT_EQ(clip.screen_bounds(), (Rect{200, 0, 360, 80}));
    EXPECT_EQ(ui.width(), 1500);
    // Read as design units, 150 would hit the clip and 350 would miss it; scaled, it is the other
    // way round, so one logged click proves the conversion.
    input.click_at(150, 10);
    input.click_at(350, 70);
    EXPECT_EQ(log, "a");
}

TEST_F(Clips, ATextFieldMeasuresColoursAndFollowsLinks) {
    TextField& field = ui.root().create_field("line", 0, {.width = 200, .align = Align::center});
    field.set_htmlText("<font color='#00ff00'>甲</font><a href='asfunction:go,1,2'>ab</a>");
    field.hrefEvent = [&](std::optional<std::string> param) { log += *param; };
    EXPECT_EQ(field.text(), "甲ab");
    EXPECT_EQ(field.textWidth(), 40);
    // The line is 40 wide and centred in 200, from 80 to 120. The first character ends at 100 and
    // the link starts there, so 90 misses it and 110 follows it, passing on what stands after the
    // function's name and comma.
    input.click_at(90, 10);
    input.click_at(110, 10);
    EXPECT_EQ(log, "1,2");

    ui.draw();
    field.set_textColor(0xFF0000);
    ui.draw();
    field.set_text("<b>");
    ui.draw();
    const std::vector<TextDraw> texts = screen.draw_list.texts();
    // The list is not cleared between the draws: two pieces, two again, then one. Setting the
    // colour overrides even the font tag, and set_text() shows its markup as typed.
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0].target, (Rect{80, 0, 100, 24}));
    EXPECT_EQ(texts[0].colour, 0xFF00FF00);
    EXPECT_EQ(texts[2].colour, 0xFFFF0000);
    EXPECT_EQ(texts[4].text, "<b>");
}

// The screen is twice the design screen, so a line is 48 of its 1,280 pixels high: with the field raised by ten lines,
// it shows lines 9 to 36, the first of them down to its lower edge. Of a hundred thousand lines it lays out as many as
// its spans may hold, a text and a break for each, and shows no more.
TEST_F(Clips, ATextFieldDrawsOnlyTheLinesThatShow) {
    screen.width = 2272;
    screen.height = 1280;
    TextField& field = ui.root().create_field("lines", 0, {.width = 100});
    std::string text;
    for (int line = 0; line < 100'000; ++line) text += (line > 0 ? "\n" : "") + std::to_string(line);
    field.set_text(text);
    field.y = -10 * 24;
    ui.draw();
    const std::vector<TextDraw> texts = screen.draw_list.texts();
    ASSERT_EQ(texts.size(), 28u);
    EXPECT_EQ(texts.front().text, "9");
    EXPECT_EQ(texts.front().target, (Rect{0, -48, 20, 0}));
    EXPECT_EQ(texts.back().text, "36");
    EXPECT_EQ(field.textHeight(), (most_spans / 2 + 1) * 24);  // and the empty line after the last break
    // The first match is the first line that was cut, since longer numbers with the same leading
    // digits come later; the + 1 keeps the break before it.
    EXPECT_TRUE(field.text() == text.substr(0, text.find("\n" + std::to_string(most_spans / 2)) + 1));
}

}  // namespace
}  // namespace engine
