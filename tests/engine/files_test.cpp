#include "engine/files.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/limits.h>
#include <poll.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/error.h"
#include "engine/write_lock.h"
#include "tests/support/files_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether two names are one file, as a file written in place keeps them.
bool one_file(const std::string& name, const std::string& other) {
    return fs::equivalent(name, other);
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
        if (each.way == Way::in_place) {
            EXPECT_TRUE(one_file(place("pic.png"), place("other.png"))) << description;
        }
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

// Of two signals sent at once in the middle of a write, the first ends the program, where the second came inside the
// first one's handler and took its place; and so it does where the second keeps coming to another thread until the
// program ends, where it came as the hold ended, before the first was raised. Where the program has come to handle
// the first one itself while both were held, the second still reaches it once the write has ended.
TEST_F(FilesTest, TheFirstOfTwoSignalsAtOnceEndsTheProgram) {
    const struct {
        const char* name;
        bool handled_first;
        bool second_without_cease;
        int ending;
    } cases[] = {
        {"neither handled", false, false, SIGUSR1},
        {"the second sent without cease from another thread", false, true, SIGUSR1},
        {"the first handled meanwhile", true, false, SIGTERM},
    };
    for (const auto& each : cases) {
        SetUp();
        static bool handle_first, second_without_cease;
        handle_first = each.handled_first;
        second_without_cease = each.second_without_cease;
        const int status = ending_of([&] {
            on_write_midway = [] {
                if (second_without_cease) {
                    raise(SIGUSR1);
                    static std::atomic<bool> sending = false;
                    std::thread([] {
                        for (;; sending = true) kill(getpid(), SIGTERM);
                    }).detach();
                    while (!sending) std::this_thread::yield();
                    return;
                }
                // Both pending at once: the first is taken, and the second as soon as nothing blocks it.
                sigset_t both;
                sigemptyset(&both);
                sigaddset(&both, SIGUSR1);
                sigaddset(&both, SIGTERM);
                sigprocmask(SIG_BLOCK, &both, nullptr);
                kill(getpid(), SIGUSR1);
                kill(getpid(), SIGTERM);
                sigprocmask(SIG_UNBLOCK, &both, nullptr);
                // Both held by now: the first reaches the handler as the hold ends, and the second is raised after it.
                if (handle_first) std::signal(SIGUSR1, [](int) {});
            };
            write_file(place("pic.png"), new_content);
        });
        EXPECT_TRUE(killed_by(status, each.ending)) << each.name << ": status " << status;
        EXPECT_TRUE(holds("pic.png", new_content)) << each.name;
        EXPECT_EQ(names(), std::vector<std::string>{"pic.png"}) << each.name;
    }
}

// A signal sent in the middle of a write to a thread whose handler of it runs late, after the hold has ended, still
// ends the program, where it was kept until the next write began, and for good where none did. Here the handler is
// late as a handler of the program's own, of a signal that came with it, runs first.
TEST_F(FilesTest, ASignalWhoseHandlerIsLateForTheEndOfTheHoldStillEndsTheProgram) {
    static std::atomic<bool> sent = false;
    static pthread_t late;
    const int status = ending_of([&] {
        std::signal(SIGWINCH, [](int) { std::this_thread::sleep_for(300ms); });
        sigset_t both;
        sigemptyset(&both);
        sigaddset(&both, SIGTERM);
        sigaddset(&both, SIGWINCH);
        pthread_sigmask(SIG_BLOCK, &both, nullptr);  // here and in the thread, until the thread takes them
        std::thread taker([both] {
            while (!sent) std::this_thread::yield();
            pthread_sigmask(SIG_UNBLOCK, &both, nullptr);
            while (true) pause();
        });
        late = taker.native_handle();
        taker.detach();
        on_write_midway = [] {
            pthread_kill(late, SIGTERM);
            pthread_kill(late, SIGWINCH);
            sent = true;
            std::this_thread::sleep_for(50ms);
        };
        write_file(place("pic.png"), new_content);
        std::this_thread::sleep_for(1s);
    });
    EXPECT_TRUE(killed_by(status, SIGTERM)) << status;
    EXPECT_TRUE(holds("pic.png", new_content));
    EXPECT_EQ(names(), std::vector<std::string>{"pic.png"});
}

// A write that begins after a signal is held does not keep it waiting: it writes nothing, and the signal ends the
// program as soon as the write that was under way when it came has ended.
TEST_F(FilesTest, AWriteBegunAfterAHeldSignalDoesNotKeepItWaiting) {
    static std::string second;
    second = place("second.png");
    std::ofstream(second) << old_content;
    const int status = ending_of([&] {
        on_write_midway = [] {
            static std::atomic<bool> first = true;
            if (!first.exchange(false)) return;
            raise(SIGTERM);
            std::thread([] { write_file(second, new_content); }).detach();
            std::this_thread::sleep_for(300ms);
        };
        write_file(place("first.png"), new_content);
    });
    EXPECT_TRUE(killed_by(status, SIGTERM)) << status;
    EXPECT_TRUE(holds("first.png", new_content));
    EXPECT_TRUE(holds("second.png", old_content));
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

// Makes a file of two names, so that it is written in place, and has another writer of this program (a child) hold
// it until it is ended. Gives that writer, or -1.
pid_t held_in_place(const std::string& path, const std::string& other_name) {
    std::ofstream(path) << old_content;
    fs::create_hard_link(path, other_name);
    return holding(path, [](int file) { return try_turn(file) == Turn::taken; });
}

// What `on_long_wait` said in a child, a line each, written to a pipe that outlives the child.
int said_to = -1;

std::string read_said(int from) {
    std::string said;
    char block[256];
    for (ssize_t got; (got = read(from, block, sizeof block)) > 0;) said.append(block, static_cast<std::size_t>(got));
    return said;
}

// A writer in place waits for another writer of this program that holds the file, writing nothing meanwhile, and
// says so, once, where the wait lasts more than a second; a signal that comes during the wait ends the program at
// once, with the file as it was.
TEST_F(FilesTest, AWriterInPlaceWaitsForAnotherWriter) {
    const struct {
        const char* name;
        std::chrono::milliseconds held;
        bool signalled;
        std::size_t lines_said;
    } cases[] = {
        {"a short wait", 300ms, false, 0},
        {"a wait of more than a second", 1600ms, false, 1},
        {"a signal in the wait", 300ms, true, 0},
    };
    for (const auto& each : cases) {
        SetUp();
        const pid_t writer = held_in_place(place("pic.png"), place("other.png"));
        ASSERT_GT(writer, 0);
        int said[2];
        ASSERT_EQ(pipe(said), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(said[0]);
            said_to = said[1];
            on_long_wait = [](const std::string& path) {
                (void)!write(said_to, (path + '\n').data(), path.size() + 1);
            };
            try {
                write_file(place("pic.png"), new_content);
            } catch (const Error&) {
                _exit(1);
            }
            _exit(0);
        }
        close(said[1]);
        std::this_thread::sleep_for(each.held);
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, WNOHANG), 0) << each.name << ": the writer did not wait";
        EXPECT_TRUE(holds("pic.png", old_content)) << each.name;
        const auto asked = std::chrono::steady_clock::now();
        if (each.signalled) {
            kill(child, SIGTERM);
            waitpid(child, &status, 0);
        }
        end(writer);
        if (!each.signalled) waitpid(child, &status, 0);
        if (each.signalled) {
            EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s) << each.name;
            EXPECT_TRUE(killed_by(status, SIGTERM)) << each.name << ": status " << status;
            EXPECT_TRUE(holds("pic.png", old_content)) << each.name;
        } else {
            EXPECT_EQ(status, 0) << each.name;
            EXPECT_TRUE(holds("pic.png", new_content)) << each.name;
        }
        const std::string lines = read_said(said[0]);
        close(said[0]);
        EXPECT_EQ(std::ranges::count(lines, '\n'), each.lines_said) << each.name << ": " << lines;
        if (each.lines_said > 0) {
            EXPECT_EQ(lines, place("pic.png") + '\n') << each.name;
        }
        EXPECT_EQ(names(), (std::vector<std::string>{"other.png", "pic.png"})) << each.name;
        EXPECT_TRUE(one_file(place("pic.png"), place("other.png"))) << each.name;
    }
}

