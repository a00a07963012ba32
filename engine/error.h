// The one exception type of the client, thrown for programming errors.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message), message_(message) {}

    // The whole message, where what() would end at a NUL that it quotes.
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

[[noreturn]] inline void fail(const std::string& message) {
    throw Error(message);
}

inline void require(bool holds, const char* message = "assertion failed!") {
    if (!holds) fail(message);
}

}  // namespace engine
