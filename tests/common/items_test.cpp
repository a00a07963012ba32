/*
 * Checks items and currencies from lookup to display: configuration and holdings, whether a cost
 * is covered, and the slots, tips, cost buttons and money widgets that show them. Most tests run
 * on the small tables that the first fixture publishes, so their numbers can be traced by hand.
 * The fixtures at the end keep the loaded configuration and go through all its currencies and
 * items. Clicks are judged by what the world or the server receives.
 */
#include "code/common/items.h"

#include "code/common/cost_widgets.h"
#include "code/common/item_slots.h"
#include "code/common/promotions.h"
#include "code/config/names.h"
#include "code/config/standin/grades.h"
#include "code/services/ui_movie.h"
#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

using engine::Clip;

class ItemsTest : public ClientTest {
protected:
    // Tests depend on these exact figures: 250 coins, 100 diamonds, three of item 1 in the bag,
    // and weapon 10 worn but not in the bag. Ids left out, above all 999, serve as unknown items.
    ItemsTest() {
        VD.publish(parse(R"({coin = {name = '金币', path = 'coin', quality = 4}, diamond = {quality = 5}, energy = {},
                             clubcoin = {}, zijin = {}, mjjjf = {}, rmb = {path = 'rmb'}})"));
        cfg_item.publish(parse(R"({
            [1] = {id = 1, name = '药', bln = '小', desc = '回血', path = 'potion', quality = 5},
            [2] = {quality = 5, quality2 = 7}, [3] = {quality = 6}, [4] = {quality = 5}, [5] = {quality = 0},
            [10] = {caty = 'equip', itemcaty = 'weapon', name = '剑', path = '3', quality = 4, param = {equipid = 9}},
            [11] = {itemcaty = 'equipsp', name = '盔', path = 3, param = {part = 'head'}},
            [12] = {caty = 'equip', itemcaty = 'horseequip', name = '鞍', path = 'saddle'},
            [13] = {itemcaty = 'shizhuang', param = {id = 999}},
            [20] = {param = {spop = {caty = 'wing', id = 7}}}, [21] = {param = {spop = {caty = 'pet', id = 8}}},
            [22] = {param = {spop = {caty = 'bianshen'}}}, [23] = {param = {spop = {caty = 'bianshenequip'}}}})"));
        cfg_zb.publish(parse("{[9] = {name = {flame = '炎剑', luoli = '炮'}}}"));
        set_state(R"({pinfo = {job = 'flame', coin = 250, diamond = 100, energy = 7}, pbag = {[1] = 3},
                      pclub = {clubcoin = 20}, club = {zijin = 30}, pclothes = {weapon = 10},
                      riches = {mjj = {data = {jifen = 50, costjifen = 10}}, gtzb = {data = {token = 6}}}})");
    }

    Clip& make(std::string_view template_name) {
        Clip& clip = stage.root().attach(template_name, "clip", 0);
        clip.x = clip.y = 300;
        return clip;
    }

    // The dialog that a click opens, or the number that it asks the server for.
    std::string outcome_of_click(const Clip& clip) {
        // Both lists are emptied first, so the answer belongs to this click alone. A request to
        // the server takes precedence over a dialog.
        world.dialogs.clear();
        server.requests.clear();
        click(clip);
        if (!server.requests.empty()) return concat(server.requests[0].rpc, " ", server.requests[0].param["num"]);
        return world.dialogs.empty() ? "" : world.dialogs[0].name;
    }
};

TEST_F(ItemsTest, LookupFallsBackToActivityCurrenciesAndTheStub) {
    // An unknown id gives a stub marked err, not an empty value, so callers that need a real item
    // have to look at that mark.
    EXPECT_TRUE(holds(gf9(999), "{err = true, quality = 1, bln = '错误'}"));
    EXPECT_EQ(gf9("coin")["name"], "金币");
    // An activity's own currency is unknown until the calendar lists that activity; its amount
    // comes from riches, where gtzb holds 6.
    EXPECT_FALSE(getItemConfigExt("token", "gtzb"));
    calendar.activities = parse("{gtzb = {ccf = {daibi = {token = {name = '令'}}}}}");
    EXPECT_EQ(getItemConfigExt("token", "gtzb")["name"], "令");
    EXPECT_EQ(getItemNumExt("token", "gtzb"), 6);
    EXPECT_EQ(getItemNumExt("token", "other"), 0);
}

