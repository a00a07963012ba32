#include "code/config/config.h"

namespace sablecrest {

Modules wing_modules() {
    return {};
}

}  // namespace sablecrest
