// The client without a window.
#include <cstdio>
#include <vector>

#include "code/config/config.h"
#include "code/core/common.h"
#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/paths.h"
#include "code/core/serialize.h"

using namespace sablecrest;

int main(int argc, char** argv) try {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    engine::Device device;
    std::optional<std::string_view> dump;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const bool has_value = i + 1 < arguments.size() && !arguments[i + 1].starts_with("--");
        if (arguments[i] == "--dump") {
            dump = has_value ? arguments[++i] : "";
        } else if (arguments[i] == "--lang" && has_value) {
            device.language = arguments[++i];
        } else {
            dump.reset();
            break;
        }
    }
    if (!dump) fail("usage: client-headless [--lang CODE] --dump [PATH]");

    const engine::Platform platform(device);
    const CoreLibrary core(platform);
    load_configuration();
    const Value value = at_path(all_published(), *dump);
    if (value.is_nothing()) fail(concat("nothing is published at ", *dump));
    std::puts(table2json(value).c_str());
} catch (const Error& error) {
    std::fprintf(stderr, "client-headless: %s\n", error.what());
    return 1;
}