TEST_F(ItemsTest, IconsAndNamesDependOnTheClass) {
    const auto look = [](int id, const char* job) {
        return getItemPath(id, job).path + ' ' + getItemPath(id, job).name;
    };
    EXPECT_EQ(look(1, "flame"), "potion 药");
    EXPECT_EQ(look(10, "flame"), "equip_weapon_flame_3 炎剑");
    // The same weapon gets another icon number and another name for this class; the name comes
    // from cfg_zb under equipid 9.
    EXPECT_EQ(look(10, "luoli"), "equip_weapon_luoli_1 炮");
    EXPECT_EQ(look(11, "frozen"), "equip_head_frozen_3 盔碎片");
    EXPECT_EQ(look(12, "flame"), "saddle 鞍");
    // Fashion 999 isn't in the table, so the icon of the first row stands in.
    EXPECT_EQ(getItemPath(13, "flame").path, LB["SHIZHUANG"]["info"][1]["icon"]["flame"].text());
    // Unlike gf9, the icon lookup throws on an unknown id and returns no stub.
    EXPECT_THROW(getItemPath(999, "flame"), Error);
}

TEST_F(ItemsTest, EachTestKnowsItsOwnCurrencies) {
    struct Case {
        ValueView reference;
        double owned;
        bool by_map, by_ext, by_currency, by_pinfo;
    };
    // Each row asks for exactly what the player owns, so a false flag means that the function
    // doesn't know that currency. Only checkIsEnough knows all five. The 40 of mjjjf is 50 earned
    // less 10 spent.
    for (const Case& c : {Case{"energy", 7, true, true, true, true},
                          {"clubcoin", 20, true, true, true, false},
                          {"zijin", 30, true, true, false, false},
                          {"mjjjf", 40, false, false, false, false},
                          {1, 3, true, true, false, true}}) {
        SCOPED_TRACE(tostring(c.reference));
        const Value cost = record({{c.reference, c.owned}});
        EXPECT_TRUE(checkIsEnough(c.reference, c.owned));
        EXPECT_FALSE(checkIsEnough(c.reference, c.owned + 1, false));
        EXPECT_EQ(checkIsEnoughItems(cost, false), c.by_map);
        EXPECT_EQ(checkIsEnoughExt(c.reference, c.owned), c.by_ext);
        EXPECT_EQ(isHasEnough(c.owned, c.reference), c.by_currency);
        EXPECT_EQ(is_enough_items(cost), c.by_pinfo);
    }
    // This count gives 0 although pinfo holds 7 energy, so it can't be used for such a currency.
    EXPECT_EQ(getItemNumber("energy"), 0);
    EXPECT_TRUE(world.dialogs.empty());
    // Diamond and energy are both one short, but only a single dialog opens, for the diamond.
    EXPECT_FALSE(checkIsEnoughItems(parse("{coin = 1, diamond = 101, energy = 8}")));
    ASSERT_EQ(world.dialogs.size(), 1u);
    EXPECT_TRUE(holds(world.dialogs[0].data, "{status = 'notenough', itemid = 'diamond'}"));
}

TEST_F(ItemsTest, TimesPayableAndDisplayOrder) {
    // The scarcest part decides: 250 coins pay 100 twice, and a missing item 2 brings that to 0.
    // Item 10 is payable once although only worn. A part that costs 0 is ignored, which leaves
    // three of item 1, and an empty cost gives 0, not an endless number.
    for (const auto& [cost, times] : {std::pair{"{coin = 100}", 2},
                                      {"{coin = 100, [2] = 1}", 0},
                                      {"{[10] = 1}", 1},
                                      {"{coin = 0, [1] = 1}", 3},
                                      {"{}", 0}}) {
        EXPECT_EQ(getEnoughTimes(parse(cost)), times) << cost;
    }
    std::string order;
    for (const Value& entry : formatitems(parse("{coin = 1, diamond = 1, 1, 1, 1, 1, [999] = 1}")).items()) {
        order += concat(entry["id"], " ");
    }
    // Grades run downwards: item 3 has 6, then 2, 4, 1 and diamond have 5, coin has 4, and the
    // unknown 999 comes last with the stub's 1.
    EXPECT_EQ(order, "3 2 4 1 diamond coin 999 ");
    const Value awards = parse("{{itemid = 5}, {id = 6, job = {flame = 7, frozen = 8}}}");
    // With no class named, the player's own applies: flame, hence 7.
    EXPECT_TRUE(holds(list({getItemId(awards, 1), getItemId(awards, 2), getItemId(awards, 2, "frozen")}), "{5, 7, 8}"));
}

