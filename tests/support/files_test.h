// The fixture of the tests of writing files: a folder of the test's own, and children that write, hold a file or meet a
// sandbox.
#pragma once

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/error.h"
#include "engine/files.h"

namespace engine {

// The new content is longer than the old, so that a file cut short in the middle of a write in place would hold the
// old bytes and then the new ones past them.
inline const std::string old_content = "old";
inline const std::string new_content = [] {
    std::string content;
    for (int i = 0; content.size() < 100'000; ++i) content += std::to_string(i) + ' ';
    return content;
}();

class FilesTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        on_write_midway = nullptr;
        std::filesystem::remove_all(folder);
    }

    std::string place(const std::string& name) const { return folder + '/' + name; }
    // Whether the file holds that content, compared without quoting it.
    bool holds(const std::string& name, const std::string& content) const {
        std::ifstream file(place(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {}) == content;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) found.push_back(entry.path().filename());
        std::ranges::sort(found);
        return found;
    }

    const std::string folder = testing::TempDir() + "files-" + std::to_string(getpid());
};

// Runs `body` in a child process, which exits 0 where it returns and 1 where it throws, and gives the child.
template <typename Body>
pid_t started(Body body) {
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
    return child;
}

// How a child ended. A child that is not done within ten seconds is killed, to be found wanting.
inline int ending(pid_t child) {
    using namespace std::chrono_literals;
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

// Runs `body` in a child process, as `started` does, and gives how it ended.
template <typename Body>
int ending_of(Body body) {
    return ending(started(body));
}

inline bool killed_by(int status, int signal) {
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

// The id of a process that has ended, which no process runs now.
inline pid_t ended_process() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A child that, once `ready` has done what it asks in it, pauses until it is killed. Gives it, or -1 where `ready`
// gave false.
template <typename Ready>
pid_t paused_once(Ready ready) {
    int told[2];
    if (pipe(told) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        (void)!write(told[1], ready() ? "y" : "n", 1);
        while (true) pause();
    }
    char answer = 'n';
    close(told[1]);
    (void)!read(told[0], &answer, 1);
    close(told[0]);
    if (answer == 'y') return child;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
}

// A child that holds a file open and locked, as `lock` locks it, until it is killed.
template <typename Lock>
pid_t holding(const std::string& path, Lock lock) {
    return paused_once([&] {
        const int file = open(path.c_str(), O_RDWR | O_CLOEXEC);
        return file >= 0 && lock(file);
    });
}

inline void end(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Has the system answer every call `call` (of the command `command`, as fcntl's second argument, where it is not -1)
// with the error `error`, as a sandbox's filter answers a call that it does not know. Gives whether it could.
inline bool refuse_call(long call, long command, int error) {
#if defined(__x86_64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
    constexpr std::uint32_t arch = AUDIT_ARCH_AARCH64;
#else
    return false;
#endif
    const auto at = [](auto offset) { return static_cast<std::uint32_t>(offset); };
    const std::uint32_t answer = SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA);
    std::vector<sock_filter> filter{
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, at(offsetof(seccomp_data, arch))),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, at(offsetof(seccomp_data, nr))),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1),
    };
    if (command >= 0) {
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, at(offsetof(seccomp_data, args[1]))));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(command), 0, 1));
        filter[4].jf = 3;  // past the command's test and the answer, to the allowing return
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, answer));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{.len = static_cast<unsigned short>(filter.size()), .filter = filter.data()};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Gives up every right that passes over the system's checks (root's among them). Gives whether it could.
inline bool give_up_rights() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
    return syscall(SYS_capset, &header, none) == 0;
}

}  // namespace engine
