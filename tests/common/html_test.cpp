/*
 * Checks the text mark-up for fonts, links, number images and chat faces, both as exact strings
 * and by clicking a drawn field. Links are written with their parameters, read back by
 * getHrefParam and handed to a handler by hrefEvent, and the tests follow that round trip.
 */
#include "code/common/html.h"

#include "code/common/button_list.h"
#include "code/common/images.h"
#include "tests/common/ui_test.h"

namespace sablecrest {
namespace {

TEST_F(UiTest, WritesTheMarkupThatOtherClientsRead) {
    EXPECT_EQ(formatToHtml("a", {"#ff0000", 20}), "<font color='#ff0000' size='20' >a</font>");
    EXPECT_EQ(formatToHtml("a", {.size = 20}), "<font size='20' >a</font>");
    EXPECT_EQ(formatToHtml("a", {.color = "#ff0000", .underline = true, .bold = true}),
              "<B><U><font color='#ff0000'>a</font></U></B>");
    EXPECT_EQ(href("a", {"player", "甲", 3}, "#00ff00", true),
              "<font color='#00ff00'><U><a href = 'asfunction:hrefevent,player,甲,3'>a</a></U></font>");
    // An empty parameter keeps its place, and a per cent sign that starts no escape stays as it
    // is.
    EXPECT_EQ(getHrefParam("<a href = 'asfunction:hrefevent,5%,,b'>"), (LinkParameters{"5%", "", "b"}));
    EXPECT_FALSE(getHrefParam("asfunction:hrefevent,cut"));
    EXPECT_EQ(UI::formatNum2Img(10, "n"), "<img src='img://res/icon/n_1.png'><img src='img://res/icon/n_0.png'>");

    const std::string face = R"( <img src="img://res/icon/ui_face_05.png" width="44" height="44"/> )";
    EXPECT_EQ(formatFaceToHtml("#05#a#05#").html, face + "a" + face);
    EXPECT_FALSE(formatFaceToHtml("#123#").found);
}

TEST_F(UiTest, AHostileNameShowsAsTypedAndReachesItsLinkWhole) {
    // The name holds what could end a parameter, an attribute or a tag, along with a face code, an
    // escape and an entity. Each must come out as plain text in the field and unchanged in the
    // link.
    const std::string typed = "a,9'><img src='img://x'></a>#05#%2C&lt;";
    const std::string html = formatFaceToHtml(getPlayerChatHead("[s1]" + typed, 2, 77)).html;
    const LinkParameters expected{"player", "[s1]" + typed, "2", "77"};
    EXPECT_EQ(getHrefParam(html), expected);

    field.set_htmlText(html);
    EXPECT_EQ(field.text(), typed);
    EXPECT_TRUE(drawn_images().empty());
    LinkParameters clicked;
    hrefEvent(field, [&](const LinkParameters& link) { clicked = link; });
    click(field);
    EXPECT_EQ(clicked, expected);
}

TEST_F(UiTest, ListLinksWorkOnlyInTownExceptForVoices) {
    ButtonList rows;
    Log followed;
    const auto click_link = [&](const char* kind) {
        // Sets the link anew before each click, so followed gets an entry only if that kind is
        // allowed in the present world.
        hrefEventForList(rows, field, href("a", {kind}),
                         [&](const LinkParameters& link) { followed.push_back(link[0]); });
        click(field);
    };
    click_link("item");
    world.iname = "field";
    click_link("player");
    click_link("voice");
    // In the field the player link is refused with a toast, while the voice link goes through.
    EXPECT_EQ(followed, (Log{"item", "voice"}));
    EXPECT_EQ(tips.toasts, Log{"Danger: 当前不能执行该操作！"});
}

}  // namespace
}  // namespace sablecrest
