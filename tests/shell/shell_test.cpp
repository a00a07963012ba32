/*
 * Plays short scenarios, written as map literals, on an offline client and checks what comes out
 * of it. A test's text is read into a `Scenario`, a client is built from it, and `Playback` runs
 * its steps on simulated frames; afterwards a test may go on by hand with further frames, clicks,
 * requests or pushes. Results are read from the transcript lines, the console text, the renderer's
 * last drawing and process-wide state such as `Sdata` and `currWorld`. Because that state belongs
 * to the running client, a client has to be started before it is touched, and one client is gone
 * before the next is made.
 */
#include <filesystem>
#include <fstream>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "code/common/item_slots.h"
#include "code/core/format.h"
#include "code/services/player_state.h"
#include "code/services/pushes.h"
#include "code/world/atlas.h"
#include "shell/looks/placeholders.h"
#include "shell/scenario/playback.h"
#include "shell/ui/shell_templates.h"

namespace sablecrest {
namespace {

using engine::Rect;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Holds one client at a time together with what it has written. The client stays alive after
// `play` returns, so a test can look into its layers and run more frames.
class ShellTest : public testing::Test {
protected:
    // Takes the place of the former client without playing anything, for tests that must change
    // something between building the client and playing it. The explicit reset matters:
    // `make_unique` would otherwise build the new client while the old one still lived, and both
    // would use the same globals. The lines are cleared after it, so that nothing written during
    // the teardown is left.
    void start(Scenario scenario, const std::string& folder = "") {
        client.reset();
        lines.clear();
        const auto keep = [this](const std::string& line) { lines.push_back(line); };
        client = std::make_unique<OfflineClient>(std::move(scenario),
                                                 OfflineOptions{.transcript = {keep}, .folder = folder});
        // Set once the client exists, so text written while it is being built is not collected
        // here.
        client->platform.console.write = [this](std::string_view text) { console += text; };
    }

    // The text is read before `start` is entered, so an unreadable one throws while the former
    // client and its lines are still in place. An error in the playing is thrown after the change
    // of client. With a folder given, the client can keep things there for a later run.
    void play(std::string_view text, const std::string& folder = "") {
        start(read_scenario(text), folder);
        Playback(*client).simulate();
    }

    // Runs whole steps of 20 ms, so a time between two steps is rounded up: 50 runs three of them,
    // 60 ms. There is one drawing at the end, which means the draw list shows the final state and
    // not the frames between. Zero runs no update but still draws.
    void pass(int milliseconds) const {
        for (; milliseconds > 0; milliseconds -= 20) client->update(20);
        client->draw();
    }

    // With the mouse, so that whatever covers the clip takes the click.
    void click(const engine::Clip& clip) const {
        // The box is taken at the moment of the click, since the clip may have moved since the
        // last frame.
        const Rect box = clip.screen_bounds();
        client->platform.input.click_at((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
        pass(20);
    }

    // The texts of the last drawing, copied into strings so that they outlast the next one.
    // Something changed since the last `pass` does not show here yet.
    std::vector<std::string> texts() const {
        std::vector<std::string> all;
        for (const engine::TextDraw& text : client->renderer.draw_list.texts()) all.emplace_back(text.text);
        return all;
    }

    // One entry for each line of the transcript since the last `start`.
    std::vector<std::string> lines;
    // Unlike the lines this is not cleared by `start`, so it gathers what all clients of one test
    // have written.
    std::string console;
    // Declared last and therefore destroyed first: the client's callbacks write into the two
    // members above, which must still exist while it shuts down.
    std::unique_ptr<OfflineClient> client;
};

TEST_F(ShellTest, PlaysAScenarioWithEveryKindOfField) {
    play(R"({
      now = "2024-05-06 20:20", world = "city",
      Sdata = {psid = 1, pinfo = {job = "flame", level = 70, vip = 8}, pbag = {[50] = 3}},
      Udata = {leaveAt = "to_maoxian"},
      features = {xzdd = 30, xiaomishu = 65, ring = 30},
      badges = {"jjc"},
      activities = {rysb = {lvlt = 40, ccf = {}}},
      replies = {ringAllSweep = {reply = {}, Sdata = {pmubiao = {hnn = 31}}}},
      steps = {
        {push = "OnEnterGame", fields = {Data = {psid = 2, ats = "city", x = 10, y = 20}}},
        {wait = 1000}, {click = "top/mgr"}, {sweep = "ring"}, {confirm = true}, {look = true},
      },
    })");
    // Two lines and no more: the sweep's request and the look, while the wait, the click and the
    // confirmation leave none. The reply raises `hnn` to 31, which is why the look finds the ring
    // row at "end"; `shilian` is not among the features and so reads "level". In the raw strings
    // `\n` is a backslash and a letter, just as the JSON spells a line break.
    EXPECT_THAT(lines, ElementsAre(R"({"event":"request","server":"CS","name":"ringAllSweep","param":{}})",
                                   AllOf(HasSubstr(R"("top/txhd":{"x":-140,"y":175,"icon":"menu_jingji_xzdd",)"
                                                   R"("text":"9分钟后\n开启活动","badge":false,"glow":false})"),
                                         HasSubstr(R"("ring":"end")"), HasSubstr(R"("shilian":"level")"),
                                         HasSubstr(R"("actors":{"2":{"kind":"player","x":10,"y":20}})"))));
}

TEST_F(ShellTest, ARowWhoseFeatureIsNotListedIsLocked) {
    play("{Sdata = {pinfo = {level = 70, vip = 8}}, steps = {{sweep = 'ring'}, {look = true}}}");
    // `Each` would also hold for an empty transcript. The look step ensures that there is a last
    // line for the next check to read.
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr("ringAllSweep"))));
    EXPECT_THAT(lines.back(), HasSubstr(R"("ring":"level")"));
}

