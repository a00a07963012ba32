#include <gtest/gtest.h>

#include "engine/files.h"

namespace engine {
namespace {

// A file of the system's own says that it is empty, and holds a page of text: the read goes to its end, not to the
// size that it says, and stops at the most that is asked for.
TEST(Snapshot, IsReadToTheFilesEndWhateverItsSizeSays) {
    std::string fault;
    const std::optional<Bytes> whole = read_snapshot("/proc/self/status", 1 << 20, fault);
    ASSERT_TRUE(whole) << fault;
    EXPECT_TRUE(whole->text().starts_with("Name:") && whole->text().ends_with('\n')) << whole->text();
    EXPECT_EQ(read_snapshot("/proc/self/status", 5, fault)->text(), "Name:");
}

}  // namespace
}  // namespace engine
