#include "engine/write_lock.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

#include <fcntl.h>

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

// Whether what keeps the lock from the file is a writer of this program: a lock of that one byte alone. A lock of
// another program's that covers it covers more.
bool held_by_a_writer(int file) {
    struct flock found = lock_of(F_WRLCK);
    return ::fcntl(file, F_OFD_GETLK, &found) == 0 &&
           (found.l_type == F_UNLCK || (found.l_start == lock_byte && found.l_len == 1));
}

// Gives 0 where the lock is taken, or the error number of the refusal.
int ask(int file, short type = F_WRLCK) {
    struct flock wanted = lock_of(type);
    return ::fcntl(file, F_OFD_SETLK, &wanted) == 0 ? 0 : errno;
}

bool busy(int refusal) {
    return refusal == EAGAIN || refusal == EACCES || refusal == EINTR;
}

}  // namespace

Turn try_turn(int file, bool reading) {
    const int refusal = ask(file, reading ? F_RDLCK : F_WRLCK);
    return refusal == 0 ? Turn::taken : busy(refusal) ? Turn::busy : Turn::unavailable;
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
        if (!busy(refusal)) return 0;  // taken, or written without
        if (HeldSignals::came()) return EINTR;
        if (std::chrono::steady_clock::now() - began >= patience) {
            if (refusal == EINTR || !held_by_a_writer(file)) return 0;
            if (!std::exchange(said, true) && on_long_wait) on_long_wait(path);
        }
        ::nanosleep(&pause, nullptr);
    }
}

void end_turn(int file) {
    struct flock ended = lock_of(F_UNLCK);
    ::fcntl(file, F_OFD_SETLK, &ended);
}

}  // namespace engine
