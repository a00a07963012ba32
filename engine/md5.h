// The MD5 digest (RFC 1321) that the servers expect in request signatures.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// 32 lower-case hexadecimal digits.
std::string md5_hex(std::string_view text);

}  // namespace engine
