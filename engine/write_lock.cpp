#include "engine/write_lock.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>

#include "engine/files.h"
#include "engine/held_signals.h"

namespace engine {

namespace {

// Past the end of any file, a system's longest being 2^63 - 1 bytes, and well apart from the bytes that databases lock
// (around 1 GiB, or at the very end).
constexpr off_t lock_byte = off_t{1} << 62;

struct flock lock_of(short type) {
    return {.l_type = type, .l_whence = SEEK_SET, .l_start = lock_byte, .l_len = 1, .l_pid = 0};
}

// What keeps the lock from a file, as the system tells.
enum class Holder {
    none,     // no lock: the one asked for was refused for another reason, or the holder has just ended its turn
    writer,   // a writer of this program: a lock of that one byte alone
    other,    // a lock of another program's, which covers more
    unknown,  // the system will not tell
};

Holder holder_of(int file) {
    struct flock found = lock_of(F_WRLCK);
    if (::fcntl(file, F_OFD_GETLK, &found) != 0) return Holder::unknown;
    if (found.l_type == F_UNLCK) return Holder::none;
    return found.l_start == lock_byte && found.l_len == 1 ? Holder::writer : Holder::other;
}

// Gives 0 where the lock is taken, or the error number of the refusal.
int ask(int file, short type = F_WRLCK) {
    struct flock wanted = lock_of(type);
    return ::fcntl(file, F_OFD_SETLK, &wanted) == 0 ? 0 : errno;
}

// Whether a refusal leaves the file to the holder of a lock: EAGAIN, as the system answers where one is held, or
// EACCES where a lock is found, as some file systems answer so, though a security policy or a sandbox that keeps the
// program from locking a file answers so too, and then none is found.
bool held(int file, int refusal) {
    if (refusal != EACCES) return refusal == EAGAIN;
    const Holder holder = holder_of(file);
    return holder == Holder::writer || holder == Holder::other;
}

// The lines of long waits yet to be said, and whether a thread is saying them. A child forked meanwhile has no such
// thread, and begins with none to say.
struct Unsaid {
    Unsaid() {
        ::pthread_atfork([] { of().mutex.lock(); }, [] { of().mutex.unlock(); },
                         [] {
                             of().lines.clear();
                             of().saying = false;
                             of().mutex.unlock();
                         });
    }
    static Unsaid& of() {
        static Unsaid& unsaid = *new Unsaid;  // never destroyed, as its thread may outlive the program's end
        return unsaid;
    }

    std::mutex mutex;
    std::deque<std::pair<std::function<void(const std::string&)>, std::string>> lines;
    bool saying = false;
};

// Says that a write waits for another writer (`on_long_wait`) in a thread of its own, as the line is information
// only, which never ends, fails or holds up the write. The thread blocks SIGPIPE: one that a line meets (where
// standard error is a closed pipe) comes to that thread alone, and is lost with it. A standard error that blocks (a
// full pipe, a terminal held) holds up that thread alone, while the wait goes on and signals end it as ever; the lines
// wait for it in turn, and past a few dozen of them a new one is left unsaid. What is not said where the program ends
// is lost, and so is a line that finds no thread.
void say_long_wait(const std::string& path) {
    constexpr std::size_t most_unsaid = 64;
    Unsaid& unsaid = Unsaid::of();
    try {
        const std::lock_guard lock(unsaid.mutex);
        if (unsaid.lines.size() >= most_unsaid) return;
        unsaid.lines.emplace_back(on_long_wait, path);
        if (std::exchange(unsaid.saying, true)) return;
    } catch (...) {
        return;  // no memory for it, or no lock
    }
    sigset_t broken, before;
    sigemptyset(&broken);
    sigaddset(&broken, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &broken, &before);  // which the thread begins with
    try {
        std::thread([&unsaid] {
            std::unique_lock lock(unsaid.mutex);
            while (!unsaid.lines.empty()) {
                auto [say, path] = std::move(unsaid.lines.front());
                unsaid.lines.pop_front();
                lock.unlock();
                try {
                    say(path);
                } catch (...) {
                    // Information only.
                }
                lock.lock();
            }
            unsaid.saying = false;
        }).detach();
    } catch (...) {
        const std::lock_guard lock(unsaid.mutex);  // no thread
        unsaid.lines.clear();
        unsaid.saying = false;
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace

Turn try_turn(int file, bool reading) {
    const int refusal = ask(file, reading ? F_RDLCK : F_WRLCK);
    // An interrupted call tells of no holder. Taken for one, a system that kept answering so would have every file
    // made beside a target left there for a holder that there is not, and the write refused.
    return refusal == 0 ? Turn::taken : held(file, refusal) ? Turn::busy : Turn::unavailable;
}

int wait_for_turn(int file, const std::string& path) {
    using namespace std::chrono_literals;
    constexpr auto patience = 1s;
    // Tried again every few milliseconds rather than waited for in the system, so that a signal ends the wait.
    constexpr timespec pause{0, 5'000'000};
    const auto began = std::chrono::steady_clock::now();
    bool said = false;
    for (;;) {
        const int refusal = ask(file);
        if (refusal != EINTR && !held(file, refusal)) return 0;  // taken, or written without
        if (HeldSignals::came()) return EINTR;
        if (std::chrono::steady_clock::now() - began >= patience) {
            const Holder holder = refusal == EINTR ? Holder::other : holder_of(file);
            if (holder == Holder::other || holder == Holder::unknown) return 0;
            if (holder == Holder::writer && !std::exchange(said, true) && on_long_wait) say_long_wait(path);
        }
        ::nanosleep(&pause, nullptr);
    }
}

void end_turn(int file) {
    struct flock ended = lock_of(F_UNLCK);
    ::fcntl(file, F_OFD_SETLK, &ended);
}

}  // namespace engine
