// Any bytes are either refused as a motion or can be evaluated.
#include "code/core/motion.h"

#include <cstdint>

#include "engine/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        sablecrest::Motion({reinterpret_cast<const char*>(data), size}).at(1234);
    } catch (const engine::Error&) {
    }
    return 0;
}
