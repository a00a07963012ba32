// The words in which the tables of button rules are written. Each asks its service anew whenever the rule is used.
#pragma once

#include "code/core/tables.h"
#include "code/hud/groups/button_entry.h"

namespace sablecrest::rule {

// Serves as a visibility, badge or glow rule.
class Test {
public:
    explicit Test(std::function<bool()> holds);
    Test(const Test&);
    ~Test();

    bool operator()() const { return holds_(); }
    bool operator()(engine::Clip&, ButtonEntry&) const { return holds_(); }

private:
    std::function<bool()> holds_;
};

Test operator&&(const Test& first, const Test& second);
Test operator||(const Test& first, const Test& second);
Test operator!(const Test& test);

Test always();
Test open(std::string_view feature);
Test join(std::string_view activity);     // it runs and the player may join now
Test running(std::string_view activity);  // it runs, for whomever
Test flag(Literal name);                  // a hint flag of `Udata` is set

// A badge function of `JB` is lit; one that `JB` lacks is dark.
Test jb(std::string_view function);
Test jb(Literal function, Literal argument);
// A badge function gives a table with an entry.
Test jb_lists(Literal function);
// One of the badge keys fires.
Test check(std::initializer_list<Literal> keys);
// The badge that combined activities share.
Test shared(std::string_view activity, bool variant = false);

// A badge with a frame: an exclamation mark, an upgrade arrow or "new".
BadgeRule tanhao(const Test& lit);
BadgeRule tisheng(const Test& lit);
BadgeRule xin(const Test& lit);
// The second is asked only when the first is dark.
BadgeRule either(BadgeRule first, BadgeRule second);

}  // namespace sablecrest::rule