// A false look is accepted as a step and writes nothing, so it can also serve as a step that does
// nothing.
TEST_F(ShellTest, LooksOnlyWhenAsked) {
    play("{steps = {{look = false}}}");
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(ShellTest, RefusesABadScenarioBeforePlayingAnyOfIt) {
    // The cases run from texts that cannot be parsed, through fields of a wrong name, type or
    // range, to names that need the scenario's context: a button of that world, an image of the
    // atlas, an actor put there by an earlier step. Steps count from 1. A text that ends too early
    // is reported one column past its end: `{steps = {` has ten characters, hence column 11.
    const std::pair<const char*, const char*> cases[] = {
        {"{steps = {", "a syntax error at line 1, column 11"},
        {"'city'", "a scenario must be a map literal"},
        {"{stepps = {}}", "no field \"stepps\""},
        {"{Sdata = 3}", "\"Sdata\" must be"},
        {"{now = 'noon'}", "now: invalid datetime"},
        {"{world = 'moon'}", "\"world\" must be"},
        {"{features = {jjc = '3'}}", "features.jjc must be"},
        {"{screen = {width = 0}}", "screen.width: a screen measures"},
        {"{screen = {height = 4097}}", "screen.height: a screen measures 320 to 4096 pixels"},
        {"{replies = {ringAllSweep = {sdata = {}}}}", "no field replies.ringAllSweep.sdata"},
        {"{replies = {ringAllSweep = {reply = 5}}}", "replies.ringAllSweep.reply cannot be a number"},
        {"{replies = {ringAllSweep = {reply = '{n = '}}}",
         "replies.ringAllSweep.reply: a syntax error at line 1, column 6 of its text"},
        {"{steps = {look = true}}", "must be a list"},
        {"{steps = {{look = true}, {jump = 1}}}", "steps.2: unknown step {\"jump\":1}"},
        {"{steps = {{look = true, wait = 1}}}", "several steps"},
        {"{steps = {{wait = 'long'}}}", "\"wait\" cannot be"},
        {"{steps = {{wait = -1}}}", "a wait lasts"},
        {"{idle = {{bullet = 1, life = 60001}}}", "idle.1: a bullet lasts from 0 ms to a minute"},
        {"{steps = {{look = true}, {sweep = 'floor'}}}", "unknown sweep row \"floor\""},
        {"{steps = {{push = 'Aoi_update', fields = 5}}}", "steps.1: \"fields\" cannot be a number"},
        {"{steps = {{walk = {x = 1}, woh = 2}}}", "a walk step has no field \"woh\""},
        {"{steps = {{chest = 5, x = 'a'}}}", "\"x\" cannot be a string"},
        {"{steps = {{look = true}, {click = 'top/nothing'}}}", "steps.2: unknown button \"top/nothing\""},
        {"{steps = {{look = true}, {number = 5, flag = 'nothing'}}}", "steps.2: the atlas has no image \"nothing\""},
        {"{world = 'clubarea', idle = {{click = 'top/mgr'}}}", "idle.1: unknown button"},
        {"{steps = {{number = 5, who = 9}}}", "steps.1: there is no actor 9"},
        {"{Sdata = {psid = 4}, steps = {{remove = 4}}}", "the own player's"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { play(text); }, testing::ThrowsMessage<Error>(HasSubstr(message))) << text;
        // Several cases begin with a valid look, which would leave a line here if playing had
        // begun before the bad step was found.
        EXPECT_THAT(lines, IsEmpty()) << text;
    }
    // A long text is quoted by its start, so that the line stays short.
    EXPECT_THAT([&] { play(concat("{steps = {{jump = '\\n\\n\\n\\n", std::string(300, 'a'), "'}}}")); },
                testing::ThrowsMessage<Error>(EndsWith(
                    concat("unknown step {\"jump\":\"\\n\\n\\n\\n", std::string(longest_quoted - 4, 'a'), "…\"}"))));
}

// The scenario's table, the key Sdata and its table, and a number for each place.
TEST_F(ShellTest, ReadsAScenarioOfAsManyValuesAsItMayHoldAndNoMore) {
    // Starts counting at 3 for the values that stand around the numbers, so `of_values(5)` writes
    // two numbers.
    const auto of_values = [](std::size_t values) {
        std::string text = "{Sdata = {";
        for (std::size_t i = 3; i < values; ++i) text += "1,";
        return text + "}}";
    };
    EXPECT_EQ(read_scenario(of_values(most_values)).Sdata.length(), most_values - 3);
    // The first number stands at column 11, after the ten characters of `{Sdata = {`, and each
    // takes two columns. With a limit of 5, two numbers would fit, at columns 11 and 13, and the
    // third would be refused at 15, which is 11 + 2 * (5 - 3).
    EXPECT_THAT([&] { read_scenario(of_values(most_values + 1)); },
                testing::ThrowsMessage<Error>(
                    concat("more than ", most_values, " values at line 1, column ", 11 + 2 * (most_values - 3))));
}

// A reply's text is read with the scenario, and its values count with the scenario's seven (its table, three keys, two
// tables and the text): the reply's table and a number for each place.
TEST_F(ShellTest, ReadsAReplysTextOnceWithinWhatIsLeftOfTheScenariosValues) {
    // Starts at 8: seven values of the scenario and the reply's own table come before the first
    // number.
    const auto of_values = [](std::size_t values) {
        std::string text = "{replies = {a = {reply = '{";
        for (std::size_t i = 8; i < values; ++i) text += "1,";
        return text + "}'}}}";
    };
    // The reply was written as text but is already a table here, so a bad reply is found on
    // reading and not when a request asks for it.
    EXPECT_EQ(read_scenario(of_values(most_values)).replies["a"]["reply"].length(), most_values - 8);
    // The column counts within the reply's text, where the first number follows a single brace and
    // so stands at column 2. The limit itself is shared with the scenario around it.
    EXPECT_THAT([&] { read_scenario(of_values(most_values + 1)); },
                testing::ThrowsMessage<Error>(concat("replies.a.reply: more than ", most_values,
                                                     " values with the scenario's own at line 1, column ",
                                                     2 + 2 * (most_values - 8), " of its text")));
    // Depth, unlike the number of values, starts afresh in a reply's text: 200 nested tables pass
    // although the scenario's tables enclose them. With one more, the brace at column 201 is the
    // one refused.
    const auto nested = [](int depth) {
        return concat("{replies = {a = {reply = '", std::string(depth, '{'), std::string(depth, '}'), "'}}}");
    };
    EXPECT_TRUE(read_scenario(nested(200)).replies["a"]["reply"].is_table()) << "within the scenario's own four";
    EXPECT_THAT([&] { read_scenario(nested(201)); },
                testing::ThrowsMessage<Error>(
                    "replies.a.reply: tables nested deeper than 200 at line 1, column 201 of its text"));
}

// The date is read as `formatDate` reads it, which would carry 2024-02-30 over to March.
TEST_F(ShellTest, TakesAStartTimeOnlyIfItExists) {
    // The messages are compared whole. In the first case month, day, hour and minute are all out
    // of range and the month is named, so the month is checked before the rest. 2023 has no 29
    // February, while the leap year 2024 is refused only from day 30.
    const std::pair<const char*, const char*> refused[] = {
        {"2024-13-45 99:99", "now: there is no month 13"},  {"2024-0-10 10:00", "now: there is no month 0"},
        {"2024-02-30 10:00", "now: 2024-02 has no day 30"}, {"2023-02-29 10:00", "now: 2023-02 has no day 29"},
        {"2024-04-31 10:00", "now: 2024-04 has no day 31"}, {"2024-01-00 10:00", "now: 2024-01 has no day 0"},
        {"2024-05-06 24:00", "now: there is no hour 24"},   {"2024-05-06 10:60", "now: there is no minute 60"},
    };
    for (const auto& [now, message] : refused) {
        EXPECT_THAT([&] { read_scenario(concat("{now = '", now, "'}")); }, testing::ThrowsMessage<Error>(message))
            << now;
    }
    // These lie on the edges of what is accepted: a leap day, the first and last minute of a year,
    // and the year 0. Formatting the parsed time must give back the same text, which shows that
    // nothing was carried over into another day.
    for (const char* now : {"2024-02-29 23:59", "2000-01-01 00:00", "1999-12-31 23:59", "0000-01-01 00:00"}) {
        const GameTime start = read_scenario(concat("{now = '", now, "'}")).now;
        EXPECT_EQ(formatDate("%04d-%02d-%02d %02d:%02d", date_of(start, unit::seconds)), now);
    }
}

// As every refusal of a file does, so that a run of many files says which one it was.
TEST_F(ShellTest, RefusalsWhilePlayingBeginWithTheFileName) {
    // `mkdtemp` writes the name it chose over the six X in place, so the string cannot be const,
    // and the paths below may be formed only after the call.
    std::string folder = testing::TempDir() + "sablecrest-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const std::string file = folder + "/odd.scenario";
    // These texts load without complaint and are refused by the playback. Whether a number can
    // float over an actor depends on its kind: the chest 8 has a head and passes, the bonfire 9
    // has none, so the refusal names step 4.
    const std::pair<const char*, const char*> cases[] = {
        {"{steps = {{look = true}, {click = 'top/nothing'}}}", ": steps.2: unknown button \"top/nothing\""},
        {"{world = 'clubarea', idle = {{click = 'top/mgr'}}}", ": idle.1: unknown button"},
        {"{steps = {{number = 5, who = 9}}}", ": steps.1: there is no actor 9"},
        {"{steps = {{hazard = 9}, {number = 5, who = 9}}}", ": steps.2: the actor 9 has no head for a floating number"},
        {"{steps = {{chest = 8}, {number = 5, who = 8}, {bonfire = 9}, {number = 5, who = 9}}}",
         ": steps.4: the actor 9 has no head for a floating number"},
        {"{Sdata = {psid = 4}, steps = {{wait = 0}, {chest = 4}}}", ": steps.2: the id 4 is the own player's"},
    };
    for (const auto& [text, message] : cases) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before it is loaded. Opening it again replaces the case before.
        std::ofstream(file) << text;
        // Stands outside the expectation on purpose of the check: an error in loading would fail
        // the test instead of passing for a refusal while playing.
        start(load_scenario(file));
        EXPECT_THAT([&] { Playback(*client).simulate(); }, testing::ThrowsMessage<Error>(StartsWith(file + message)))
            << text;
    }
    std::filesystem::remove_all(folder);
}