// Waits in several threads at once each say so, once, where the lines of one would come to wait for another's; and so
// do two waits of one process one after the other, where the second begins once the first's line has been said.
TEST_F(FilesTest, WaitsInSeveralThreadsAtOnceEachSaySo) {
    const struct {
        const char* name;
        int writers;
        bool in_turn;  // in one thread, each write once the one before has ended
    } cases[] = {
        {"eight at once", 8, false},
        {"two in turn", 2, true},
    };
    const auto name = [](const char* kind, int writer) { return kind + std::to_string(writer) + ".png"; };
    for (const auto& each : cases) {
        SetUp();
        std::vector<pid_t> holders;
        for (int writer = 0; writer < each.writers; ++writer) {
            holders.push_back(held_in_place(place(name("pic", writer)), place(name("other", writer))));
            ASSERT_GT(holders.back(), 0) << each.name;
        }
        int said[2];
        ASSERT_EQ(pipe(said), 0);
        // All at once, the holders end 1.3 s after the writers began to wait; in turn, each once its writer has said
        // that it waits, or after 5 s where it never does, so that no slow write before it shortens its wait.
        std::string lines;
        std::thread done([&] {
            if (!each.in_turn) std::this_thread::sleep_for(1300ms);
            for (int writer = 0; writer < each.writers; ++writer) {
                const auto until = std::chrono::steady_clock::now() + 5s;
                while (each.in_turn && std::ranges::count(lines, '\n') <= writer &&
                       std::chrono::steady_clock::now() < until) {
                    pollfd line{.fd = said[0], .events = POLLIN, .revents = 0};
                    char block[256];
                    const ssize_t got = poll(&line, 1, 10) > 0 ? read(said[0], block, sizeof block) : 0;
                    if (got > 0) lines.append(block, static_cast<std::size_t>(got));
                }
                end(holders[writer]);
            }
        });
        const int status = ending_of([&] {
            close(said[0]);
            said_to = said[1];
            on_long_wait = [](const std::string& path) {
                (void)!write(said_to, (path + '\n').data(), path.size() + 1);
            };
            const auto write = [&](int writer) { write_file(place(name("pic", writer)), new_content); };
            std::vector<std::thread> threads;
            for (int writer = 0; writer < each.writers; ++writer) {
                each.in_turn ? write(writer) : (void)threads.emplace_back(write, writer);
            }
            for (std::thread& thread : threads) thread.join();
        });
        done.join();
        close(said[1]);
        lines += read_said(said[0]);
        close(said[0]);
        EXPECT_EQ(status, 0) << each.name;
        EXPECT_EQ(std::ranges::count(lines, '\n'), each.writers) << each.name << ": " << lines;
        for (int writer = 0; writer < each.writers; ++writer) {
            EXPECT_TRUE(holds(name("pic", writer), new_content)) << each.name << ", writer " << writer;
        }
    }
}

