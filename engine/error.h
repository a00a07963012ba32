// The one exception type of the client, thrown for programming errors.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail(const std::string& message) {
    throw Error(message);
}

inline void require(bool holds, const char* message = "assertion failed!") {
    if (!holds) fail(message);
}

}  // namespace engine