// Past 2^53 a double does not hold every whole number, and 2.5 would be actor 2.
TEST_F(ShellTest, AnIdIsPrintedExactlyOrRefused) {
    // The first two ids differ in their fifteenth digit; printed with fourteen, both would become
    // 1.2345678901234e+14 and share one key. The other two long ones are the ends of the accepted
    // range, 2^53 - 1 and its negative. The look lists the actors by rising id, not in the order
    // in which they came.
    play(R"({steps = {{chest = 123456789012341}, {chest = 123456789012342}, {hazard = 1234567890123456},
                      {cart = 9007199254740991}, {bonfire = -9007199254740991}, {look = true}}})");
    EXPECT_THAT(lines.back(), HasSubstr(R"("actors":{"-9007199254740991":{"kind":"clubfire","x":0,"y":0},)"
                                        R"("123456789012341":{"kind":"baoxiang","x":0,"y":0},)"
                                        R"("123456789012342":{"kind":"baoxiang","x":0,"y":0},)"
                                        R"("1234567890123456":{"kind":"blob","x":0,"y":0},)"
                                        R"("9007199254740991":{"kind":"biaoche","x":0,"y":0}})"));
    EXPECT_THAT([&] { play("{steps = {{number = 1, who = 123456789012343}}}"); },
                testing::ThrowsMessage<Error>("steps.1: there is no actor 123456789012343"));

    // -9007199254740993 has no double of its own and is read as -9007199254740992, so the message
    // shows that number and not the one written.
    const std::pair<const char*, const char*> refused[] = {
        {"{bonfire = 2.5}", "\"bonfire\" must be a whole number from -9007199254740991 to 9007199254740991, not 2.5"},
        {"{chest = 9007199254740992}",
         "\"chest\" must be a whole number from -9007199254740991 to 9007199254740991, not 9007199254740992"},
        {"{remove = -9007199254740993}", "not -9007199254740992"},
        {"{cart = 1e20}", "not 1e+20"},
        {"{walk = {x = 1}, who = 0.5}", "\"who\" must be"},
        {"{artifact = 5, relic = 1.25}", "\"relic\" must be"},
        {"{bullet = 1.5}", "\"bullet\" must be"},
    };
    for (const auto& [step, message] : refused) {
        // Reading alone must refuse these; no client is built.
        EXPECT_THAT([&] { read_scenario(concat("{steps = {{look = true}, ", step, "}}")); },
                    testing::ThrowsMessage<Error>(AllOf(StartsWith("steps.2: the id "), HasSubstr(message))))
            << step;
    }
}

