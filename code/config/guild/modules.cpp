#include "code/config/config.h"

namespace sablecrest {

Modules guild_modules() {
    return {};
}

}  // namespace sablecrest