// The line that tells of a long wait is information only: where it goes to a closed pipe, the SIGPIPE that it meets
// is dropped, and where it goes to a full pipe, it holds up nothing, not even a flush of standard error; either way the
// write goes on once the other writer is done. A signal that another process sends meanwhile, SIGPIPE too, still ends
// the program at once, with the file as it was.
TEST_F(FilesTest, AWaitsLineNeitherEndsNorHoldsUpTheWrite) {
    enum class Line { to_a_closed_pipe, to_a_full_pipe };
    const struct {
        const char* name;
        Line standard_error;
        int sent;  // at 1.3 s, after the line, where it is not 0
    } cases[] = {
        {"a closed pipe", Line::to_a_closed_pipe, 0},
        {"a closed pipe, and a SIGPIPE from outside", Line::to_a_closed_pipe, SIGPIPE},
        {"a full pipe", Line::to_a_full_pipe, 0},
        {"a full pipe, and a SIGPIPE from outside", Line::to_a_full_pipe, SIGPIPE},
        {"a full pipe, and a SIGTERM", Line::to_a_full_pipe, SIGTERM},
    };
    for (const auto& each : cases) {
        SetUp();
        const pid_t writer = held_in_place(place("pic.png"), place("other.png"));
        ASSERT_GT(writer, 0);
        const pid_t child = started([&] {
            int line[2];
            if (pipe(line) != 0 || dup2(line[1], STDERR_FILENO) < 0) _exit(3);
            if (each.standard_error == Line::to_a_closed_pipe) close(line[0]);
            if (each.standard_error == Line::to_a_full_pipe) {
                fcntl(line[1], F_SETFL, O_NONBLOCK);
                static constexpr char block[4096]{};
                while (write(line[1], block, sizeof block) > 0) continue;
                fcntl(line[1], F_SETFL, 0);
            }
            write_file(place("pic.png"), new_content);  // which says so as it does by default
            std::fflush(stderr);                        // as a program's end may, and C++'s does
        });
        std::this_thread::sleep_for(1300ms);
        if (each.sent != 0) kill(child, each.sent);
        std::this_thread::sleep_for(300ms);
        end(writer);
        const int status = ending(child);
        if (each.sent != 0) {
            EXPECT_TRUE(killed_by(status, each.sent)) << each.name << ": status " << status;
            EXPECT_TRUE(holds("pic.png", old_content)) << each.name;
        } else {
            EXPECT_EQ(status, 0) << each.name;
            EXPECT_TRUE(holds("pic.png", new_content)) << each.name;
        }
        EXPECT_TRUE(one_file(place("pic.png"), place("other.png"))) << each.name;
        EXPECT_EQ(names(), (std::vector<std::string>{"other.png", "pic.png"})) << each.name;
    }
}