TEST_F(ShellTest, LooksAtEveryFinitePositionAsANumber) {
    play(R"({steps = {{push = "OnEnterGame", fields = {Data = {psid = 2, ats = "city", x = 1e307, y = -1.7e308}}},
                      {push = "OnEnterGame", fields = {Data = {psid = 3, ats = "city", x = 10.126, y = -0.001}}},
                      {look = true}}})");
    // Positions are shown to two decimals: 10.126 becomes 10.13 and -0.001 becomes 0 without a
    // sign. Scaling 1e307 by 100 would overflow to infinity, which JSON cannot express, so huge
    // values must come through unrounded.
    EXPECT_THAT(lines.back(), HasSubstr(R"("2":{"kind":"player","x":1e+307,"y":-1.7e+308},)"
                                        R"("3":{"kind":"player","x":10.13,"y":0})"));
}

TEST_F(ShellTest, GoesOnPastOddStateHiddenButtonsAndDroppedPushes) {
    // Nearly every record has a value of a type the client does not expect, for the own player and
    // for the peer alike. Playing must reach the end; the hidden button and the unknown push are
    // reported on the console and do not stop it.
    play(R"({Sdata = {psid = "x", pinfo = {job = 7, name = {}, vip = 1e30, jjlv = -4}, club = 3, ridehorse = 5,
                      pclothes = {weapon = "a", coat = {}}, pshizhuang = {[1] = true}, pchenghao = 1},
      steps = {{click = "top/djl"}, {push = "Nothing"}, {confirm = true},
        {push = "OnEnterGame", fields = {Data = {psid = 2, ats = "city", job = "none", club = {name = 4, level = {}}}}},
        {push = "IBB", fields = {ID = 2, K = "darksuit", V = {weapon = {iswear = true}}}},
        {push = "IBB", fields = {ID = 2, K = "pholy", V = {[9] = {state = 1}}}}, {wait = 40}}})");
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_THAT(console, AllOf(HasSubstr("\"top/djl\" is hidden"), HasSubstr("push \"Nothing\"")));
    // The own player and the peer 2 are both still drawn.
    EXPECT_EQ(client->renderer.draw_list.bodies().size(), 2u);
}

