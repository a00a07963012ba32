/*
 * Covers how requests pick an endpoint, how replies find a handler, and how named judges turn
 * player state into numbers. The test server keeps each request with its callback, so a test
 * decides when a reply arrives and what it holds. The judges read Sdata, which set_state() fills:
 * it replaces the top-level keys that it is given and leaves the others, so later steps still see
 * earlier state. Shop list progress depends on the conditions in calendar.activities as well.
 */
#include "code/config/names.h"
#include "code/core/globals.h"
#include "code/hud/biz.h"
#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

class BusinessTest : public ClientTest {
protected:
    // Notes each reply of that handler name as "label: reply".
    void listen(BizBase& object, std::string name, std::string label) {
        // The label is captured by value because the handler outlives this call. Listening again
        // under the same name replaces the earlier handler.
        object.set_handler(name,
                           [this, label](const Value& reply) { heard.push_back(label + ": " + serialize(reply)); });
    }

    Business& biz = provide<Business>(BIZ);
    Log heard;
};

TEST_F(BusinessTest, RequestsGoToTheEndpointOfTheMoment) {
    BizBase object;
    const Value param = record({{"n", 1}});
    object.sendCS("a", param);
    object.sendGS("b", param, "done", true);
    object.sendVS("c", param);
    // svillage is read when the request is sent: c went to VS before the change, and d goes to VS2
    // after it.
    svillage = "VS2";
    object.sendVS("d", param);

    Log sent;
    for (const Request& request : server.requests) {
        sent.push_back(concat(request.rpc, " ", request.endpoint, " ", request.notshowloading));
        EXPECT_EQ(request.param, param);
    }
    EXPECT_EQ(sent, (Log{"a CS false", "b GS true", "c VS false", "d VS2 false"}));
}

TEST_F(BusinessTest, AReplyGoesToTheHandlerThatItsSenderHasWhenItArrives) {
    BizBase first, second;
    listen(first, "done", "replaced");
    first.sendCS("a", record(), "done");
    second.sendCS("b", record(), "done");
    first.sendCS("no handler", record());
    first.sendCS("unknown handler", record(), "missing");
    {
        // This sender is gone before its reply arrives, so the callback must notice that and not
        // reach into it.
        BizBase gone;
        listen(gone, "done", "gone");
        gone.sendCS("c", record(), "done");
    }
    // Replaces the handler after the request went out. The reply looks the name up on arrival, so
    // the label "replaced" is not heard.
    listen(first, "done", "first");
    listen(second, "done", "second");

    // Five requests are answered but two are heard: one names no handler, one names a handler that
    // was not set, and one lost its sender.
    for (const Request& request : server.requests) request.callback("{7}");
    // A reply may be text or a value already read. A broken literal, or one such as 5 that is no
    // table, reaches the handler as nil, and a list passes unchanged.
    for (const Value& reply : {Value(""), Value("{1,"), Value("5"), list({2})}) server.requests[0].callback(reply);
    EXPECT_EQ(heard,
              (Log{"first: {[1]=7}", "second: {[1]=7}", "first: {}", "first: nil", "first: nil", "first: {[1]=2}"}));
}

TEST_F(BusinessTest, PathExpressionsAreDataInAClosedLanguage) {
    const Value state = parse("{a = {b = {10, 0, false}}}");
    const auto value = [&](std::string_view text) {
        return PathExpression::parse(text).value().evaluate({{"s", state}, {"v", list({2})}});
    };
    EXPECT_EQ(value("s.a.b[1]"), 10);
    // Indices count from 1: v[1] is 2, so this reads b[2], which is 0. Zero counts as true here,
    // as in Lua, and gives 1; false in b[3] gives 0. A missing step or an unknown root gives
    // nothing and no error.
    EXPECT_EQ(value("s.a.b[ v[1] ] and 1 or 0"), 1);
    EXPECT_EQ(value("s.a.b[3] and 1 or 0"), 0);
    EXPECT_EQ(value("s.x.y[v[9]]"), nothing);
    EXPECT_EQ(value("other.a"), nothing);
    // The one ending allowed after a path is "and 1 or 0", with nothing behind it; calls, other
    // constants and empty or unclosed brackets are refused.
    for (const char* text : {"", "1", "s.", "s.1", "s[1", "s[]", "s[1x]", "s()", "s and 2 or 0", "s and 1 or 0 x"}) {
        EXPECT_FALSE(PathExpression::parse(text)) << text;
    }
}

