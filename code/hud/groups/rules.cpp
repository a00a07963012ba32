/*
 * Builds closures that keep names and smaller rules and work out their answer when they are
 * called. Simple questions become a Test, the operators join Tests into larger ones, and the frame
 * functions wrap a Test into a BadgeRule. Since a rule keeps its own copies of its parts, it can
 * outlive the words it was built from.
 */
#include "code/hud/groups/rules.h"

#include "code/services/gating.h"
#include "code/services/user_state.h"

namespace sablecrest::rule {
namespace {

BadgeRule framed(const Test& lit, Literal frame) {
    return [lit, frame] { return Badge(lit(), frame); };
}

}  // namespace

// Out of line, so that a table of a hundred rules compiles quickly.
Test::Test(std::function<bool()> holds) : holds_(std::move(holds)) {}
Test::Test(const Test&) = default;
Test::~Test() = default;

Test operator&&(const Test& first, const Test& second) {
    // Both operands are built at once, unlike with the built-in operator; the short circuit
    // happens inside the closure, so second is not asked when first fails.
    return Test([first, second] { return first() && second(); });
}

Test operator||(const Test& first, const Test& second) {
    return Test([first, second] { return first() || second(); });
}

Test operator!(const Test& test) {
    return Test([test] { return !test(); });
}

Test always() {
    return Test([] { return true; });
}

Test open(std::string_view feature) {
    return Test([name = std::string(feature)] { return JB->isopen(name); });
}

Test join(std::string_view activity) {
    return Test([name = std::string(activity)] { return JB->canjoin(name); });
}

Test running(std::string_view activity) {
    return Test([name = std::string(activity)] { return static_cast<bool>(cfeastBy(name)); });
}

Test flag(Literal name) {
    return Test([name] { return static_cast<bool>(Udata->get(name)); });
}

Test jb(std::string_view function) {
    return Test([name = std::string(function)] { return static_cast<bool>(JB->call(name)); });
}

Test jb(Literal function, Literal argument) {
    return Test([function, argument] { return static_cast<bool>(JB->call(function, {argument})); });
}

Test jb_lists(Literal function) {
    return Test([function] { return JB->call(function).count() > 0; });
}

Test check(std::initializer_list<Literal> keys) {
    return Test([keys = std::vector(keys)] {
        // An empty list of keys gives false.
        return std::ranges::any_of(keys, [](std::string_view key) { return JB->fires(key); });
    });
}

Test shared(std::string_view activity, bool variant) {
    return Test([name = std::string(activity), variant] { return JB->tongyonghd(name, variant); });
}

BadgeRule tanhao(const Test& lit) {
    return framed(lit, "tanhao");
}

BadgeRule tisheng(const Test& lit) {
    return framed(lit, "tisheng");
}

BadgeRule xin(const Test& lit) {
    return framed(lit, "xin");
}

BadgeRule either(BadgeRule first, BadgeRule second) {
    return [first = std::move(first), second = std::move(second)] {
        // The first badge is kept so that its function runs once and its frame goes with it: a lit
        // tanhao hides a tisheng that is lit too.
        const Badge badge = first();
        return badge.lit ? badge : second();
    };
}

}  // namespace sablecrest::rule