TEST_F(ShellTest, RepliesComeInOrderOnALaterFrameAndMergeIntoTheState) {
    play(R"({Sdata = {pinfo = {level = 10, diamond = 5}}, features = {gh = 20},
      replies = {first = {reply = "{n = 1}", Sdata = {pinfo = {level = 20}}}, second = {}, third = {reply = "7"}}})");
    std::vector<std::string> replies;
    const ReplyCallback note = [&](const Value& reply) { replies.push_back(compact_json(reply)); };
    // Two more requests go out from inside the reply's callback. They must wait for the next frame
    // and not be answered within the one that is handing out replies.
    SendCS("first", record(), [&](const Value& reply) {
        note(reply);
        SendGS("second", record(), note);
        SendGS("third", record(), note);
    });
    SendCS("unlisted", record(), note);
    // Sending alone calls nothing back, so a caller can finish its own work before its callback
    // runs.
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_FALSE(client->hud().visible_buttons().has("bottom/club"));

    // This frame answers `first` and merges its `Sdata`: the level rises from 10 to 20, the
    // diamonds it does not mention stay, and the club button appears because `gh` asks for level
    // 20.
    pass(20);
    EXPECT_THAT(replies, ElementsAre(R"({"n":1})"));
    EXPECT_EQ(compact_json(Sdata["pinfo"]), R"({"level":20,"diamond":5})");
    EXPECT_TRUE(client->hud().visible_buttons().has("bottom/club"));
    // Brings the two requests made during the last frame, in the order they were sent. `unlisted`
    // has no entry among the replies, and its callback has not run by now either.
    pass(20);
    EXPECT_THAT(replies, ElementsAre(R"({"n":1})", "{}", "null")) << "a text that spells no table reads as nothing";
}

// A push takes no time and runs no frame of its own, unless it has set going what such a frame would bring.
TEST_F(ShellTest, WhatAPushSetsGoingArrivesBeforeTheNextStep) {
    for (const bool by_request : {true, false}) {
        // `start` and not `play`, because the two pushes must be defined on the new client before
        // the steps deliver them.
        start(read_scenario(R"({replies = {probe = {Sdata = {pinfo = {level = 20}}}},
                               steps = {{push = "Probe"}, {push = "Reader"}}})"));
        // Belongs to this round of the loop, so it is gone before the next `start` destroys the
        // client whose timers it uses. The pushes below refer to locals of the round too and must
        // not be delivered after it.
        engine::Timer timer(client->platform.timers);
        bool fired = false;
        Value seen;
        pushes->define("Probe", {}, [&](const Value&) {
            if (by_request) return SendCS("probe", record());
            timer.start("at once", 0, [&] {
                fired = true;
                timer.stop("at once");
            });
        });
        // True only if the reply has been merged or the timer has fired by the time this push is
        // delivered. `seen` starts as nothing, so the check also fails if `Reader` does not
        // arrive.
        pushes->define("Reader", {}, [&](const Value&) { seen = Sdata["pinfo"]["level"] == 20 || fired; });
        Playback(*client).simulate();
        EXPECT_EQ(seen, true) << (by_request ? "a reply" : "a timer that is due");
    }
}

