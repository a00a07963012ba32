#include "code/core/function.h"

#include <vector>

namespace sablecrest {

Value dict_param_decorator(ValueView names, ValueView fn) {
    return function([names = Value(names), fn = Value(fn)](Arguments given) {
        if (given.passed.size() != 1 || !given[0].is_table()) return call_with(fn, given);
        std::vector<Value> spread;
        for (int position = 1; position <= names.length(); ++position) {
            spread.push_back(given[0].has(position) ? given[0][position] : given[0][names[position]]);
        }
        return call_with(fn, {std::vector<ValueView>(spread.begin(), spread.end())});
    });
}

}  // namespace sablecrest
