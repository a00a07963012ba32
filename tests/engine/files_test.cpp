#include "engine/files.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The new content is longer than the old, so that a file cut short in the middle of a write in place would hold the
// old bytes and then the new ones past them.
const std::string old_content = "old";
const std::string new_content = [] {
    std::string content;
    for (int i = 0; content.size() < 100'000; ++i) content += std::to_string(i) + ' ';
    return content;
}();

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        on_write_midway = nullptr;
        fs::remove_all(folder);
    }

    std::string place(const std::string& name) const { return folder + '/' + name; }
    // Whether the file holds that content, compared without quoting it.
    bool holds(const std::string& name, const std::string& content) const {
        std::ifstream file(place(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {}) == content;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) found.push_back(entry.path().filename());
        std::ranges::sort(found);
        return found;
    }

    const std::string folder = testing::TempDir() + "files-" + std::to_string(getpid());
};

// Runs `body` in a child process, which exits 0 where it returns and 1 where it throws, and gives how the child ended.
// A child that is not done within ten seconds is killed, to be found wanting.
template <typename Body>
int ending_of(Body body) {
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_DUMPABLE, 0);  // no core of a signal that leaves one
        try {
            body();
        } catch (const Error&) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    for (auto waited = 0ms; waitpid(child, &status, WNOHANG) == 0; waited += 10ms) {
        if (waited > 10s) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return status;
}

bool killed_by(int status, int signal) {
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

int midway_signal = 0;

// A signal that comes in the middle of a write ends the program as it asks, once the new file is whole and nothing is
// left beside it: in a folder where it is written beside the file and renamed, where it is written in place (a file of
// two names is), and where it is stored beside and renamed as the user folder does.
TEST_F(FilesTest, ASignalMidwayEndsTheProgramOnceTheFileIsWhole) {
    enum class Way { beside, in_place, stored };
    const struct {
        int signal;
        Way way;
    } cases[] = {
        {SIGTERM, Way::beside},  {SIGINT, Way::beside},     {SIGQUIT, Way::beside}, {SIGTERM, Way::in_place},
        {SIGINT, Way::in_place}, {SIGRTMIN, Way::in_place}, {SIGTERM, Way::stored},
    };
    for (const auto& each : cases) {
        SetUp();
        std::ofstream(place("pic.png")) << old_content;
        std::vector<std::string> left{"pic.png"};
        if (each.way == Way::in_place) {
            fs::create_hard_link(place("pic.png"), place("other.png"));
            left.insert(left.begin(), "other.png");
        }
        midway_signal = each.signal;
        const int status = ending_of([&] {
            on_write_midway = [] { raise(midway_signal); };
            each.way == Way::stored ? (void)replace_file(place("pic.png"), new_content, "\\unfinished-")
                                    : write_file(place("pic.png"), new_content);
        });
        const auto description = testing::Message() << strsignal(each.signal) << ", way " << static_cast<int>(each.way);
        EXPECT_TRUE(killed_by(status, each.signal)) << description << ": status " << status;
        EXPECT_TRUE(holds("pic.png", new_content)) << description;
        EXPECT_EQ(names(), left) << description;
    }
}

// A signal that the program handles itself reaches its handler at once, and the write goes on.
TEST_F(FilesTest, ASignalThatTheProgramHandlesReachesItsHandler) {
    static volatile sig_atomic_t handled = 0;
    const int status = ending_of([&] {
        std::signal(SIGINT, [](int) { handled = 1; });
        on_write_midway = [] {
            raise(SIGINT);
            if (!handled) _exit(2);
        };
        write_file(place("pic.png"), new_content);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(holds("pic.png", new_content));
    EXPECT_EQ(names(), std::vector<std::string>{"pic.png"});
}

// Two writes at once in two threads share the hold: the one that ends first leaves the signals held for the other,
// which a signal in its middle then ends only once its file is whole.
TEST_F(FilesTest, WritesInTwoThreadsShareTheHold) {
    static std::string second;
    second = place("second.png");
    const int status = ending_of([&] {
        on_write_midway = [] {
            static bool first = true;
            if (!std::exchange(first, false)) return;
            std::thread([] { write_file(second, new_content); }).join();
            raise(SIGTERM);
        };
        write_file(place("first.png"), new_content);
    });
    EXPECT_TRUE(killed_by(status, SIGTERM)) << status;
    EXPECT_TRUE(holds("first.png", new_content));
    EXPECT_TRUE(holds("second.png", new_content));
    EXPECT_EQ(names(), (std::vector<std::string>{"first.png", "second.png"}));
}

// A fault of the program's own in the middle of a write ends it at once, where a handler that only returned would
// meet the same fault again and again.
TEST_F(FilesTest, AFaultMidwayEndsTheProgramAtOnce) {
    const int status = ending_of([&] {
        on_write_midway = [] { __builtin_trap(); };
        write_file(place("pic.png"), new_content);
    });
    EXPECT_TRUE(killed_by(status, SIGILL)) << status;
}

// A writer in place finds the file locked by another and waits for it, writing nothing meanwhile; and a signal that
// comes during the wait ends the program at once, with the file as it was.
TEST_F(FilesTest, AWriterInPlaceWaitsForTheLock) {
    std::ofstream(place("pic.png")) << old_content;
    fs::create_hard_link(place("pic.png"), place("other.png"));
    for (const bool signalled : {false, true}) {
        const int held = open(place("pic.png").c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_EQ(flock(held, LOCK_EX), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(held);  // which shares the lock that it takes
            try {
                write_file(place("pic.png"), new_content);
            } catch (const Error&) {
                _exit(1);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(300ms);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << "the writer did not wait";
        EXPECT_TRUE(holds("pic.png", old_content));
        if (signalled) kill(child, SIGTERM);
        const auto asked = std::chrono::steady_clock::now();
        if (!signalled) close(held);
        waitpid(child, &status, 0);
        if (signalled) {
            EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s);
            EXPECT_TRUE(killed_by(status, SIGTERM)) << status;
            EXPECT_TRUE(holds("pic.png", old_content));
            close(held);
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_TRUE(holds("pic.png", new_content));
        }
        EXPECT_EQ(names(), (std::vector<std::string>{"other.png", "pic.png"}));
        std::ofstream(place("pic.png")) << old_content;
    }
}

}  // namespace
}  // namespace engine