TEST_F(ItemsTest, PromotionsShowWhenMaterialRunsShortOrAtTheExactPercentage) {
    const Value costs = parse("{{num = 9}, {num = 1}, {num = 1}, {num = 1}, {num = 0}, {num = 0}, {num = 1}}");
    EXPECT_FALSE(showMaterial("qianghua", 1, costs, 2));
    EXPECT_TRUE(showMaterial("qianghua", 1, costs, 1));
    EXPECT_TRUE(showMaterial("fumo", 1, costs, 7));
    const Value hundred = ladder(1, 100, [](int level) { return level; });
    // Step 7 of 100 is exactly 7 per cent. One of three is 33.3 and so doesn't match 33, and a
    // progress of 0 doesn't show even where 0 is asked for.
    EXPECT_TRUE(showJindu("a", 7, hundred, parse("{a = {jindu = 7}}")));
    EXPECT_FALSE(showJindu("a", 1, list({1, 2, 3}), parse("{a = {jindu = 33}}")));
    EXPECT_FALSE(showJindu("a", 0, hundred, parse("{a = {jindu = 0}}")));
}

TEST_F(ItemsTest, ASlotShowsItsItem) {
    Clip& slot = make("ItemSlotMC");
    // A count of 0 leaves the number blank, and shortening starts at a million, not below.
    for (const auto& [count, text] : {std::pair{0, ""}, {999999, "999999"}, {1000000, "100万"}}) {
        initItemMc(slot, 1, count);
        EXPECT_EQ(slot.field("num").text(), text);
    }
    EXPECT_EQ(slot.field("LBName").text(), "小");
    EXPECT_EQ(slot.field("itemName").textColor(), quality_rgb(5));
    EXPECT_EQ(slot.field("icon").htmlText(), "<img src='img://res/icon/potion.png' width='72' height='72'>");
    initItemMc(slot, 2);
    // The effect follows quality2 where an item has one, so item 2 shows 5 on its frame and 7 on
    // its effect.
    EXPECT_EQ(slot["quality"].frame(), 5);
    EXPECT_EQ(slot["effect"].frame(), 7);
    initItemMc(slot, 5);  // grade 0 has a frame of its own, not that of grade 1
    EXPECT_EQ(slot["quality"].frame(), 0);
    EXPECT_EQ(slot["effect"].frame(), 0);
    EXPECT_EQ(error_of([&] { initItemMc(slot, 999); }), "[_G.initItemMc] no item where itemid = 999");

    // Where initItemMc throws, this one shows the stub: its name, the count with a separator, no
    // icon, and no answer to a click.
    initItemMcExt(slot, 999, 12345);
    EXPECT_EQ(slot.field("LBName").text() + slot.field("num").text() + slot.field("icon").htmlText(), "错误12,345");
    EXPECT_EQ(outcome_of_click(slot), "");
}

TEST_F(ItemsTest, AClickTakesTheRoadOfItsItemAndWorld) {
    struct Case {
        int item;
        // The last three are the dialogs expected after initItemMc, initItemMcExt and
        // initItemMcForList, in that order; an empty string means that the click does nothing.
        const char *iname, *iiname, *plain, *activity, *in_list;
    };
    gating.open("ny");
    ButtonList rows;
    // Item 1 opens in the city and in the home courtyard but not in the field, while equipment
    // opens its tip in the field too. Item 22 in godone is where the list differs from both other
    // ways, and item 23 is where only initItemMcExt stays silent.
    for (const Case& c : {Case{1, "city", "", "item", "item", "item"},
                          {1, "field", "yewai", "", "", ""},
                          {1, "home", "courtyard", "item", "item", "item"},
                          {10, "field", "", "equiptip", "equiptip", "equiptip"},
                          {20, "field", "", "wing", "wing", "wing"},
                          {21, "city", "", "", "", ""},
                          {22, "jiehuang", "", "item", "item", "item"},
                          {22, "field", "godone", "", "", "item"},
                          {23, "city", "", "bianshenequip_en_tip_cx", "", "bianshenequip_en_tip_cx"}}) {
        SCOPED_TRACE(concat(c.item, " in ", c.iname));
        world.iname = c.iname;
        world.iiname = c.iiname;
        Clip& slot = make("ItemSlotMC");
        initItemMc(slot, c.item);
        EXPECT_EQ(outcome_of_click(slot), c.plain);
        initItemMcExt(slot, c.item);
        EXPECT_EQ(outcome_of_click(slot), c.activity);
        EXPECT_EQ(outcome_of_click(initItemMcForList(rows, slot, c.item)), c.in_list);
    }
    Clip& slot = make("ItemSlotMC");
    // With no_equip, equipment opens the plain item dialog in place of its tip.
    initItemMc(slot, 10, 1, {.no_equip = true});
    EXPECT_EQ(outcome_of_click(slot), "item");
    // The slot was filled while a world existed; a click after it has gone must do nothing.
    currWorld = nullptr;
    EXPECT_EQ(outcome_of_click(slot), "");
}

