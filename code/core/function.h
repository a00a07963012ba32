// Functions as Values, for the few tables that hold one.
#pragma once

#include <functional>
#include <span>

#include "code/core/value.h"

namespace sablecrest {

// The arguments of a call, counted from 0; those that were not passed are nothing.
struct Arguments {
    std::span<const ValueView> passed;

    ValueView operator[](std::size_t place) const { return place < passed.size() ? passed[place] : nothing; }
};

using FunctionBody = std::function<Value(Arguments)>;

Value function(FunctionBody body);

// Calls with a number of arguments that is known only at run time.
Value call_with(ValueView function, Arguments arguments);

// Lets `fn`, whose parameters the list `names` names, also be called with one record of positional or named arguments.
Value dict_param_decorator(ValueView names, ValueView fn);

}  // namespace sablecrest