// A lock that another program holds on the file, of whatever kind, keeps a write in place waiting a second at most,
// and says nothing.
TEST_F(FilesTest, AnotherProgramsLockDelaysAWriteByASecondAtMost) {
    const auto whole = [](short type, int command) {
        return [=](int file) {
            struct flock lock {};
            lock.l_type = type;
            lock.l_whence = SEEK_SET;
            return fcntl(file, command, &lock) == 0;
        };
    };
    const struct {
        const char* name;
        std::function<bool(int)> lock;
    } cases[] = {
        {"flock", [](int file) { return flock(file, LOCK_EX) == 0; }},
        {"a reader's shared flock", [](int file) { return flock(file, LOCK_SH) == 0; }},
        {"a lock of the whole file", whole(F_WRLCK, F_SETLK)},
        {"a reader's lock of the whole file", whole(F_RDLCK, F_SETLK)},
        {"an open file's lock of the whole file", whole(F_WRLCK, F_OFD_SETLK)},
    };
    for (const auto& each : cases) {
        SetUp();
        std::ofstream(place("pic.png")) << old_content;
        fs::create_hard_link(place("pic.png"), place("other.png"));
        const pid_t other = holding(place("pic.png"), each.lock);
        ASSERT_GT(other, 0) << each.name;
        const auto began = std::chrono::steady_clock::now();
        const int status = ending_of([&] {
            on_long_wait = [](const std::string&) { _exit(2); };
            write_file(place("pic.png"), new_content);
        });
        const auto took = std::chrono::steady_clock::now() - began;
        end(other);
        EXPECT_EQ(status, 0) << each.name;
        EXPECT_LT(took, 4s) << each.name;  // a second and the write, far from what a slow machine adds
        EXPECT_TRUE(holds("pic.png", new_content)) << each.name;
        EXPECT_TRUE(one_file(place("pic.png"), place("other.png"))) << each.name;
    }
}