TEST_F(ItemsTest, OnlyAGameMasterGetsItemsByShiftClick) {
    Clip& slot = make("ItemSlotMC");
    platform.input.shift = true;
    initItemMc(slot, 1, 5);
    // Shift alone changes nothing; the game_master setting must be on as well.
    EXPECT_EQ(outcome_of_click(slot), "item");

    settings::game_master = true;
    EXPECT_EQ(outcome_of_click(slot), "getitem 5");
    initItemMc(slot, "coin", 5);
    // The amount asked for isn't always the one shown. Coin asks for 1000000 even with 5 in the
    // slot, and item 1 shown as 2000000 asks for 100, but item 20 asks for its full 2000000.
    EXPECT_EQ(outcome_of_click(slot), "getitem 1000000");
    initItemMc(slot, 1, 2000000);
    EXPECT_EQ(outcome_of_click(slot), "getitem 100");
    initItemMc(slot, 20, 2000000);
    EXPECT_EQ(outcome_of_click(slot), "getitem 2000000");
    initItemMcExt(slot, 20, 5);
    // Filled through initItemMcExt, the same item asks for 100 whatever its count of 5 says.
    EXPECT_EQ(outcome_of_click(slot), "getitem 100");
    ButtonList rows;
    EXPECT_EQ(outcome_of_click(initItemMcForList(rows, slot, 22, 5)), "getitem 5");
    EXPECT_EQ(outcome_of_click(initItemMcForList(rows, slot, 23, 5)), "bianshenequip_en_tip_cx");
}

TEST_F(ItemsTest, ATipStandsBesideItsTriggerAndOnTheScreen) {
    Clip& trigger = make("PlainButtonMC");  // 140 by 44
    // The two triggers are one pixel apart, on either side of both limits. From 706 the tip goes
    // 240 to the right, to 946, and from 707 it goes 240 to the left, to 467. Likewise 142 puts it
    // 80 higher, and 141 puts it 122 lower.
    for (const auto& [x, y, tip_x, tip_y] : {std::array{706, 142, 946, 62}, {707, 141, 467, 263}}) {
        trigger.x = x;
        trigger.y = y;
        addTipsBtn(trigger, 1);
        platform.input.move_to(x, y);
        platform.input.press(engine::MouseButton::left);
        // The tip needs the button held down this long and goes at the release.
        advance(500);
        ASSERT_TRUE(tips.box);
        EXPECT_EQ(tips.box->title, concat("<font color='", quality_html(5), "'>药</font>"));
        EXPECT_EQ(engine::Vec2(tips.box->x, tips.box->y), engine::Vec2(tip_x, tip_y));
        platform.input.release(engine::MouseButton::left);
        EXPECT_FALSE(tips.box);
    }
    // A short click opens the item's dialog instead; that it is the first one shows that the long
    // presses opened none.
    click(trigger);
    EXPECT_TRUE(
        holds(world.dialogs.at(0).data, "{exist = true, status = 'itemstate', withgetfrom = true, itemid = 1}"));
}

