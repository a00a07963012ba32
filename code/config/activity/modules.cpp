#include "code/config/config.h"

namespace sablecrest {

Modules activity_modules() {
    return {};
}

}  // namespace sablecrest
