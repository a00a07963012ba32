// The broadcasts, the tip cards and the new-player guide.
#include "code/config/global/cfg_guangbo.h"
#include "code/core/function.h"
#include "engine/rich_text.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

// How many of the records hold the words in a field.
int holding(ValueView records, Literal field, std::string_view words) {
    int found = 0;
    // Adds at most 1 per record, however often the words occur in it. The match is a plain
    // substring, so searching for $name alone would also find $name2.
    for (const Entry& entry : records.pairs()) found += entry.value[field].text().find(words) != std::string::npos;
    return found;
}

std::string filled(int id, Fields values) {
    // Takes the result as present, so it suits known ids only; unknown ones are tested on
    // fill_broadcast itself.
    return fill_broadcast(id, record(values)).value().html;
}

using Broadcasts = ConfigTest;

TEST_F(Broadcasts, MeetTheirTotals) {
    const Value all = at("cfg_guangbo");
    // The 144 different abc names equal the 94 + 50 records counted by caty, so a name used twice
    // would lower this number.
    EXPECT_EQ(tally(all, "abc").count(), 144);
    EXPECT_TRUE(holds(tally(all, "caty"), "{kuxuan = 94, putong = 50}"));
    EXPECT_TRUE(holds(tally(all, "appsc"), "{[1] = 115, [3] = 1, [4] = 23, [5] = 5}"));
    // An empty handle is counted as a value of its own, unlike a missing field, and brings the sum
    // to 144 as well.
    EXPECT_TRUE(holds(tally(all, "handle"),
                      "{[''] = 115, tz = 11, zhuangbei = 6, got_item = 4, got_pet = 3,"
                      " redwing = 3, jingji_diyi = 1, jssc = 1}"));
    EXPECT_EQ(tally(all, "chance")[100], 100);
    EXPECT_EQ(tally(all, "news")[100], 88);
    EXPECT_EQ(holding(all, "desc", "<font color=\"$color\"> $name </font>"), 100);
    EXPECT_EQ(holding(all, "desc", "$name2"), 17);
    EXPECT_EQ(holding(all, "desc", "$acolor"), 13);
    expect_samples({{"cfg_guangbo.115000.abc", "'ds_11:50'"}, {"cfg_guangbo.8005.abc", "'nylv_26'"}});
}

TEST_F(Broadcasts, FillEachPlaceholderByItsWholeName) {
    // Replacing $name by prefix would turn $name2 into 甲2, and $color and $acolor must likewise
    // stay apart.
    EXPECT_EQ(filled(1002, {{"name", "甲"}, {"name2", "乙"}, {"color", "#00ff00"}, {"acolor", "#0000FF"}}),
              "<font color=\"#00ff00\"> 甲 </font>超神了！在<font color=\"#ffa800\"> “竞技场” </font>中打败了"
              "<font color=\"#0000FF\"> 乙 </font>，跃居第一名。");
    // The value of name is a decoy: it must not show up inside $namea, $nameb or $namec. The
    // number 3 is written without decimals.
    EXPECT_EQ(filled(1405, {{"name", "x"}, {"namea", "冰"}, {"nameb", "获得"}, {"namec", 3}}),
              "冰队员进行了占卜，获得3!");
    // With no values given, the percent sign of the message itself has to survive.
    EXPECT_EQ(filled(1407, {}), "我方水晶血量还剩下20%，请速速救援!!!");
    // Values under 1 and 2 fill the slots by position. Inserted text is not scanned again, so a
    // value of %s does not swallow the next one and $name stays as it is.
    EXPECT_EQ(filled(202000, {{1, "%s"}, {2, "$name"}}),
              "<font color=\"#ffa800\"> “%s” </font>将在10分钟后开始，生死之间争夺<font color=\"#ffa800\"> “$name” "
              "</font>！");
    EXPECT_TRUE(fill_broadcast(1002, {})->showy);
    EXPECT_FALSE(fill_broadcast(1405, {})->showy);
}

TEST_F(Broadcasts, TakeNoMarkUpFromTheirValues) {
    // The name's angle brackets come back as plain words once the html is read, and its $color is
    // not expanded. A colour value that is no colour gives way to #ffffff.
    const std::string html = filled(5201, {{"name", "<b>$color%d"}, {"color", "\"><a href=\"x"}});
    EXPECT_TRUE(html.starts_with("膜拜吧！<font color=\"#ffffff\"> ")) << html;
    EXPECT_EQ(engine::words_of(engine::read_rich_text(html)), "膜拜吧！ <b>$color%d 战力达到100000！");
    // A list cannot be written into the text and is treated like a missing value.
    EXPECT_EQ(filled(1404, {{"name", list({1})}}), filled(1404, {}));
    // The text "1002" finds nothing although the number 1002 is a broadcast: ids are not
    // converted.
    for (const ValueView id : Cells{999, "1002", nothing}) EXPECT_FALSE(fill_broadcast(id, {}));
}

