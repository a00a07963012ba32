/*
 * Hashes text through the library's `MD5Data`; the returned string copies the digits from the
 * local buffer.
 */
#include "engine/md5.h"

#include <array>
#include <cstdint>

#include <md5.h>

namespace engine {

std::string md5_hex(std::string_view text) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits.data());
}

}  // namespace engine
