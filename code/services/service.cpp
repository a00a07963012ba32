/*
 * Raises the error for an empty service, with its name in the message.
 */
#include "code/services/service.h"

#include <string>

namespace sablecrest {

void missing_service(const char* name) {
    engine::fail(std::string("the service ") + name + " has not been provided");
}

}  // namespace sablecrest
