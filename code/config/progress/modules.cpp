#include "code/config/config.h"

namespace sablecrest {

Modules progress_modules() {
    return {};
}

}  // namespace sablecrest
