/*
 * Checks that running a module publishes its table under the last part of its path, and that
 * failures name the module or data file concerned.
 */
#include "code/core/modules.h"

#include "code/core/globals.h"
#include "tests/core/core_test.h"

namespace sablecrest {
namespace {

using ModuleRunner = CoreTest;

TEST_F(ModuleRunner, PublishesReturnedTablesAndNamesWhatFails) {
    static constexpr Module modules[] = {
        {"code/config/cfg_given", +[] { return list({1}); }},
        {"code/config/cfg_broken", +[] { fail("no"); }},
    };
    register_modules(modules);
    const Value given = run_module("code/config/cfg_given");
    EXPECT_EQ(published("cfg_given"), given);
    EXPECT_EQ(error_of([] { run_module("code/config/cfg_broken"); }), "module code/config/cfg_broken: no");
    EXPECT_EQ(error_of([] { run_module("code/none"); }), "module code/none not found");
    EXPECT_EQ(error_of([] { read_data_file("code/none"); }),
              "data file code/none cannot be read: No such file or directory");
}

}  // namespace
}  // namespace sablecrest
