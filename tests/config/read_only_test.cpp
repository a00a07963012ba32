// Once loaded, the configuration is read-only; what the player does is kept elsewhere and stays writable.
#include "code/core/region.h"
#include "tests/support/config_test.h"

namespace sablecrest {
namespace {

using ReadOnlyConfiguration = ConfigTest;

TEST_F(ReadOnlyConfiguration, RefusesWritesAtEveryDepthAndInTheEmptyTable) {
    const Value bow = cfg_item[401];
    // Each write is paired with its full message. Setting nothing counts as a removal and is
    // refused in words of its own.
    const struct {
        std::function<void()> write;
        std::string_view error;
    } writes[] = {
        {[] { cfg_item.get().set(1, 2); }, "cannot store 2 at 1 in a read-only table"},
        {[&] { bow.set("name", "axe"); }, R"(cannot store "axe" at "name" in a read-only table)"},
        {[&] { bow.set("name", nothing); }, R"(cannot remove "name" from a read-only table)"},
        {[] { CCC["ATTR_ORDER"].push("gj"); }, R"(cannot store "gj" at 70 in a read-only table)"},
        {[] { EMPTY.get().set("pet", 1); }, R"(cannot store 1 at "pet" in a read-only table)"},
        {[] { EMPTY.get().push(EMPTY.get()); }, "cannot store a table at 1 in a read-only table"},
        {[] { CF.get().set("VIP_RENZHENG_LEVEL", nothing); },
         R"(cannot remove "VIP_RENZHENG_LEVEL" from a read-only table)"},
    };
    for (const auto& [write, error] : writes) EXPECT_EQ(error_of(write), error);
    // A refusal has to come before any change. The refused push named place 70, one past the end,
    // so the length must still be 69.
    EXPECT_EQ(EMPTY.get().count(), 0);
    EXPECT_EQ(CCC["ATTR_ORDER"].length(), 69);
}

TEST_F(ReadOnlyConfiguration, LoadedValuesLieInOneRegionAndCountNoReferences) {
    const Value bow = cfg_item[401];
    const Value name = bow["name"];
    for (const void* place : {bow.identity(), cfg_item.get().identity(), CCC.get().identity()}) {
        EXPECT_TRUE(region::holds(place));
    }
    const Value copies[] = {bow, cfg_item[401], name, EMPTY, CCC};
    // Copying a handle to a loaded value leaves its count at 0, whereas a copy made with copy_of
    // is counted: own and shared make 2.
    for (const Value& copy : copies) EXPECT_EQ(copy.references(), 0) << copy;
    const Value own = Value::copy_of(bow);
    const Value shared = own;
    EXPECT_EQ(own.references(), 2);
}

// A table that a test publishes in place of a loaded one is as read-only as that one.
TEST_F(ReadOnlyConfiguration, LeavesCopiesWritableUntilTheyArePublished) {
    const Value bag = Value::table();
    bag.set(401, Value::copy_of(cfg_item[401]));
    bag[401].set("name", "axe");
    bag.push(EMPTY.get());
    EXPECT_EQ(bag[401]["name"], "axe");
    // The copy shares nothing that can be written with the loaded row, so the new name stays in
    // the bag.
    EXPECT_NE(cfg_item[401]["name"], "axe");
    // Publishing swaps the bag in for the loaded table and closes it at every depth tried below:
    // the bag itself and row 401, which took a new name a moment ago.
    cfg_item.publish(bag);
    EXPECT_EQ(error_of([] { cfg_item.get().set(402, true); }), "cannot store true at 402 in a read-only table");
    EXPECT_EQ(error_of([] { cfg_item[401].set("name", "bow"); }),
              R"(cannot store "bow" at "name" in a read-only table)");
    EXPECT_EQ(cfg_item[401]["name"], "axe");
}

}  // namespace
}  // namespace sablecrest
