#include "engine/leftovers.h"

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/write_lock.h"
#include "tests/support/files_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class LeftoversTest : public FilesTest {};

// What a write killed in its middle (kill -9) leaves beside its target is removed by the next write of the target, by
// `write_file` and by `replace_file` as the user folder stores its files, and so is a leftover beside a name as long as
// a folder allows, where its end is cut. The file that a writer still under way holds is kept, and so is that of a
// writer that takes no lock while its process runs (one whose first thread has ended too), and it goes once that ends.
// A leftover goes at once that bears the
// id of an ended process not yet reaped, of a thread of the system's own, of no process at all, the writer's own or 1
// (as a run in a container of its own bears the id of the one before it). The files beside other names are kept, and
// so is a name that only looks like a leftover's.
TEST_F(LeftoversTest, TheNextWriteRemovesWhatAKilledWriterLeft) {
    const std::string longest(251, 'p');
    const struct {
        const char* name;
        std::string target;
        const char* mark;
    } cases[] = {
        {"a picture", "pic.png", ".unfinished-"},
        {"a stored file", "pic.png", "\\unfinished-"},
        {"a picture of the longest name", longest + ".png", ".unfinished-"},
    };
    for (const auto& each : cases) {
        SetUp();
        static std::string mark;
        mark = each.mark;
        const auto write = [&] {
            mark == ".unfinished-" ? write_file(place(each.target), new_content)
                                   : (void)replace_file(place(each.target), new_content, mark);
        };
        for (int killed = 0; killed < 3; ++killed) {
            const int status = ending_of([&] {
                on_write_midway = [] { raise(SIGKILL); };
                write();
            });
            ASSERT_TRUE(killed_by(status, SIGKILL)) << each.name;
        }
        // Each one removed the one before it.
        ASSERT_EQ(names().size(), 1) << each.name;
        if (each.target != "pic.png") continue;
        // Beside the short name: another name's leftover, a name that only looks like one, a writer's under way that
        // holds its lock, a writer's that takes none, and leftovers of an ended process and of this one.
        const pid_t running = fork();
        if (running == 0) {
            while (true) pause();
        }
        const pid_t unreaped = fork();
        if (unreaped == 0) _exit(0);
        // A process whose first thread has ended, which shows as ended, while another of its threads runs.
        const pid_t leaderless = fork();
        if (leaderless == 0) {
            std::thread([] {
                while (true) pause();
            }).detach();
            syscall(SYS_exit, 0);  // this thread alone, with nothing unwound
        }
        while (read_file("/proc/" + std::to_string(leaderless) + "/stat").value_or("").find(") Z ") ==
               std::string::npos) {
            std::this_thread::sleep_for(1ms);
        }
        const std::string ended = std::to_string(ended_process()), runs = std::to_string(running),
                          own = std::to_string(getpid()), zombie = std::to_string(unreaped);
        // The kernel's first thread, where it shows here.
        const bool system_thread = read_file("/proc/2/comm") == "kthreadd\n";
        struct Beside {
            std::string name;
            bool kept, kept_once_ended;
        };
        std::vector<Beside> beside{
            {"other.png" + mark + "12", true, true},
            {"pic.png" + mark + "x", true, true},
            {"pic.png" + mark + ended, true, false},  // held by a writer, until it ends
            {"pic.png" + mark + runs, true, false},
            {"pic.png" + mark + runs + "-4114", true, false},
            {"pic.png" + mark + ended + "-4114", false, false},
            {"pic.png" + mark + zombie, false, false},
            {"pic.png" + mark + std::to_string(leaderless), true, false},
            {"pic.png" + mark + own, false, false},
            {"pic.png" + mark + own + "-4114", false, false},
            {"pic.png" + mark + "1", false, false},
            {"pic.png" + mark + "99999999999999999999", false, false},
        };
        if (system_thread) beside.push_back({"pic.png" + mark + "2", false, false});
        for (const auto& file : beside) std::ofstream(place(file.name)) << old_content;
        const pid_t holder =
            holding(place("pic.png" + mark + ended), [](int file) { return try_turn(file) == Turn::taken; });
        ASSERT_GT(holder, 0);
        std::vector<std::string> kept{each.target}, kept_once_ended{each.target};
        for (const auto& file : beside) {
            if (file.kept) kept.push_back(file.name);
            if (file.kept_once_ended) kept_once_ended.push_back(file.name);
        }
        std::ranges::sort(kept);
        std::ranges::sort(kept_once_ended);
        write();
        EXPECT_EQ(names(), kept) << each.name;
        waitpid(unreaped, nullptr, 0);
        end(holder);
        end(running);
        end(leaderless);
        write();
        EXPECT_EQ(names(), kept_once_ended) << each.name << ", once the writers ended";
        EXPECT_TRUE(holds(each.target, new_content)) << each.name;
    }
}

// Where a sandbox answers a call with an error that tells nothing, a leftover is still told from a live writer's file
// as far as can be: where no lock can be had, a file beside the target that looks like a killed run's leftover cannot
// be told from a live writer's, and is kept; where no process may be signalled, whether the one whose id a leftover
// bears runs is still told, so that an ended one's file goes and a running one's is kept.
TEST_F(LeftoversTest, WhereASandboxRefusesACallOnlyWhatIsToldForALeftoverGoes) {
    const struct {
        const char* name;
        long call, command;
        int error;
        bool writer_runs;     // beside the ended process's leftover, a file of a running process that takes no lock
        long also_call = -1;  // refused in the same way
    } cases[] = {
        {"the lock's EPERM", SYS_fcntl, F_OFD_SETLK, EPERM, false},
        {"the lock's EINTR", SYS_fcntl, F_OFD_SETLK, EINTR, false},
        {"the signal's EPERM, beside two writers' files", SYS_kill, -1, EPERM, true},
        {"the signal's and the descriptor's EPERM, beside two writers' files", SYS_kill, -1, EPERM, true,
         SYS_pidfd_open},
    };
    for (const auto& each : cases) {
        SetUp();
        std::ofstream(place("pic.png")) << old_content;
        std::vector<std::string> left{"pic.png"};
        // Of an ended process, so that only the want of a lock keeps it.
        const std::string leftover = "pic.png.unfinished-" + std::to_string(ended_process());
        std::ofstream(place(leftover)) << old_content;
        if (!each.writer_runs) left.push_back(leftover);
        const pid_t running = each.writer_runs ? fork() : -1;
        if (running == 0) {
            while (true) pause();
        }
        if (running > 0) {
            const std::string writing = "pic.png.unfinished-" + std::to_string(running);
            std::ofstream(place(writing)) << old_content;
            left.push_back(writing);
        }
        const int status = ending_of([&] {
            if (!refuse_call(each.call, each.command, each.error)) _exit(3);
            if (each.also_call >= 0 && !refuse_call(each.also_call, -1, each.error)) _exit(3);
            on_long_wait = [](const std::string&) { _exit(2); };
            write_file(place("pic.png"), new_content);
        });
        if (running > 0) end(running);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no call can be refused here";
        EXPECT_EQ(status, 0) << each.name;
        EXPECT_TRUE(holds("pic.png", new_content)) << each.name;
        EXPECT_EQ(names(), left) << each.name;
    }
}

}  // namespace
}  // namespace engine
