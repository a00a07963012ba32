#include "engine/leftovers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <optional>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/files.h"
#include "engine/write_lock.h"

namespace engine {

namespace {

// The name beside `target` that ends in `suffix`, in a folder whose names are at most `most` bytes. It stays within
// that however long the target's own name is, by keeping as much of its end as fits, whole characters only.
std::string name_ending_in(std::size_t most, const std::string& target, std::string_view suffix) {
    const std::size_t slash = target.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    std::size_t keep = start;
    const std::size_t name = target.size() - start;
    // A name past the limit is left so, for the system to refuse, and so is any where the limit leaves no room.
    if (name <= most && name + suffix.size() > most && most > suffix.size()) {
        keep = target.size() - (most - suffix.size());
        while (keep < target.size() && (target[keep] & 0xC0) == 0x80) ++keep;  // not in the middle of a character
    }
    return target.substr(keep) + std::string(suffix);
}

// The process id that a name of the folder bears where it is one that `name_beside` gives a file beside `target`: the
// name beside it with `mark`, a process id, and maybe a random number after a '-'. Gives nothing where it is not one.
std::optional<std::string_view> writer_beside(std::size_t most, const std::string& target, std::string_view mark,
                                              std::string_view name) {
    const std::size_t at = name.rfind(mark);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view number = name.substr(at + mark.size());
    const std::size_t dash = number.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(number.substr(0, dash)) || (dash != std::string_view::npos && !digits(number.substr(dash + 1))))
        return std::nullopt;
    if (name_ending_in(most, target, name.substr(at)) != name) return std::nullopt;
    return number.substr(0, dash);
}

// Whether the process table (/proc) shows the processes as the program sees them, in its own process namespace.
bool own_process_table() {
    std::array<char, 32> link{};
    const ssize_t length = ::readlink("/proc/self", link.data(), link.size() - 1);
    return length > 0 && std::string_view(link.data(), static_cast<std::size_t>(length)) == std::to_string(::getpid());
}

// Whether the process of that id may be a writer still under way, though no one holds the lock of the file that bears
// its id: a writer that takes no lock (an earlier version of this program), or any writer on a file system that grants
// every lock. It is one that runs, as the program sees the processes in its own process namespace (asked for a
// descriptor of it where a sandbox refuses every signal, and looked for in the process table where that is refused as
// well), unless the process table tells that it has ended and waits to be reaped, or that it is a thread of the
// system's own, which writes no file; where the table cannot be read, it does not tell. Two ids tell nothing, and leave
// the file to its lock: the program's own, and 1. In a process namespace of its own, as a container runs it, every run
// has the same id, and 1 where the program is the first process there; an earlier run's leftover bears it.
bool may_be_writing(std::string_view id) {
    pid_t process = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), process);
    if (error != std::errc() || process <= 1 || process == ::getpid()) return false;  // no other process has such an id
    bool runs = ::kill(process, 0) == 0;
    if (!runs) {
        if (errno == ESRCH) return false;
        // Refused: another user's process, unless the program may not even signal itself, as in a sandbox that refuses
        // every signal; there a descriptor of the process tells.
        runs = errno == EPERM && ::kill(::getpid(), 0) == 0;
        if (!runs) {
            const long descriptor = ::syscall(SYS_pidfd_open, process, 0);
            if (descriptor < 0 && errno == ESRCH) return false;
            runs = descriptor >= 0;
            if (runs) ::close(static_cast<int>(descriptor));
        }
    }
    // Where neither told, a process table that shows no such process tells. (One that hides the processes of other
    // users, as it may be mounted to, then shows none of theirs, whose files go.)
    std::string status;
    if (!own_process_table()) return true;
    if (const int failure = read_all("/proc/" + std::to_string(process) + "/stat", 1024, status))
        return runs || failure != ENOENT;
    // The state, the flags and the number of threads, the first, seventh and eighteenth fields after the name, which is
    // in parentheses and may hold any character. A process whose first thread has ended shows as ended though its
    // other threads run.
    const std::size_t named = status.rfind(')');
    if (named == std::string::npos) return true;
    std::string_view rest = std::string_view(status).substr(named + 1);
    std::array<std::string_view, 18> fields;
    for (std::string_view& field : fields) {
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string_view::npos) return true;
        rest.remove_prefix(start);
        field = rest.substr(0, rest.find(' '));
        rest.remove_prefix(field.size());
    }
    if ((fields[0] == "Z" || fields[0] == "X") && fields[17] == "1") return false;
    constexpr unsigned long system_thread = 0x00200000;  // the kernel's PF_KTHREAD
    unsigned long flags = 0;
    std::from_chars(fields[6].data(), fields[6].data() + fields[6].size(), flags);
    return (flags & system_thread) == 0;
}

// Removes a file beside a target that a killed run left: one that no writer holds the lock of. A writer holds it from
// the moment that it has made the file until it has renamed it, and the file is removed only while the lock is held
// here in its place, and only while the name is still that file's, so that no writer's file under way is taken for a
// leftover. What is no plain file is left alone, and so is a file that the program may neither write nor read. One that
// it may only read (as a writer's file is where the umask or the target's mode leaves its owner no right to write) is
// locked as readers lock it, which keeps its writer out all the same.
void remove_leftover(int folder, const std::string& name) {
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)) return;
    constexpr int how = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int file = ::openat(folder, name.c_str(), O_WRONLY | how);
    const bool reading = file < 0 && errno == EACCES;
    if (reading) file = ::openat(folder, name.c_str(), O_RDONLY | how);
    if (file < 0) return;
    if (try_turn(file, reading) == Turn::taken && still_names(folder, name, file)) ::unlinkat(folder, name.c_str(), 0);
    ::close(file);
}

}  // namespace

std::size_t longest_name(int folder) {
    const long limit = ::fpathconf(folder, _PC_NAME_MAX);
    return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

std::string name_beside(std::size_t most, const std::string& target, std::string_view mark, bool random) {
    std::string suffix = std::string(mark) + std::to_string(::getpid());
    if (random) suffix += '-' + std::to_string(std::random_device()());
    return name_ending_in(most, target, suffix);
}

bool still_names(int folder, const std::string& name, int file) {
    struct stat named {
    }, opened{};
    return ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(file, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

void remove_leftovers(int folder, const std::string& target, std::string_view mark, std::size_t most) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return;
    DIR* entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(entries)) {
        const std::optional<std::string_view> writer = writer_beside(most, target, mark, entry->d_name);
        if (writer && !may_be_writing(*writer)) leftovers.emplace_back(entry->d_name);
    }
    ::closedir(entries);
    for (const std::string& name : leftovers) remove_leftover(folder, name);
}

}  // namespace engine
