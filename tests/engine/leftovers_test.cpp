#include "engine/leftovers.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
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
// A leftover goes at once that bears the id of an ended process not yet reaped, of a thread of the system's own, of no
// process at all, the writer's own or 1 (as a run in a container of its own bears the id of the one before it). The
// files beside other names are kept, and so are names that only look like a leftover's: with no id after the mark, or
// one that is not all digits.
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
            {"pic.png" + mark, true, true},
            {"pic.png" + mark + "+" + ended, true, true},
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

// Another user, whose process writes beside the target.
constexpr uid_t other_user = 65534;

// Mounts, in a mount namespace of the process's own, a process table that hides other users' processes (as hidepid=2
// does), and gives up what would show them all the same: root's group, which such a table shows every process by
// default, and the rights that pass over the system's checks. Gives whether it could.
bool see_only_own_processes() {
    constexpr gid_t other_group = 65534;
    // Under this name, the option is known only to a system that gives each mount of the table options of its own;
    // another would set it on every mount of the table, the system's too.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, "hidepid=invisible") == 0 &&
           setgroups(0, nullptr) == 0 && setresgid(other_group, other_group, other_group) == 0 && give_up_rights();
}

// Where a sandbox answers a call with an error that tells nothing, a leftover is still told from a live writer's file
// as far as can be: where no lock can be had, a file beside the target that looks like a killed run's leftover cannot
// be told from a live writer's, and is kept; where no process may be signalled, whether the one whose id a leftover
// bears runs is still told, so that an ended one's file goes and a running one's is kept. So it is where the process
// table hides the running one, another user's: the refusal of its signal tells, where no descriptor of it can be had,
// and a descriptor of it, where a sandbox refuses every signal. Where no such table can be mounted, those cases are
// passed over.
TEST_F(LeftoversTest, WhereASandboxRefusesACallOnlyWhatIsToldForALeftoverGoes) {
    enum class Writer {
        none,
        running,        // a running process's file, which takes no lock, beside the ended process's leftover
        another_users,  // the same of another user's process, which the process table hides
    };
    const struct {
        const char* name;
        long call, command;
        int error;
        Writer writer;
        long also_call = -1;  // refused in the same way
    } cases[] = {
        {"the lock's EPERM", SYS_fcntl, F_OFD_SETLK, EPERM, Writer::none},
        {"the lock's EINTR", SYS_fcntl, F_OFD_SETLK, EINTR, Writer::none},
        {"the signal's EPERM, beside two writers' files", SYS_kill, -1, EPERM, Writer::running},
        {"the signal's and the descriptor's EPERM, beside two writers' files", SYS_kill, -1, EPERM, Writer::running,
         SYS_pidfd_open},
        // As a system without descriptors of processes answers.
        {"the descriptor's ENOSYS, beside a hidden writer's file", SYS_pidfd_open, -1, ENOSYS, Writer::another_users},
        {"the signal's EPERM, beside a hidden writer's file", SYS_kill, -1, EPERM, Writer::another_users},
    };
    for (const auto& each : cases) {
        SetUp();
        std::ofstream(place("pic.png")) << old_content;
        std::filesystem::permissions(place("pic.png"), std::filesystem::perms(0640));
        std::vector<std::string> left{"pic.png"};
        // Of an ended process, so that only the want of a lock keeps it.
        const std::string leftover = "pic.png.unfinished-" + std::to_string(ended_process());
        std::ofstream(place(leftover)) << old_content;
        if (each.writer == Writer::none) left.push_back(leftover);
        pid_t running = -1;
        if (each.writer == Writer::running) running = paused_once([] { return true; });
        if (each.writer == Writer::another_users)
            running = paused_once([] { return setresuid(other_user, other_user, other_user) == 0; });
        if (each.writer == Writer::another_users && running < 0) {
            std::printf("%s: passed over, as no process of another user can be started here\n", each.name);
            continue;
        }
        ASSERT_TRUE(each.writer == Writer::none || running > 0) << each.name;
        if (running > 0) {
            const std::string writing = "pic.png.unfinished-" + std::to_string(running);
            std::ofstream(place(writing)) << old_content;
            left.push_back(writing);
        }
        const int status = ending_of([&] {
            if (each.writer == Writer::another_users) {
                if (!see_only_own_processes()) _exit(4);
                if (access(("/proc/" + std::to_string(running)).c_str(), F_OK) == 0) _exit(5);  // not hidden
            }
            if (!refuse_call(each.call, each.command, each.error)) _exit(3);
            if (each.also_call >= 0 && !refuse_call(each.also_call, -1, each.error)) _exit(3);
            on_long_wait = [](const std::string&) { _exit(2); };
            write_file(place("pic.png"), new_content);
        });
        if (running > 0) end(running);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no call can be refused here";
        if (WIFEXITED(status) && WEXITSTATUS(status) == 4) {
            std::printf("%s: passed over, as no process table of its own can be mounted here\n", each.name);
            continue;
        }
        EXPECT_EQ(status, 0) << each.name << " (5: the process table showed the other user's process)";
        EXPECT_TRUE(holds("pic.png", new_content)) << each.name;
        EXPECT_EQ(std::filesystem::status(place("pic.png")).permissions(), std::filesystem::perms(0640)) << each.name;
        EXPECT_EQ(names(), left) << each.name;
    }
}

}  // namespace
}  // namespace engine
