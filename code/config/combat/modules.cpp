#include "code/config/config.h"

namespace sablecrest {

Modules combat_modules() {
    return {};
}

}  // namespace sablecrest