// The file that a private file's new content is written to beside it is no more open to others than the file, while
// it is written and where a killed run leaves it: it is the owner's alone until written, and then has the file's group
// and mode. The next write removes the leftover and keeps the mode. A new file has the mode that the umask gives.
TEST_F(FilesTest, APrivateFilesNewContentIsNoMoreOpenWhileItIsWritten) {
    constexpr gid_t others = 65534;
    const struct {
        const char* name;
        mode_t mode;
        bool others_group, killed_midway;
    } cases[] = {
        {"mode 600, killed as the file beside is made", 0600, false, false},
        {"mode 640 of another group, killed once it is written", 0640, true, true},
    };
    // Long enough that the file is looked at while it is written, not only once it has been.
    static const std::string large(64 << 20, 'n');
    for (const auto& each : cases) {
        SetUp();
        std::ofstream(place("pic.png")) << old_content;
        fs::permissions(place("pic.png"), fs::perms(each.mode));
        if (each.others_group && chown(place("pic.png").c_str(), static_cast<uid_t>(-1), others) != 0) continue;
        struct stat target {};
        ASSERT_EQ(stat(place("pic.png").c_str(), &target), 0);
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
        static int midway[2];
        ASSERT_EQ(pipe(midway), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            umask(022);
            on_write_midway = [] {
                (void)!write(midway[1], "m", 1);
                while (true) pause();
            };
            write_file(place("pic.png"), large);
            _exit(0);
        }
        close(midway[1]);
        alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
        const bool told = read(watch, event, sizeof event) > 0;
        close(watch);
        char reached = 0;
        if (told && each.killed_midway) (void)!read(midway[0], &reached, 1);
        close(midway[0]);
        const std::string made = told ? reinterpret_cast<const inotify_event*>(event)->name : "";
        struct stat seen {};
        const bool looked = told && stat(place(made).c_str(), &seen) == 0;
        end(writer);
        ASSERT_TRUE(looked) << each.name << ": " << made;
        const mode_t open_to = each.killed_midway ? each.mode : 0600;
        EXPECT_EQ(seen.st_mode & 0777, open_to) << each.name << ", while written";
        if (each.killed_midway) {
            EXPECT_EQ(seen.st_gid, target.st_gid) << each.name << ", while written";
        }
        struct stat left {};
        ASSERT_EQ(stat(place(made).c_str(), &left), 0) << each.name;
        EXPECT_EQ(left.st_mode & 0777, open_to) << each.name << ", where a killed run left it";

        EXPECT_EQ(ending_of([&] { write_file(place("pic.png"), new_content); }), 0) << each.name;
        EXPECT_EQ(names(), std::vector<std::string>{"pic.png"}) << each.name;
        EXPECT_TRUE(holds("pic.png", new_content)) << each.name;
        struct stat written {};
        ASSERT_EQ(stat(place("pic.png").c_str(), &written), 0);
        EXPECT_EQ(written.st_mode & 0777, each.mode) << each.name;
        EXPECT_EQ(written.st_gid, target.st_gid) << each.name;
    }

    const struct {
        const char* name;
        mode_t mask, mode;
        bool stored;
    } new_files[] = {
        {"a new file, umask 022", 022, 0644, false},
        {"a new file, umask 027", 027, 0640, false},
        {"a new file stored, umask 022", 022, 0644, true},
    };
    for (const auto& each : new_files) {
        SetUp();
        const int status = ending_of([&] {
            umask(each.mask);
            if (each.stored ? !replace_file(place("new.png"), new_content, "\\unfinished-")
                            : (write_file(place("new.png"), new_content), false))
                _exit(2);
        });
        EXPECT_EQ(status, 0) << each.name;
        EXPECT_EQ(fs::status(place("new.png")).permissions(), fs::perms(each.mode)) << each.name;
    }
}

