// Reading an item record: whether it can be used, what a use yields or offers, and where the item leads.
#pragma once

#include <functional>
#include <vector>

#include "code/core/value.h"

namespace sablecrest {

// Having a use action is not enough: some packs are opened only as part of another.
bool can_use(ValueView item, int player_level);

// What one use costs in diamonds. A `usecost` without that currency is no price.
std::int64_t use_price(ValueView item);

// The chances of an "addgqdl" pack are out of this.
inline constexpr int certain_chance = 100'000;

// The range that such a pack's description states: the sum of its certain entries, and of all.
struct PackYield {
    std::int64_t least = 0;
    std::int64_t greatest = 0;
};
PackYield pack_yield(ValueView item);

// One opening of such a pack, as a map from item to count. `draw(n)` gives a whole number from 0 to n - 1.
Value roll_pack(ValueView item, const std::function<std::int64_t(std::int64_t)>& draw);

struct Choice {
    Value shown;   // a guild reward's {icon, name, desc}; nothing where the option is shown as its item
    Value grants;  // a map from item to count; nothing where only `shown` tells the outcome
};

// The options of which the player picks one before the use ("ntoone", "qzjz", "ghjz"); none for other actions.
std::vector<Choice> choices(ValueView item);

struct FashionGrant {
    std::int64_t fashion = 0;
    std::optional<std::int64_t> days;  // none: without end
};
std::optional<FashionGrant> fashion_grant(ValueView item);

// What a discount coupon offers: the pack that it sells, the price paid in tenths of the full price (3.5 pays 35 %),
// and how many of it may be spent a day.
struct CouponTerms {
    std::int64_t pack = 0;
    double tenths = 0;
    std::optional<std::int64_t> daily_limit;  // none: as many as held
};
std::optional<CouponTerms> coupon_terms(ValueView item);

// The screen that an item leads to. Whatever the target doesn't name is nothing.
struct Destination {
    Value name;
    Value tab1;  // a tab's key, a wing id or a divine weapon's position
    Value tab2;
    Value args;
    Value power;
    Value feastname;
    bool isscene = false;
};

// None for an item that leads nowhere, and for one whose target is conditional.
std::optional<Destination> destination(ValueView item);

// What the button of a meteoric iron does: lead to its divine weapon or, once that is active, ask and then use it.
struct ConditionalUse {
    enum class Action { open_weapon, confirm_and_use };
    Action action = Action::open_weapon;
    std::int64_t weapon_id = 0;
    Value prompt;
};
// None for an item without a condition, and for a condition that tests or does anything else.
std::optional<ConditionalUse> conditional_use(ValueView item, const std::function<bool(std::int64_t)>& weapon_active);

}  // namespace sablecrest
