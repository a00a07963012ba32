#include "engine/local_storage.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

// Two programs storing one file at once, each a content of its own: each write is stored whole and said so, the one
// stored last stays, and nothing is left beside it.
TEST(LocalStorage, TwoProgramsStoringOneFileEachStoreTheirsWhole) {
    namespace fs = std::filesystem;
    const std::string folder = testing::TempDir() + "storage-" + std::to_string(getpid());
    const std::string contents[] = {std::string(2 << 20, 'a'), std::string(2 << 20, 'b')};
    for (int round = 0; round < 40; ++round) {
        pid_t writers[2];
        for (int i = 0; i < 2; ++i) {
            writers[i] = fork();
            if (writers[i] == 0) {
                LocalStorage storage;
                storage.keep_in(folder);
                _exit(storage.write("a.png", contents[i]) ? 0 : 1);
            }
        }
        for (const pid_t writer : writers) {
            int status = 0;
            waitpid(writer, &status, 0);
            EXPECT_EQ(status, 0) << "round " << round;
        }
        std::ifstream file(folder + "/a.png", std::ios::binary);
        const std::string stored(std::istreambuf_iterator<char>(file), {});
        EXPECT_TRUE(stored == contents[0] || stored == contents[1]) << "round " << round << ", " << stored.size();
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "round " << round;
    }
    fs::remove_all(folder);
}

// A link planted in the folder, under the file's name or the name that it is first written to, is replaced or passed
// by, never followed.
TEST(LocalStorage, ALinkPlantedInTheFolderIsNotFollowed) {
    namespace fs = std::filesystem;
    const std::string folder = testing::TempDir() + "storage-" + std::to_string(getpid());
    fs::create_directories(folder + "/inner");
    std::ofstream(folder + "/kept") << "kept";
    fs::create_symlink("../kept", folder + "/inner/a.png");
    fs::create_symlink("../kept", folder + "/inner/a.png\\unfinished-" + std::to_string(getpid()));
    LocalStorage storage;
    storage.keep_in(folder + "/inner");
    EXPECT_TRUE(storage.write("a.png", "picture"));
    EXPECT_FALSE(fs::is_symlink(folder + "/inner/a.png"));
    EXPECT_EQ(storage.read("a.png"), "picture");
    std::ifstream kept(folder + "/kept");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder + "/inner"), {}), 2);  // and the planted link beside it
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine
