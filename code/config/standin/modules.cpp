#include "code/config/config.h"

namespace sablecrest {

Modules standin_modules() {
    return {};
}

}  // namespace sablecrest
