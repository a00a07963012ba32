// The shared namespace, in which modules publish their tables by name.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// A table published while no loading is under way (code/core/region.h) is frozen at once, at every depth, as the
// loaded ones are: what is published is read-only however it comes.
void publish(ValueView name, ValueView value);
Value published(ValueView name);

// Makes every table published so far, and every table inside one, read-only; the loading does so when it ends. The
// names themselves stay free to be published over, which is how a test puts a changed table in place of one.
void freeze_published();

// The table from every published name to its value.
Value all_published();
void forget_published();

// A published name, to be read like the Value that it holds at that moment:
//     inline constexpr Global cfg_horse{"cfg_horse"};   ...   cfg_horse["info"][id]["height"]
class Global {
public:
    using ConvertsToValue = void;

    constexpr explicit Global(Literal name) : name_(name) {}

    constexpr Literal name() const { return name_; }
    Value get() const { return published(name_); }
    operator Value() const { return get(); }
    Value operator[](ValueView key) const { return get()[key]; }
    void publish(ValueView value) const { sablecrest::publish(name_, value); }

private:
    Literal name_;
};

// A read-only empty table, the default where a record may be absent.
inline constexpr Global EMPTY{"EMPTY"};

}  // namespace sablecrest
