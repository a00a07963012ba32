#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <span>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "code/core/format.h"
#include "code/core/serialize.h"
#include "code/core/translate.h"
#include "code/core/utf8.h"
#include "engine/error.h"
#include "engine/files.h"

namespace sablecrest {
namespace {

struct Option {
    std::string_view name, value;  // a value in brackets may be left out
    std::optional<std::string> CommandLine::*field;
    std::optional<Program> only;
    std::string_view help;

    bool belongs_to(Program program) const { return only.value_or(program) == program; }
};

// clang-format off
constexpr Option options[] = {
    {"--scenario",   "FILE",     &CommandLine::scenario,   {},                "play this scenario in place of the shipped city"},
    {"--lang",       "CODE",     &CommandLine::lang,       {},                "show the texts in this language: zh (the default) or tw"},
    {"--screenshot", "FILE.png", &CommandLine::screenshot, Program::windowed, "play off screen, save the last frame and exit"},
    {"--dump",       "[PATH]",   &CommandLine::dump,       Program::headless, "print the configuration, or one value such as cfg_item.50.name"},
};
// clang-format on

const char* name_of(Program program) {
    return program == Program::windowed ? "client" : "client-headless";
}

void print_help(Program program) {
    std::printf("usage: %s [OPTION]...\n%s\n\n", name_of(program),
                program == Program::windowed ? "Plays a scenario in a window."
                                             : "Plays a scenario and prints its transcript, a line of JSON an event.");
    for (const Option& option : options) {
        if (!option.belongs_to(program)) continue;
        std::puts(format("  %-23s%s", concat(option.name, " ", option.value), option.help).c_str());
    }
    std::puts(format("  %-23s%s", "--help", "print this text").c_str());
}

CommandLine read_arguments(Program program, std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto option = std::ranges::find(options, arguments[i], &Option::name);
        if (option == std::end(options) || !option->belongs_to(program)) {
            fail(concat("unknown argument ", compact_json(arguments[i]), "; try --help"));
        }
        const bool has_value = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
        if (!has_value && !option->value.starts_with('[')) fail(concat(option->name, " needs a ", option->value));
        line.*option->field = has_value ? arguments[++i] : "";
    }
    require(!(line.dump && line.scenario), "--dump plays no scenario; give one of --dump and --scenario");
    if (line.lang && !is_language(*line.lang, engine::Files()))
        fail(concat("there is no language ", compact_json(*line.lang), "; try --help"));
    return line;
}

// A refusal may quote outside text, so nothing of it acts on the terminal and the line stays one.
std::string printable(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t code = utf8::take(text);
        if (utf8::shows_escaped(code)) {
            out += format("\\u%04x", static_cast<int>(code));
        } else {
            out += rest.substr(0, rest.size() - text.size());
        }
    }
    return out;
}

int refuse(Program program, std::string_view why) {
    std::fprintf(stderr, "%s: %s\n", name_of(program), printable(why).c_str());
    return 1;
}

// Whether standard output took all that was written to it, or else the reason of the write that failed.
void check_standard_output() {
    if (std::fflush(stdout) != 0) fail(std::string("cannot write to standard output: ") + std::strerror(errno));
    require(!std::ferror(stdout), "cannot write to standard output");
}

// Gives each standard number that the program was started without (as `2>&-` starts it without standard error) a
// descriptor before the program opens a file of its own. The system gives a new file the lowest free number, so a file
// that the program opens would otherwise take it, and what is said to that number (the line of a long wait, a refusal)
// would be written into the file. The descriptor is of the root folder, for its path only: it can be neither read nor
// written, nor opened again for either through a path that leads to it (/dev/stdin read as a scenario, /proc/self/fd/1
// in another mount of /proc), so what failed on the closed number still fails, as "Bad file descriptor" or "Is a
// directory" where the path was not found before. /dev/null would not do: opened for writing at 0, or opened again
// through such a path, it takes a picture and says that it was written.
void fill_closed_standard_numbers() {
    for (const int number : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Each lower number is open by now, so the one that is opened next is this one.
        if (::fcntl(number, F_GETFD) < 0 && errno == EBADF) ::open("/", O_PATH | O_DIRECTORY);
    }
}

}  // namespace

int run_program(Program program, int argc, char** argv, const std::function<void(const CommandLine&)>& body) try {
    fill_closed_standard_numbers();
    // A write past the limit on a file's size (ulimit -f) then fails as "File too large", and is refused in one line
    // with the old file left whole, where the signal would end the program saying nothing, and in the middle of its
    // standard output leave a half file. Both programs write so: the window a picture or a download, either one its
    // standard output.
    std::signal(SIGXFSZ, SIG_IGN);
    engine::on_long_wait = [program](const std::string& path) {
        engine::say_to_standard_error(std::string(name_of(program)) + ": " +
                                      printable("waiting for another writer of " + path) + '\n');
    };
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::ranges::count(arguments, "--help") > 0 ? print_help(program) : body(read_arguments(program, arguments));
    check_standard_output();
    return 0;
} catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", name_of(program));  // with nothing more to allocate
    return 1;
} catch (const engine::Error& error) {
    return refuse(program, error.message());
} catch (const std::exception& error) {
    return refuse(program, error.what());
} catch (...) {
    return refuse(program, "an unknown failure");
}

}  // namespace sablecrest