TEST_F(ShellTest, TheSweepDialogSweepsConfirmsAndBlocksWhatIsBehindIt) {
    play(R"({Sdata = {pinfo = {level = 70}, pmubiao = {hnn = 1}, pshouhu = {}},
      features = {xiaomishu = 1, ring = 1, coinfeast = 1, zzfb = 80},
      replies = {ringAllSweep = {Sdata = {pmubiao = {hnn = 31}}}}, steps = {{click = "bottom/xiaomishu"}}})");
    const engine::Clip& dialog = dialog_layer()["xiaomishu"];
    EXPECT_THAT(texts(), AllOf(Contains("80级开启"), Not(Contains("扫荡完毕"))));
    // Drops what opening the dialog wrote, so that the list below begins with the first click made
    // here.
    lines.clear();

    click(dialog["all"]);
    EXPECT_THAT(texts(), AllOf(Contains("扫荡完毕"), Contains("已完成1次扫荡")));
    click(dialog["rows"]["coinfeast"]["btn"]);
    // The tip opened by the click before lies over the dialog and takes this one. Were the dialog
    // closed by it, the reference `dialog` would no longer be valid for the clicks that follow.
    click(dialog["cancel"]);
    click(dialog_layer()["new_tip"]["cancel"]);
    click(dialog["rows"]["coinfeast"]["btn"]);
    click(dialog_layer()["new_tip"]["sure"]);
    click(dialog["all"]);
    // Five lines for seven clicks: the click on the covered button and the tip's own cancel write
    // none. The coin feast is requested once, after the second tip is confirmed.
    EXPECT_THAT(lines, ElementsAre(HasSubstr("ringAllSweep"), HasSubstr("new_tip"), HasSubstr("new_tip"),
                                   HasSubstr("coinfeastAllSweep"), HasSubstr(R"("kind":"Danger")")));
    // A press that reached the ground would have set the player walking, so the unmoved position
    // shows that the dialog let none through.
    EXPECT_EQ(currWorld->me->pos, engine::Vec3(0));

    click(dialog["cancel"]);
    // Long enough for the toasts to run out by themselves; nothing clicks them away.
    pass(3000);
    EXPECT_EQ(dialog_layer().child_count() + toast_layer().child_count(), 0u);
}

TEST_F(ShellTest, TheItemDialogNamesWhatRunsShort) {
    play("{steps = {{look = false}}}");
    // The item is given once by a word and once by a number, and both must lead to a readable name
    // in the text.
    for (const auto& [item, text] : {std::pair{Value("coin"), "金币不足"}, {Value(50), "扫荡券不足"}}) {
        currWorld->popDialog("item", record({{"status", "notenough"}, {"itemid", item}}));
        pass(20);
        EXPECT_THAT(texts(), Contains(text));
        click(dialog_layer()["item"]["cancel"]);
    }
}

TEST_F(ShellTest, APressWalksThePlayerWithTheCameraAndTargetsAChest) {
    play("{steps = {{chest = 5, x = -40, y = 0}, {wait = 20}}}");
    // Presses the pixel where a point of the world is drawn. The projection is made anew for each
    // press, as the camera has moved by the second; the long pass lets the player arrive.
    const auto press = [&](engine::Vec3 point) {
        const engine::Vec2 pixel = client->renderer.project(point);
        client->platform.input.click_at(pixel.x, pixel.y);
        pass(3000);
    };
    // Aims 3 above the ground, at the chest itself and not at the floor beneath it.
    press({-40, 0, 3});
    EXPECT_EQ(currWorld->chestID, 5);
    press({30, 20, 0});
    EXPECT_FALSE(currWorld->chestID);
    EXPECT_NEAR(glm::distance(currWorld->me->pos, {30, 20, 0}), 0, 0.01);
    // The player has moved, yet is drawn in the middle of the screen's width, so the camera went
    // along.
    EXPECT_NEAR(client->renderer.project(currWorld->me->pos).x, engine::design_width / 2, 0.01);
}

