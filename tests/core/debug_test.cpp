/*
 * Checks the text that the debug printers write to the console kept by the fixture, including the
 * silence of trace until IS_TRACE is published as true.
 */
#include "code/core/debug.h"

#include "code/core/globals.h"
#include "code/core/serialize.h"
#include "tests/core/core_test.h"

namespace sablecrest {
namespace {

using DebugPrinters = CoreTest;

TEST_F(DebugPrinters, ListTablesAndTraceOnlyWhenAsked) {
    EXPECT_EQ(table::tostr(unserialize("{'it\\'s', a = {}}")), "{\n\t[1]='it\\'s',\n\ta={\n\n\t\t}\n\t}");
    EXPECT_EQ(error_of([] { table::tostr(1); }), "bad argument #1(table expected, got number)");
    trace({"unseen"});
    IS_TRACE.publish(true);
    trace({"seen", 1});
    vardump("tag", list({1}));
    // Taking the text out also empties it, so the comparison after the dump sees the output of the
    // dump alone.
    EXPECT_EQ(std::exchange(printed, ""), "seen\t1\ntag\t{[1]=1}\n");
    const Value outer = list({list({1})});
    debug::dump(outer, 1);
    EXPECT_EQ(printed, format("[\"%s\"] = { -- %s\n  [1] = %s,\n}\n", outer, outer, outer[1]));
}

}  // namespace
}  // namespace sablecrest