TEST_F(ItemsTest, ACostButtonFollowsTheHoldingsWithoutDrifting) {
    Clip& button = make("CostButtonMC");
    Clip& group = button["container"]["cc"];
    const engine::TextField& label = button["container"].field("btntext2");
    const engine::TextField& count = group.field("usenumber");
    // Noted before the first layout, since each later shift is measured from here.
    const double base = group.x;

    setBtnData(button, "买", "diamond", 12000);
    EXPECT_EQ(group.x, base - 40);
    EXPECT_EQ(group["useicon"].width(), 32);
    EXPECT_EQ(count.text(), "12,000");
    EXPECT_EQ(count.textColor(), 0xFF0000u);
    setBtnData(button, "买", "coin", 50);
    // The shift is 15 from the starting place, not from the 40 of the longer price before it;
    // otherwise the group would creep left with each new price.
    EXPECT_EQ(group.x, base - 15);
    EXPECT_EQ(group["useicon"].width(), 40);
    EXPECT_EQ(label.textColor(), 0xFFDDAAu);
    // The holdings change without any call to the button. Coin is now one short of 50, and
    // refeshBtn must notice it from the price it was given earlier.
    set_state("{pinfo = {coin = 49}, pbag = {1500}}");
    refeshBtn(button);
    EXPECT_EQ(label.textColor(), 0xFF0000u);

    // Here the caller supplies the amount owned, so a refresh has to keep comparing 5 with 5.
    setBtnXiaohao(button, "换", "token", 5, 5);
    refeshBtn(button);
    EXPECT_EQ(label.textColor(), 0xFFDDAAu);
    setBtnData(button, "买", "rmb", 6);
    EXPECT_EQ(label.textColor(), 0xFFFFFFu);
    setBtnData(button, "用", 1, 2, {.show_owned = true});
    // Of the 1500 owned, only 999+ is shown; the price after the slash is given in full.
    EXPECT_EQ(count.text(), "999+/2");
    setBtnData(button, "好");
    // A button without a price hides its whole price group.
    EXPECT_FALSE(group.visible());
    EXPECT_TRUE(world.dialogs.empty());
}

TEST_F(ItemsTest, AmountsAreColouredByWhetherTheyAreCovered) {
    Clip& widget = make("MoneyMC");
    engine::TextField& amount = widget.field("num");
    setMoneyMc(widget, "clubcoin");
    // With no count given, the widget shows what the player owns.
    EXPECT_EQ(amount.text(), "20");
    setMoneyMc(widget, "coin", {.count = 300, .clickable = true, .is_cost = true});
    EXPECT_EQ(widget.field("name").text() + amount.text(), "金币x300");
    // Marked as a cost, 300 is compared with the 250 coins owned and turns red.
    EXPECT_EQ(amount.textColor(), commoncolor["red"].integer());
    click(widget);
    EXPECT_EQ(main_ui.money_clicks.size(), 1u);

    // Owning exactly the amount is enough. The text is shortened to tens of thousands only because
    // the last argument asks for it.
    EXPECT_TRUE(formatText(amount, 150000, 150000, "x", true));
    EXPECT_EQ(amount.text(), "x15万");
    EXPECT_FALSE(formatText(amount, 5, 4));
    EXPECT_EQ(amount.textColor(), 0xFF0000u);
}

// Publishes no tables of its own, so the tests see the configuration as it was loaded.
class RealItems : public ClientTest {};

// The loaded currencies are read-only: looking one up, showing it or sorting it writes nothing into them.
TEST_F(RealItems, EveryCurrencyIsLookedUpShownAndSortedAsItLoaded) {
    Clip& widget = stage.root().attach("MoneyMC", "money", 0);
    Clip& button = stage.root().attach("CostButtonMC", "cost", 1);
    // The exact count makes sure that the loop below runs over the full table; it has to be
    // changed along with the table.
    EXPECT_EQ(VD.get().count(), 28);
    for (const auto& [key, currency] : VD.get().pairs()) {
        ASSERT_EQ(gf9(key), currency) << key;
        EXPECT_EQ(currency["id"], key);
        ASSERT_NO_THROW(setMoneyMc(widget, key)) << key;
        EXPECT_EQ(widget.field("name").text(), currency["name"].text()) << key;
        ASSERT_NO_THROW(setBtnData(button, "买", key, 1)) << key;
        // Sorted beside item 50, the currency must remain an entry of its own, so two come back.
        EXPECT_EQ(formatitems(record({{key, 1}, {50, 1}})).length(), 2) << key;
    }
}

TEST_F(RealItems, EveryItemFillsASlotForEveryClass) {
    Clip& slot = stage.root().attach("ItemSlotMC", "slot", 0);
    EXPECT_EQ(cfg_item.get().count(), 4119);
    for (const char* job : {"flame", "thunder", "frozen", "luoli"}) {
        // The slot takes its class from the player's state, whereas getItemPath below is told it,
        // so both must be given the same job.
        set_state(format("{pinfo = {job = '%s'}}", job));
        for (const Entry& item : cfg_item.get().pairs()) {
            const Value& id = item.key;
            ASSERT_NO_THROW(initItemMc(slot, id, 1)) << id << " for " << job;
            EXPECT_NE(slot.field("itemName").text(), "") << id << " for " << job;
            // The one record without an icon is a title among the fashion items.
            EXPECT_EQ(getItemPath(id, job).path.empty(), id == 392002) << id << " for " << job;
        }
    }
}

}  // namespace
}  // namespace sablecrest
