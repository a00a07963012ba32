#include "code/config/config.h"

namespace sablecrest {

Modules help_modules() {
    return {};
}

}  // namespace sablecrest
