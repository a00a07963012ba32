// Diagnostic output. It goes to standard error, since standard output carries dumps and transcripts.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Console {
    // Writes raw, with no line end. Replace it to capture the output.
    std::function<void(std::string_view)> write = [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    };

    void print(std::string_view line) const { write(std::string(line) + '\n'); }
};

// "stack traceback:" and then the calls that led here, innermost first, a line each.
std::string call_trace();

}  // namespace engine
