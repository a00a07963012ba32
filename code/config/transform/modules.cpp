#include "code/config/config.h"

namespace sablecrest {

Modules transform_modules() {
    return {};
}

}  // namespace sablecrest
