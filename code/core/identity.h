// Who the client is: request signatures, its version and the device's identity.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

namespace string {
// The MD5 of the parameters as "a=x&b=2", sorted by name, with the key right behind them.
std::string genVerify(ValueView params, std::string_view key);
}  // namespace string

std::string getVersion();
std::string getIdentity();

}  // namespace sablecrest
