#include "code/core/paths.h"

#include <algorithm>

#include "code/core/format.h"

namespace sablecrest {

Value at_path(ValueView root, std::string_view path) {
    Value reached = root;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('.'));
        const std::optional<double> number = tonumber(step);
        reached = reached.has(number) ? reached[number] : reached[step];
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return reached;
}

}  // namespace sablecrest
