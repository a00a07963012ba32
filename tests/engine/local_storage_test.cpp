#include "engine/local_storage.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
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

// Past the limit on a file's size, as the programs meet it (ignoring the signal), and where the rename fails, the file
// that was stored stays as it was and nothing is left beside it.
TEST(LocalStorage, AFailedWriteLeavesNothing) {
    namespace fs = std::filesystem;
    const std::string folder = testing::TempDir() + "storage-" + std::to_string(getpid());
    LocalStorage storage;
    storage.keep_in(folder);
    ASSERT_TRUE(storage.write("a.png", "picture"));
    fs::create_directories(folder + "/b.png/inner");  // which no file can be renamed over
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit lower{std::min<rlim_t>(4096, limit.rlim_max), limit.rlim_max};
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
    EXPECT_FALSE(storage.write("a.png", std::string(8192, 'x')));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);
    EXPECT_FALSE(storage.write("b.png", "picture"));
    EXPECT_EQ(storage.read("a.png"), "picture");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.png"}));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
