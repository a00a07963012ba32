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

Value read_data_file(std::string_view path, DataCheck check) {
    const auto refuse = [path](std::string_view what) { fail(concat("data file ", path, " ", what)); };
    std::string fault;
    // A byte past the limit tells a file that is too long from one that is as long as may be.
    const std::optional<engine::Bytes> text = engine::platform().files.read_snapshot(path, largest_literal + 1, fault);
    if (!text) refuse(concat("cannot be read: ", fault));
    if (text->size > largest_literal) refuse(concat("holds more than ", largest_literal, " bytes"));
    const Value map = unserialize(text->text(), fault);  // copies what it keeps
    if (!fault.empty()) refuse(concat("does not hold a map: ", fault));
    if (!map.is_table())
        refuse(concat("holds ", map.is_nothing() ? "nil" : concat("a ", map.kind_name()), ", not a map"));
    if (map.count() == 0) refuse("holds no entries");
    if (const std::optional<std::string> wrong = check ? check(map) : std::nullopt)
        fail(concat("data file ", path, ": ", *wrong));
    map.freeze();
    return map;
}

}  // namespace sablecrest