TEST_F(ShellTest, PushesChangeAPeersBoardMountAndCompanions) {
    play(R"({steps = {{push = "OnEnterGame", fields = {Data = {psid = 2, ats = "city", x = 30, ridehorse = -400001,
      horseinfo = {star = 1}, pinfo = {name = "<b>甲", vip = 2}, club = {name = "乙", ism = 9}}}}}})");
    // Delivers a push directly, runs one frame and counts the bodies drawn, the own player's among
    // them.
    const auto bodies_after = [&](std::string_view push, std::string_view fields) {
        pushes->deliver(push, unserialize(fields));
        pass(20);
        return client->renderer.draw_list.bodies().size();
    };
    // The count starts at 2, the own player and the peer, since a negative `ridehorse` means that
    // the mount is not ridden. Mounting makes it 3 and the holy companion 4; the worn fashion
    // changes a look without adding a body; dismounting leaves 3, and the peer's exit takes mount
    // and companion along, leaving 1.
    EXPECT_EQ(bodies_after("IBB", "{ID = 2, K = 'pinfo', V = {vip = 9}}"), 2u);
    EXPECT_EQ(bodies_after("IBB", "{ID = 2, K = 'club', V = {name = '丙'}}"), 2u);
    // The peer's name was not in the push that changed `vip` and is still shown, so a push merges
    // into the record. Angle brackets in a name are drawn as they are and not read as markup.
    EXPECT_THAT(texts(), AllOf(Contains("<b>甲"), Contains("V9"), Contains("<丙>会长")));
    EXPECT_EQ(bodies_after("City_rideHorse", "{ID = 2, Ridehorse = 400001, Horseinfo = {star = 1}}"), 3u);
    EXPECT_EQ(bodies_after("IBB", "{ID = 2, K = 'clubjitan', V = {clubholy = 250013}}"), 4u);
    EXPECT_EQ(bodies_after("IBB", "{ID = 2, K = 'pshizhuang', V = {[1] = {iswear = true}}}"), 4u);
    EXPECT_EQ(bodies_after("City_rideHorse", "{ID = 2, Ridehorse = -400001, Horseinfo = {star = 2}}"), 3u);
    EXPECT_EQ(bodies_after("OnExitGame", "{ID = 2}"), 1u);
}

TEST_F(ShellTest, ThePassFlagOutlastsARestartOnlyWithAFolder) {
    std::string folder = testing::TempDir() + "sablecrest-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const char* const scenario = "{activities = {txz = {}}, steps = {{click = 'top/txz'}}}";
    // The order matters: the first run finds an empty folder and leaves the flag in it, the second
    // finds the flag and opens the other dialog, and the third has no folder and begins anew.
    for (const auto& [kept_in, dialog] : {std::pair{folder, "txz_index"}, {folder, "txz_main"}, {"", "txz_index"}}) {
        play(scenario, kept_in);
        EXPECT_THAT(lines, ElementsAre(HasSubstr(dialog)));
    }
    std::filesystem::remove_all(folder);
}

TEST_F(ShellTest, TheShippedCityRunsOnInRealTimeAndACrowdedHudFitsEveryScreen) {
    for (const auto& [width, height, notched] : {std::tuple{1136, 640, false}, {1624, 750, true}, {800, 600, false}}) {
        Scenario city = load_scenario({});
        city.notched = notched;
        // Empty records are enough to switch these activities on; they crowd the rows with
        // buttons.
        for (const char* activity : {"bskh", "czhl", "guimeng", "qixiqrj", "shengdanj", "feiyiqd", "kuanghuansd",
                                     "bingxuej", "rexuezr", "smhk", "luckystar", "xbvote"}) {
            city.activities.set(activity, record());
        }
        start(city);
        client->resize(width, height);
        // Refers to the client, so it must end with this round, before the next `start` destroys
        // that client. The 250 frames of 100 ms play 25 seconds, driven frame by frame and not by
        // `simulate`.
        Playback playback(*client);
        for (int frame = 0; frame < 250; ++frame) playback.frame(100);
        EXPECT_EQ(console, "");

        // Gathers what must not overlap: the two `mgr` buttons, the plate and the 36 visible
        // buttons.
        std::vector<Rect> taken;
        const engine::Clip& hud = SwfBase("hud_layer", UiLayer::hud);
        for (const char* group : {"top", "bottom"}) taken.push_back(hud[group]["mgr"].screen_bounds());
        taken.push_back(hud["plate"].screen_bounds());
        EXPECT_EQ(client->hud().visible_buttons().count(), 36) << width;
        for (const auto& [path, look] : client->hud().visible_buttons().pairs()) {
            const std::string_view name = path.text();
            // A path such as `bottom/club` splits into the group `bottom` and the button `club` in
            // that group's list.
            const std::size_t slash = name.find('/');
            taken.push_back(hud[name.substr(0, slash)]["menuList"][name.substr(slash + 1)]["btn"].screen_bounds());
        }
        // A notch costs 60 pixels at both sides: on the 1624 wide screen the boxes must lie
        // between 60 and 1564.
        const double margin = notched ? 60 : 0;
        for (const Rect& a : taken) {
            EXPECT_TRUE(a.x1 >= margin && a.y1 >= 0 && a.x2 <= width - margin && a.y2 <= height) << width;
            const auto overlaps = [&](const Rect& b) {
                return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
            };
            // Each box overlaps itself, hence 1 and not 0. Boxes that merely touch do not count,
            // as the comparisons are strict, and a box without area would fail with 0.
            EXPECT_EQ(std::ranges::count_if(taken, overlaps), 1) << width;
        }
    }
}

