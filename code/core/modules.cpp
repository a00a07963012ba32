#include "code/core/modules.h"

#include <algorithm>
#include <vector>

#include "code/core/format.h"
#include "code/core/globals.h"
#include "code/core/serialize.h"
#include "engine/platform.h"

namespace sablecrest {
namespace {

constinit std::vector<Module> known;

Value run(Module module) {
    if (module.publishes) {
        module.publishes();
        return nothing;
    }
    Value result = module.returns();
    publish(module.path.substr(module.path.rfind('/') + 1), result);
    return result;
}

}  // namespace

void register_modules(Modules modules) {
    known.insert(known.end(), modules.begin(), modules.end());
}

void forget_modules() {
    known.clear();
}

Value run_module(std::string_view path) {
    const auto found = std::find_if(known.begin(), known.end(), [&](const Module& one) { return one.path == path; });
    if (found == known.end()) fail(concat("module ", path, " not found"));
    try {
        return run(*found);
    } catch (const Error& error) {
        fail(concat("module ", path, ": ", error.message()));
    }
}

Value read_data_file(std::string_view path) {
    Value map;
    const bool read = engine::platform().files.read_in_place(path, [&map](std::string_view text) {
        map = unserialize(text);  // copies what it keeps
    });
    if (!read) fail(concat("data file ", path, " cannot be read"));
    if (!map.is_table()) fail(concat("data file ", path, " does not hold a map"));
    return map;
}

}  // namespace sablecrest
