#include "code/config/config.h"

namespace sablecrest {

Modules equip_modules() {
    return {};
}

}  // namespace sablecrest