TEST_F(ShellTest, ALongPressOnAnItemSlotShowsItsTipOnTheScreenUntilReleased) {
    play("{}");
    // The second slot stands close to the right edge, where a tip has to find room on its other
    // side.
    for (const double x : {300.0, engine::design_width - 40}) {
        engine::Clip& slot = SwfBase("hud_layer", UiLayer::hud).attach("ItemSlotMC", "slot", 99);
        slot.x = x;
        slot.y = 320;
        initItemMc(slot, 50, 3);
        client->platform.input.move_to(slot.screen_bounds().x1 + 10, 320);
        client->platform.input.press(engine::MouseButton::left);
        pass(600);
        const engine::Clip& tip = tip_layer()["tip"];
        // A copy, since the tip and the reference to it are gone after the release.
        const Rect box = tip["bg"].screen_bounds();
        EXPECT_THAT(texts(), AllOf(Contains("扫荡券"), Contains("用来扫荡已通关的关卡。")));
        EXPECT_TRUE(box.x1 >= 0 && box.x2 <= engine::design_width && box.y1 >= 0 && box.y2 <= engine::design_height);
        EXPECT_FALSE(box.x1 < slot.screen_bounds().x2 && slot.screen_bounds().x1 < box.x2) << "covers the slot";

        client->platform.input.release(engine::MouseButton::left);
        pass(20);
        EXPECT_EQ(tip_layer().child_count(), 0u);
        EXPECT_THAT(lines, IsEmpty());
        // The next round attaches a slot of the same name, so this one has to go first.
        slot.remove();
    }
}

TEST_F(ShellTest, EveryMissingImageGetsWordsOrAFill) {
    play("{}");
    engine::DrawList drawn;
    const auto stand_in = [&](const engine::ImageDraw& image) {
        drawn.clear();
        Placeholders().image(image, drawn);
        std::string words;
        for (const engine::TextDraw& text : drawn.texts()) words += concat(words.empty() ? "" : "|", text.text);
        return words;
    };
    const Rect box{0, 0, 54, 54};
    EXPECT_EQ(stand_in({.path = "res/icon/d25xiaomishu.png", .target = box}), "小秘书");
    EXPECT_EQ(stand_in({.path = "res/icon/icon_club_map.png", .target = box}), "领地|地图");
    // Where no wording is known, the last part of the file's name is shown.
    EXPECT_EQ(stand_in({.path = "res/icon/menu_huodong_xyyy.png", .target = box}), "xyyy");
    EXPECT_EQ(stand_in({.path = "res/icon/title_bzh.png", .target = {0, 0, 120, 28}}), "霸之魂");
    EXPECT_EQ(std::size(IMGCONFIG), 36u);
    for (const AtlasEntry& entry : IMGCONFIG) {
        const std::string words = stand_in({XUE_IMG, *atlas_rect(entry.key), box});
        EXPECT_EQ(drawn.overlay().size(), 1u) << entry.key;
        // Compares two truths: an image whose key is one character shows just that character, and
        // one with a longer key must show something other than its key, be it other words or none.
        EXPECT_EQ(words == entry.key, entry.key.size() == 1) << entry.key;
    }
}

TEST_F(ShellTest, ABarsBackgroundFillsItsBoxWhereTheBarsOverItKeepARim) {
    play("{}");
    const Rect box{0, 0, 105, 12};
    // With a rim of 2, the 105 by 12 box is filled from x = 2 and down to y = 10; the background
    // goes from 0 to 12, so that it shows around the bar over it.
    for (const auto& [key, rim] : {std::pair{"xuetiaobg", 0.0}, {"xuehong", 2.0}, {"xuelv", 2.0}, {"shield", 2.0}}) {
        engine::DrawList drawn;
        Placeholders().image({XUE_IMG, *atlas_rect(key), box}, drawn);
        const std::vector<engine::FillDraw> fills = drawn.fills();
        ASSERT_EQ(fills.size(), 1u) << key;
        EXPECT_EQ(fills[0].target.x1, rim) << key;
        EXPECT_EQ(fills[0].target.y2, box.y2 - rim) << key;
    }
}

}  // namespace
}  // namespace sablecrest