using TipCards = ConfigTest;

TEST_F(TipCards, MeetTheirTotals) {
    const Value all = at("cfg_guide_tip");
    EXPECT_TRUE(holds(tally(all, "element"),
                      "{['未知'] = 24, ['无'] = 9, ['火'] = 4, ['水'] = 2, ['电'] = 1, ['冰'] = 1, ['毒'] = 1}"));
    EXPECT_EQ(tally(all, "skill")["无"], 7);
    EXPECT_EQ(holding(all, "skill", "<font size=\"16\">"), 6);
    EXPECT_EQ(holding(all, "tip", "躲避方法："), 28);
    // An empty missionid and a missing scale are different states, printed as '' and nil. Keys may
    // be numbers or names such as wing.
    expect_samples({
        {"cfg_guide_tip.17.missionid", "''"},
        {"cfg_guide_tip.wing.scale", "nil"},
        {"cfg_guide_tip.wing.skill",
         "'<font color=\"#ffddaa\">【圣光护佑】：</font>释放必杀技后，怒翼所提供的属性翻倍！'"},
        {"cfg_guide_tip.6", "nil"},
        {"cfg_guide_tip.6200.name", "'幽灵浮鬼'"},
        {"cfg_guide_tip.6220.missionid", "6096"},
        {"cfg_guide_tip.66120.name", "'堕落暗魔·魔'"},
    });
    EXPECT_EQ(all[6205]["tip"], all[6105]["tip"]);
    EXPECT_NE(all[6170]["tip"], all[6105]["tip"]);
}

using NewPlayerGuide = ConfigTest;

TEST_F(NewPlayerGuide, MeetsItsTotals) {
    // Puts the steps of all sequences into one flat list, so that each tally below covers the
    // whole guide. Both caty and scene add up to 252 steps, and the 54 End steps match the number
    // of sequences.
    const Value steps = Value::table();
    for (const Value& sequence : at("cfg_guild").items()) {
        for (const Value& step : sequence.items()) steps.push(step);
    }
    EXPECT_TRUE(holds(tally(steps, "caty"),
                      "{Hand = 92, HandRT = 44, HandRB = 26, HandLT = 1, HandJingying = 3,"
                      " Empty = 24, ImgTips = 2, Talk = 1, changjing = 5, End = 54}"));
    EXPECT_TRUE(holds(tally(steps, "scene"), "{city = 228, mission = 14, bigmap = 9, king = 1}"));
    EXPECT_TRUE(holds(tally(steps, "girl.pos"), "{left = 40, mid = 35}"));
    EXPECT_TRUE(holds(tally(steps, "girl.t"), "{[3000] = 72, [5000] = 1, [5] = 2}"));
    EXPECT_EQ(tally(steps, "girl.sound")[""], 8);
    EXPECT_TRUE(holds(tally(steps, "isend"), "{[true] = 34}"));
    EXPECT_EQ(tally(steps, "from").count(), 192);
}

TEST_F(NewPlayerGuide, SequencesStartApartAndChainToTheNext) {
    const Value sequences = at("cfg_guild");
    // 54 different values over the first steps mean that no two sequences start from the same
    // place.
    EXPECT_EQ(tally(sequences, "1.from").count(), 54);
    std::vector<int> chained;
    for (int number = 1; number <= 54; ++number) {
        // Lists count from 1, so the length is also the index of the last step.
        const Value end = sequences[number][sequences[number].length()];
        EXPECT_EQ(end["caty"], "End") << number;
        if (!end["gotonext"]) continue;
        chained.push_back(number);
        // A chained end names the starting place of the following sequence: the gotonext of 7 must
        // equal the from of the first step of 8.
        EXPECT_EQ(end["gotonext"], sequences[number + 1][1]["from"]);
    }
    EXPECT_EQ(chained, (std::vector{7, 13, 16, 17, 31, 35, 38, 51}));
}

TEST_F(NewPlayerGuide, EliteHookPreselectsItsMapPage) {
    // The stub wraps the page it receives in a list. Finding {102} afterwards shows both that the
    // hook asked for page 102 and that it stored the answer in the state it was given.
    const Value user_state = record({{"getBigmapPageData", function([](Arguments page) { return list({page[0]}); })}});
    at("cfg_guild.36.1.dealme")(user_state);
    EXPECT_TRUE(holds(user_state["selectedBigmapPD"], "{102}"));
}

}  // namespace
}  // namespace sablecrest