// Where a sandbox answers a call with an error that tells nothing of the file, the write goes on as the system lets
// it: the check of whether the file may be written (faccessat2) answered EPERM, and the lock asked for a file answered
// EPERM, EACCES, or EINTR again and again. A file that its mode keeps from the program is still refused, and left as it
// was with all its names, as the open tells.
TEST_F(FilesTest, ASandboxsRefusalOfACallLeavesTheWriteToTheSystem) {
    enum class Kind { replaced, in_place, read_only, read_only_in_place };
    const struct {
        const char* name;
        long call, command;
        int error;
        Kind kind;
        long also_command = -1;  // refused in the same way
    } cases[] = {
        {"the check's EPERM, a file replaced", SYS_faccessat2, -1, EPERM, Kind::replaced},
        {"the check's EPERM, a file written in place", SYS_faccessat2, -1, EPERM, Kind::in_place},
        {"the lock's EPERM", SYS_fcntl, F_OFD_SETLK, EPERM, Kind::in_place},
        {"the lock's EINTR", SYS_fcntl, F_OFD_SETLK, EINTR, Kind::in_place},
        {"the lock's EINTR, a file replaced", SYS_fcntl, F_OFD_SETLK, EINTR, Kind::replaced},
        // As a security policy refuses a lock that it does not let the program take, though no one holds one.
        {"the lock's EACCES", SYS_fcntl, F_OFD_SETLK, EACCES, Kind::in_place},
        {"the lock's EACCES, a file replaced", SYS_fcntl, F_OFD_SETLK, EACCES, Kind::replaced},
        {"the lock's and the question's EACCES, a file replaced", SYS_fcntl, F_OFD_SETLK, EACCES, Kind::replaced,
         F_OFD_GETLK},
        // The open then tells, as the shell's does, that the mode keeps the program out.
        {"the check's EPERM, a file of mode 444", SYS_faccessat2, -1, EPERM, Kind::read_only},
        {"the check's EPERM, a file of mode 444 and two names", SYS_faccessat2, -1, EPERM, Kind::read_only_in_place},
    };
    for (const auto& each : cases) {
        SetUp();
        const bool read_only = each.kind == Kind::read_only || each.kind == Kind::read_only_in_place;
        const auto mode = fs::perms(read_only ? 0444 : 0640);
        std::ofstream(place("pic.png")) << old_content;
        fs::permissions(place("pic.png"), mode);
        std::vector<std::string> left{"pic.png"};
        if (each.kind == Kind::in_place || each.kind == Kind::read_only_in_place) {
            fs::create_hard_link(place("pic.png"), place("other.png"));
            left.insert(left.begin(), "other.png");
        }
        const int status = ending_of([&] {
            // Root passes over modes, unless it gives up the right to.
            if (read_only && !give_up_rights()) _exit(3);
            if (!refuse_call(each.call, each.command, each.error)) _exit(3);
            if (each.also_command >= 0 && !refuse_call(each.call, each.also_command, each.error)) _exit(3);
            on_long_wait = [](const std::string&) { _exit(2); };
            write_file(place("pic.png"), new_content);
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no call can be refused here";
        EXPECT_EQ(status, read_only ? 1 << 8 : 0) << each.name;
        EXPECT_TRUE(holds("pic.png", read_only ? old_content : new_content)) << each.name;
        EXPECT_EQ(fs::status(place("pic.png")).permissions(), mode) << each.name;
        EXPECT_EQ(names(), left) << each.name;
        if (each.kind == Kind::in_place || each.kind == Kind::read_only_in_place) {
            EXPECT_TRUE(one_file(place("pic.png"), place("other.png"))) << each.name;
        }
    }
}

// Where the system guards links in sticky folders, it follows none that another user left in one that all may write,
// unless the folder is theirs; a folder owned by the user following the link does not let it through either.
TEST(FilesLinkGuard, ALinkIsFollowedWhereTheSystemWouldFollowIt) {
    constexpr uid_t user = 1000, root = 0, other = 65534;
    constexpr mode_t like_tmp = S_IFDIR | 01777;
    struct Case {
        const char* name;
        bool guarded;
        uid_t link_owner;
        mode_t folder_mode;
        uid_t folder_owner;
        bool follows;
    };
    for (const Case& each : {
             Case{"the user's link", true, user, like_tmp, root, true},
             Case{"the folder's owner's link", true, other, like_tmp, other, true},
             Case{"another's, in a folder that is not sticky", true, other, S_IFDIR | 0777, root, true},
             Case{"another's, in a sticky folder that not all may write", true, other, S_IFDIR | 01775, root, true},
             Case{"another's, in a folder like /tmp", true, other, like_tmp, root, false},
             Case{"another's, in a folder like /tmp that is the user's", true, root, like_tmp, user, false},
             Case{"another's, in a folder like /tmp, where links are not guarded", false, other, like_tmp, root, true},
         }) {
        EXPECT_EQ(system_follows_link(each.guarded, user, each.link_owner, each.folder_mode, each.folder_owner),
                  each.follows)
            << each.name;
    }
}

}  // namespace
}  // namespace engine
