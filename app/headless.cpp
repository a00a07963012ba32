// The client without a window.
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "app/command_line.h"
#include "code/config/config.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/paths.h"
#include "shell/scenario/playback.h"

using namespace sablecrest;

namespace {

// A line on standard output. One that cannot be written (a full disk, the limit on a file's size) ends the run with
// the system's reason, where the rest would be lost as well; it is no scenario's fault, so no step is named with it.
void print_line(const std::string& line) {
    if (std::puts(line.c_str()) == EOF)
        throw std::system_error(errno, std::generic_category(), "cannot write to standard output");
}

// Loads the configuration and nothing else.
void dump(const std::string& path, const std::string& language) {
    const engine::Platform platform({.language = language});
    const CoreLibrary core(platform);
    load_configuration();
    const Value value = at_path(all_published(), path);
    if (value.is_nothing()) fail(concat("nothing is published at ", path));
    print_line(table2json(value));
}

void run(const CommandLine& line) {
    const std::string language = line.lang.value_or("");
    if (line.dump) return dump(*line.dump, language);
    OfflineClient client(load_scenario(line.scenario), {.language = language, .transcript = {print_line}});
    Playback(client).simulate();
}

}  // namespace

int main(int argc, char** argv) {
    return run_program(Program::headless, argc, argv, run);
}
