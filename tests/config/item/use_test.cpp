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
    const Value pack = unserialize("{usable = true, uselimitlv = 14, usecost = 198, usecosttype = 'diamond'}");
    EXPECT_FALSE(can_use(pack, 13));
    EXPECT_TRUE(can_use(pack, 14));
    EXPECT_TRUE(can_use(with(pack, {{"uselimitlv", {}}}), 1));
    EXPECT_FALSE(can_use(with(pack, {{"usable", false}}), 99));
    EXPECT_EQ(use_price(pack), 198);
    EXPECT_EQ(use_price(with(pack, {{"usecosttype", "{ }"}})), 0);
}

TEST_F(ItemUse, APackRollsEachEntryOnItsOwn) {
    static constexpr Rolls rolls = {{{300007}, 4}, {{300007}, 1, 33'333}, {{16011, 16012}, 1, 66'666, {2, 1}}};
    const Value pack = item_with("addgqdl", rolls_param(rolls));
    EXPECT_EQ(pack_yield(pack).least, 4);
    EXPECT_EQ(pack_yield(pack).greatest, 6);

    const auto roll = [&](std::vector<int> draws) {
        return roll_pack(pack, [draws, next = 0U](std::int64_t) mutable { return draws.at(next++); });
    };
    EXPECT_TRUE(holds(roll({33'333, 66'666}), "{[300007] = 4}"));
    EXPECT_TRUE(holds(roll({33'332, 66'665, 1}), "{[300007] = 5, [16011] = 1}"));
    EXPECT_TRUE(holds(roll({99'999, 0, 2}), "{[300007] = 4, [16012] = 1}"));
    EXPECT_TRUE(holds(contents_param({{"coin", 500}}, {{"panduan2", true}}),
                      "{panduan2 = true, a = {{n = 500, p = 100000, ids = {coin = 1}}}}"));
}

TEST_F(ItemUse, ChoicesAndFashionsFollowTheAction) {
    const std::vector<Choice> goods = choices(item_with("ntoone", count_map({{36, 2}, {"coin", 500'000}})));
    ASSERT_EQ(goods.size(), 2U);
    EXPECT_TRUE(holds(goods[1].grants, "{coin = 500000}"));

    const Value rewards = unserialize("{item1 = {name = 'a'}, item2 = {name = 'b'}, ghzl_2 = {[341017] = 30}}");
    const std::vector<Choice> guild = choices(item_with("ghjz", rewards));
    ASSERT_EQ(guild.size(), 2U);
    EXPECT_EQ(guild[1].shown["name"], "b");
    EXPECT_TRUE(holds(guild[1].grants, "{[341017] = 30}"));
    EXPECT_TRUE(choices(item_with("adddj", drop_param(801))).empty());

    EXPECT_EQ(fashion_grant(item_with("shizhuang", unserialize("{id = 3, day = 7}")))->days, 7);
    EXPECT_FALSE(fashion_grant(item_with("shizhuang", unserialize("{id = 3, day = -1}")))->days);
    EXPECT_FALSE(fashion_grant(item_with("shizhuang", record())));
    EXPECT_FALSE(fashion_grant(item_with("chenghao", unserialize("{id = 3}"))));
}

TEST_F(ItemUse, ATargetIsAScreenAConditionOrNothing) {
    const auto active = [](std::int64_t weapon) { return weapon == 400; };
    EXPECT_FALSE(destination(unserialize("{usedf = '{turn}', turn = {}}")));
    EXPECT_FALSE(destination(unserialize("{usedf = '{turn}'}")));

    const Value token = record({{"usedf", ""}, {"turn", turn_to_feast("jieriduihuan")}});
    EXPECT_EQ(destination(token)->name, "wonder_activity");
    EXPECT_EQ(destination(token)->feastname, "jieriduihuan");
    EXPECT_FALSE(conditional_use(token, active));

    const auto iron = [](int weapon) { return record({{"turn", turn_to_divine_weapon(weapon, "是否兑换")}}); };
    EXPECT_FALSE(destination(iron(400)));
    EXPECT_EQ(conditional_use(iron(400), active)->action, ConditionalUse::Action::confirm_and_use);
    EXPECT_EQ(conditional_use(iron(400), active)->prompt, "是否兑换");
    EXPECT_EQ(conditional_use(iron(150), active)->action, ConditionalUse::Action::open_weapon);
    EXPECT_EQ(conditional_use(iron(150), active)->weapon_id, 150);
}

}  // namespace
}  // namespace sablecrest
