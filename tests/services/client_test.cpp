/*
 * Checks the fake client that other tests build on, and the global services behind it. Destroying
 * a client must clear the globals, using a service that was never provided must raise an error
 * with its name, and a timer must survive its own removal. The last two tests cover how reply
 * texts become tables and whether HUD buttons fit their grid.
 */
#include "tests/support/client_test.h"

#include <gmock/gmock.h>

#include "code/services/gating.h"
#include "code/services/ui_movie.h"
#include "code/services/world.h"

namespace sablecrest {
namespace {

TEST(Client, LeavesNothingToTheNextOne) {
    engine::ClipRef layer;
    {
        FakeClient client({.game_master = true});
        client.set_state("{psid = 1}");
        cbdgOpen = true;
        layer = SwfBase("hud", UiLayer::hud).ref();
        // Left running on purpose: the client's end has to stop it, or the next client would count
        // it.
        mainui->addtimer().start("tick", 10, [] {});
    }
    EXPECT_FALSE(layer || currWorld || mainui || cbdgOpen || settings::game_master);
    const FakeClient next;
    EXPECT_EQ(Sdata.count(), 0);
    EXPECT_EQ(next.platform.timers.running(), 0u);
}

TEST(Client, NamesTheServiceThatNothingProvided) {
    using testing::StrEq, testing::ThrowsMessage;
    const Client client;
    EXPECT_FALSE(currWorld);
    // Testing the handle for null is allowed, but calling through it throws.
    EXPECT_THAT([] { JB->call("jjc"); }, ThrowsMessage<Error>(StrEq("the service JB has not been provided")));
    EXPECT_THAT([] { currWorld->getdialognum(); },
                ThrowsMessage<Error>(StrEq("the service currWorld has not been provided")));
}

TEST_F(ClientTest, AHudTimerMayReleaseItself) {
    engine::Timer& timer = mainui->addtimer();
    int ticks = 0;
    timer.start("tick", 10, [&] {
        // The callback goes on after its timer is released and still uses its captures, so they
        // have to outlive the removal.
        mainui->removetimer(timer);
        ++ticks;
    });
    advance(10);
    advance(10);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(mainui->timer_count(), 0u);
}

TEST_F(ClientTest, SendersHandOnReplyTextsAsTables) {
    Value received;
    SendGS("Group_getgrouplist", record(), [&](const Value& reply) { received = reply; });
    const Request& request = server.requests.at(0);
    EXPECT_EQ(request.endpoint, "GS");
    // An empty reply becomes an empty table, while text that does not parse, or that parses to
    // something other than a table, arrives as nil.
    for (const auto& [reply, table] : {std::pair{"{1, 2}", "{1, 2}"}, {"", "{}"}, {"oops(", "nil"}, {"7", "nil"}}) {
        request.callback(reply);
        EXPECT_TRUE(holds(received, table)) << reply;
    }
}

TEST_F(ClientTest, NeighbouringButtonsDoNotOverlap) {
    engine::Clip& button = SwfBase("hud", UiLayer::hud).attach("Grid1", "button", 1);
    button["effect"].set_visible(true);
    button["tishi"].set_visible(true);
    engine::TextField& text = button.field("text_time");
    text.set_text("结束倒计时00:01:35");
    EXPECT_LE(button.width(), 80);
    // The next row lies 90 lower, so the text must end above the top of that row's button.
    EXPECT_LE(text.y + text.textHeight(), 90 + button["btn"].y + button["btn"].bounds().y1);
}

}  // namespace
}  // namespace sablecrest
