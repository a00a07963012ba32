#include "code/config/config.h"

namespace sablecrest {

Modules mount_modules() {
    return {};
}

}  // namespace sablecrest
