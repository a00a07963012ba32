/*
 * Checks what using an item does, as read from its row in cfg_item: who may use it and at what
 * price, what a pack, choice, fashion or coupon hands out, and where a use leads. Real rows serve
 * where one shows the case; small built rows cover the rest. Draws and weapon state come in as
 * callables, so every outcome is fixed.
 */
#include "code/config/item/use.h"

#include "code/config/item/forms.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

class ItemUse : public ConfigTest {};

Value item_with(ValueView action, ValueView param) {
    return record({{"usedf", action}, {"param", param}});
}

TEST_F(ItemUse, NeedsTheFlagAndTheLevelAndIsPricedOnlyInDiamonds) {
    EXPECT_FALSE(can_use(cfg_item[1081], 13));
    EXPECT_TRUE(can_use(cfg_item[1081], 14));
    EXPECT_TRUE(can_use(cfg_item[1001], 1));
    EXPECT_FALSE(can_use(cfg_item[341194], 99));  // has an action, but is not usable
    EXPECT_EQ(use_price(cfg_item[15150]), 198);
    EXPECT_EQ(use_price(cfg_item[200021]), 0);  // costs 15 of no currency
}

TEST_F(ItemUse, APackRollsEachEntryOnItsOwn) {
    static constexpr Rolls rolls = {{{300007}, 4}, {{300007}, 1, 33'333}, {{16011, 16012}, 1, 66'666, {2, 1}}};
    const Value pack = item_with("addgqdl", rolls_param(rolls));
    // The least counts the entry without a chance, 4. The greatest adds one from each of the
    // others, 4 + 1 + 1 = 6, since the third entry gives one of its two ids, not both.
    EXPECT_EQ(pack_yield(pack).least, 4);
    EXPECT_EQ(pack_yield(pack).greatest, 6);

    // Replays the listed draws in order. One draw too many makes at() throw, so a list also bounds
    // how many draws a roll may take.
    const auto roll = [&](std::vector<int> draws) {
        return roll_pack(pack, [draws, next = 0U](std::int64_t) mutable { return draws.at(next++); });
    };
    // An entry succeeds when its draw is below its chance, so 33'333 and 66'666 just miss. Two
    // draws suffice for three entries: the certain one takes none, and a failed one skips its
    // weight draw.
    EXPECT_TRUE(holds(roll({33'333, 66'666}), "{[300007] = 4}"));
    // Both draws now succeed, and a third picks the id: with weights 2 to 1, draw 1 falls to 16011
    // and draw 2, in the next case, to 16012.
    EXPECT_TRUE(holds(roll({33'332, 66'665, 1}), "{[300007] = 5, [16011] = 1}"));
    EXPECT_TRUE(holds(roll({99'999, 0, 2}), "{[300007] = 4, [16012] = 1}"));
    EXPECT_TRUE(holds(contents_param({{"coin", 500}}, {{"panduan2", true}}),
                      "{panduan2 = true, a = {{n = 500, p = 100000, ids = {coin = 1}}}}"));
}

TEST_F(ItemUse, ChoicesAndFashionsFollowTheAction) {
    const std::vector<Choice> goods = choices(cfg_item[307101]);
    // ASSERT rather than EXPECT, because back() on an empty vector is undefined.
    ASSERT_EQ(goods.size(), 8U);
    EXPECT_TRUE(holds(goods.back().grants, "{coin = 500000}"));

    const std::vector<Choice> guild = choices(cfg_item[69]);
    ASSERT_EQ(guild.size(), 2U);
    EXPECT_EQ(guild[1].shown, cfg_item[69]["param"]["item2"]);
    EXPECT_TRUE(holds(guild[1].grants, "{[341017] = 30}"));
    EXPECT_EQ(choices(cfg_item[68]).size(), 2U);
    EXPECT_TRUE(choices(cfg_item[801]).empty());

    EXPECT_EQ(fashion_grant(cfg_item[395003]).value().days, 7);
    // value() needs a grant to be there, so this is a fashion without a day count; the next two
    // cases have no grant at all.
    EXPECT_FALSE(fashion_grant(cfg_item[395005]).value().days);
    EXPECT_FALSE(fashion_grant(item_with("shizhuang", record())));
    EXPECT_FALSE(fashion_grant(cfg_item[392001]));  // a title
}

TEST_F(ItemUse, ACouponWithoutADailyLimitHasNone) {
    const CouponTerms limited = coupon_terms(cfg_item[380049]).value();
    EXPECT_EQ(limited.pack, 364045);
    EXPECT_EQ(limited.tenths, 3.5);
    EXPECT_EQ(limited.daily_limit, 20);
    const CouponTerms unlimited = coupon_terms(cfg_item[380051]).value();
    EXPECT_EQ(unlimited.tenths, 5.5);
    EXPECT_FALSE(unlimited.daily_limit);
    EXPECT_EQ(coupon_terms(cfg_item[380073]).value().pack, 364066);  // a pack of the next page
    EXPECT_FALSE(coupon_terms(cfg_item[364045]));                    // the pack itself
}

TEST_F(ItemUse, ATargetIsAScreenAConditionOrNothing) {
    const auto active = [](std::int64_t weapon) { return weapon == 400; };
    EXPECT_FALSE(destination(cfg_item[200]));
    EXPECT_FALSE(destination(at("VD.coin")));

    EXPECT_EQ(destination(cfg_item[331000]).value().name, "wonder_activity");
    EXPECT_EQ(destination(cfg_item[331000]).value().feastname, "jieriduihuan");
    EXPECT_FALSE(conditional_use(cfg_item[331000], active));

    EXPECT_FALSE(destination(cfg_item[303100]));
    const ConditionalUse spare = conditional_use(cfg_item[303100], active).value();
    EXPECT_EQ(spare.action, ConditionalUse::Action::confirm_and_use);
    EXPECT_EQ(spare.prompt, "你已激活对应神兵，是否兑换为陨铁残片*1200");
    const ConditionalUse needed = conditional_use(cfg_item[303300], active).value();
    EXPECT_EQ(needed.action, ConditionalUse::Action::open_weapon);
    EXPECT_EQ(needed.weapon_id, 150);
}

TEST_F(ItemUse, AConditionTakesTheBranchesThatItsTextNames) {
    const auto active = [](std::int64_t weapon) { return weapon == 400; };
    const auto iron = [](ValueView form, int weapon) {
        return record({{"turn", with(cfg_item[303100]["turn"], {{"conduse", form}, {"sbid", weapon}})}});
    };
    // The text swaps the branches: active weapon 400 now opens the weapon and inactive 100 is
    // used, the reverse of the rows above.
    EXPECT_EQ(conditional_use(iron("issb?sbto:use", 400), active).value().action, ConditionalUse::Action::open_weapon);
    EXPECT_EQ(conditional_use(iron("issb?sbto:use", 100), active).value().action,
              ConditionalUse::Action::confirm_and_use);
    // In turn: an unknown condition, no second branch, an unknown branch and no branches. Each is
    // refused as a whole, even with weapon 400 active.
    for (const ValueView form : {"isvip?use:sbto", "issb?use", "issb?open:sbto", "issb"}) {
        EXPECT_FALSE(conditional_use(iron(form, 400), active)) << form.text();
    }
}

}  // namespace
}  // namespace sablecrest
