#include "engine/local_storage.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(LocalStorage, KeepsFilesInsideItsFolder) {
    const std::string folder = testing::TempDir() + "storage-" + std::to_string(getpid());
    LocalStorage storage;
    storage.keep_in(folder + "/inner");
    EXPECT_TRUE(storage.write("a.png", "picture"));
    EXPECT_EQ(storage.read("a.png"), "picture");
    for (const char* name : {"", ".", "..", "../a.png", "..\\a.png", "../inner/a.png"}) {
        EXPECT_FALSE(storage.write(name, "x")) << name;
        EXPECT_FALSE(storage.read(name)) << name;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