TEST_F(BusinessTest, EveryFamilyHasItsJudgesAndEveryExpressionParses) {
    // The counts guard the tables against lost entries, so adding or dropping a judge means
    // changing its number here.
    EXPECT_EQ(biz.foolsday_cond_judges.judges.count(), 33);
    EXPECT_EQ(biz.hdtj_cond_judges.judges.count(), 30);
    EXPECT_EQ(outfit_cond_judges().size(), 4u);
    EXPECT_EQ(shoplist_judges().size(), 38u);
    for (const Value& family : {biz.foolsday_cond_judges.judges, biz.hdtj_cond_judges.judges}) {
        for (const auto& [name, text] : family.pairs()) EXPECT_TRUE(PathExpression::parse(text.text())) << name;
    }
}

TEST_F(BusinessTest, ExpressionJudgesReadTheStateOfTheMoment) {
    const Value seven = list({7});
    set_state("{horses = {[7] = {}}, pets = {[7] = {star = 0}}, pnuyi = {[7] = {star = 4}}}");
    EXPECT_EQ(biz.foolsday_cond_value("login", seven), 0);
    // Some judges read the player's own state, so they answer even when the activity has no record
    // yet.
    EXPECT_EQ(biz.foolsday_cond_value("horse", seven), 1) << "without the activity's record";
    // The horses, pets and wings set above stay in place, which the last rows of the table rely
    // on.
    set_state(R"({riches = {foolsday = {data = {login = 3, cost = "x", czshop_buy = {[7] = 2}, jjctz = true,
                                                lc_day = false}},
                            hdtj = {data = {pray = 5, ljcz = true, lc_day = false}}}})");
    // A flag counts as 1 or 0, and text such as the "x" of cost as 0. The same name may differ by
    // family: with a star of 4, ny_star gives 1 in one and 4 in the other, and with a star of 0,
    // pet_star gives 1 and 0.
    const struct {
        std::string_view name;
        double festival, hdtj;
    } cases[] = {{"login", 3, 0}, {"pray", 0, 5},    {"czshop_buy", 2, 0}, {"item_use", 0, 0},
                 {"cost", 0, 0},  {"jjctz", 1, 0},   {"ljcz", 0, 1},       {"lc_day", 0, 0},
                 {"horse", 1, 1}, {"ny_star", 1, 4}, {"pet_star", 1, 0},   {"unknown", 0, 0}};
    for (const auto& [name, festival, hdtj] : cases) {
        EXPECT_EQ(biz.foolsday_cond_value(name, seven), festival) << name;
        EXPECT_EQ(biz.hdtjy_cond_value(name, seven), hdtj) << name;
    }
    EXPECT_EQ(biz.foolsday_cond_value("horse", list({8})), 0);
    EXPECT_EQ(biz.foolsday_cond_value("horse", nothing), 0);

    // This handle shares its table with biz, so changes made through it reach the judges.
    const Value judges = biz.foolsday_cond_judges.judges;
    judges.set("login", "vars[1]");
    // The expression was parsed at its first use and is kept, so the new text changes nothing:
    // vars[1] would have given 7.
    EXPECT_EQ(biz.foolsday_cond_value("login", seven), 3) << "parsed once";
    // A judge may also be a function, which gets the vars second and the activity's data third.
    // Here it doubles data.login, 2 * 3 = 6; cost holds text, and the result comes out as 0.
    judges.set("twice", function([](Arguments inputs) { return Value(2 * inputs[2][inputs[1][1]].number()); }));
    EXPECT_EQ(biz.foolsday_cond_value("twice", list({"login"})), 6);
    EXPECT_EQ(biz.foolsday_cond_value("twice", list({"cost"})), 0);
}

