// The command line of both programs, and the way in which they end on an error.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sablecrest {

struct CommandLine {
    std::optional<std::string> scenario, lang, screenshot;
    std::optional<std::string> dump;  // empty for everything
};

enum class Program { windowed, headless };

// Reads the arguments and answers --help, or else runs `body`. Gives the exit status; an error is one line on stderr.
int run_program(Program program, int argc, char** argv, const std::function<void(const CommandLine&)>& body);

}  // namespace sablecrest