TEST_F(BusinessTest, OutfitJudges) {
    set_state(R"({pqianghuajj = {head = {2, 6, 3}, coat = {}}, pclothes = {head = 115342, coat = 0},
                  poutfits = {head = {level = 4, wash = {q = {4, 5, 6, "x"}}}}})");
    // The vars are a slot and a threshold. For the wash judge two entries of q reach 5, and the
    // text beside them counts for nothing.
    const std::pair<std::string_view, double> cases[] = {
        {"qhjj", 6}, {"equip_degree", 3}, {"outfit_level", 4}, {"outfit_wash_quaily", 2}, {"unknown", 0}};
    for (const auto& [name, value] : cases) {
        EXPECT_EQ(outfit_cond_value(record({{"fname", name}, {"vars", list({"head", 5})}})), value) << name;
        // The coat has an empty list, a 0 and no outfit at all, and each of these must give 0 and
        // not fail.
        EXPECT_EQ(outfit_cond_value(record({{"fname", name}, {"vars", list({"coat", 5})}})), 0) << name;
    }
    // As in the activities' judges, a flag that is set meets the condition.
    set_state("{poutfits = {ring = {level = true}, belt = {level = false}}}");
    for (const auto& [slot, value] : {std::pair{"ring", 1}, {"belt", 0}}) {
        EXPECT_EQ(outfit_cond_value(record({{"fname", "outfit_level"}, {"vars", list({slot})}})), value) << slot;
    }
    EXPECT_TRUE(holds(BIZ_config["outfit_meshlv"]["shoulder"], "{8, 8, 8, 9, 9, 9, 9, 10, 10, 10}"));
}

TEST_F(BusinessTest, ShoplistJudgesGiveTheTierReached) {
    using Progress = ShoplistProgress;
    // Without the activity a query gives empty progress and leaves Sdata untouched; with it, the
    // first query creates the empty record that the loop below writes into.
    EXPECT_EQ(shoplist_cond_judge("recharge"), Progress());
    EXPECT_FALSE(Sdata.has("riches"));

    calendar.activities = parse(R"({shoplist = {ccf = {conds = {
        {fname = "recharge", rewards = {{value = 100}, {value = 300}, {value = 600}}},
        {fname = "pet_star", vars = {7}, rewards = {{value = 0}, {value = 3}}},
        {fname = "blast", rewards = {{value = "odd"}}}}}}})");
    EXPECT_EQ(shoplist_cond_judge("recharge"), Progress());
    EXPECT_TRUE(holds(Sdata["riches"], "{shoplist = {data = {}}}"));
    // Progress is the tier and the value. 99 is short of the first tier at 100, exactly 300
    // reaches the second, and 5000 stays at the third and last.
    for (const Progress expected : {Progress{0, 99}, Progress{2, 300}, Progress{3, 5000}}) {
        Sdata["riches"]["shoplist"]["data"].set("recharge", expected.value);
        EXPECT_EQ(shoplist_cond_judge("recharge"), expected);
    }
    EXPECT_EQ(shoplist_cond_judge("loginnum"), Progress());
    // A tier whose value is no number cannot be compared and so is not reached.
    EXPECT_EQ(shoplist_cond_judge("blast"), Progress());
    EXPECT_EQ(shoplist_cond_judge("pet_star"), Progress()) << "without the pet, not even the tier at 0";
    set_state("{pets = {[7] = {}}}");
    // With the pet but no star, the value is 0, which meets the tier at 0.
    EXPECT_EQ(shoplist_cond_judge("pet_star"), (Progress{1, 0}));
}

}  // namespace
}  // namespace sablecrest
