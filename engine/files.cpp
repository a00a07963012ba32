#include "engine/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>

#include <fcntl.h>
#include <linux/magic.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "engine/error.h"
#include "engine/held_signals.h"
#include "engine/leftovers.h"
#include "engine/write_lock.h"

namespace engine {

namespace {

constexpr std::size_t huge_page = 2 << 20;

}  // namespace

Bytes::Bytes(std::size_t capacity) : capacity_(capacity) {
    // Aligned to huge pages and a whole number of them, so that all of it may lie in them.
    const bool huge = capacity >= huge_page;
    const std::size_t length =
        huge ? (capacity + huge_page - 1) / huge_page * huge_page : std::max<std::size_t>(capacity, 1);
    data_.reset(static_cast<char*>(huge ? std::aligned_alloc(huge_page, length) : std::malloc(length)));
    if (!data_) throw std::bad_alloc();
    if (huge) ::madvise(data_.get(), length, MADV_HUGEPAGE);
}

Bytes::Bytes(std::string_view copied) : Bytes(copied.size()) {
    std::memcpy(data(), copied.data(), copied.size());
    size = copied.size();
}

namespace {

// What tells one state of a file from another. A change moves its status time, which no one can set back; the times
// are coarse, so the size (which a shortened or rewritten file passes through) is compared as well.
struct Stamp {
    dev_t device;
    ino_t inode;
    off_t size;
    std::int64_t modified, changed;  // nanoseconds

    bool operator==(const Stamp&) const = default;
};

Stamp stamp_of(const struct stat& status) {
    const auto nanoseconds = [](const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; };
    return {status.st_dev, status.st_ino, status.st_size, nanoseconds(status.st_mtim), nanoseconds(status.st_ctim)};
}

// Up to `most` bytes from the start, or the error number of the read that failed.
int read_from_start(int file, std::size_t most, std::size_t size, Bytes& content) {
    // A byte more than the file holds, so that the read that finds its end needs no larger buffer.
    content = Bytes(std::min(most, size + 1));
    while (content.size < most) {
        if (content.size == content.capacity()) {
            Bytes larger(std::min(most, 2 * content.capacity()));
            std::memcpy(larger.data(), content.data(), content.size);
            larger.size = content.size;
            content = std::move(larger);
        }
        const std::size_t done = content.size;
        const ssize_t got = ::pread(file, content.data() + done, content.capacity() - done, static_cast<off_t>(done));
        if (got < 0 && errno != EINTR) return errno;
        if (got == 0) break;
        content.size += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    return 0;
}

std::optional<Bytes> failed(int error, std::string& fault) {
    fault = std::strerror(error);
    return std::nullopt;
}

// A file that changes under every one of these reads is refused.
constexpr int tries = 3;

std::optional<Bytes> snapshot_of(const std::string& path, int file, std::size_t most, std::string& fault) {
    struct stat status {};
    for (int tried = 0; tried < tries; ++tried) {
        if (::fstat(file, &status) != 0) return failed(errno, fault);
        if (!S_ISREG(status.st_mode)) {
            fault = "it is not a plain file";
            return std::nullopt;
        }
        const Stamp before = stamp_of(status);
        Bytes content;
        if (const int failure = read_from_start(file, most, static_cast<std::size_t>(status.st_size), content))
            return failed(failure, fault);
        if (on_snapshot_read) on_snapshot_read(path);
        if (::fstat(file, &status) != 0) return failed(errno, fault);
        if (stamp_of(status) == before) return content;
    }
    fault = "it changed while it was read";
    return std::nullopt;
}

// Gives 0, or the error number of the first write or close that failed.
int write_all(int file, std::string_view content, bool to_disk) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t wrote = ::write(file, content.data() + done, content.size() - done);
        if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // An open file that another program shares and made not to block (a pipe, a terminal) is waited for.
            pollfd ready{.fd = file, .events = POLLOUT, .revents = 0};
            if (::poll(&ready, 1, -1) < 0 && errno != EINTR) return errno;
        } else if (wrote < 0 && errno != EINTR) {
            return errno;
        }
        done += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
    }
    if (to_disk && ::fsync(file) != 0) return errno;
    return 0;
}

// What the links of a path lead to.
struct Followed {
    std::string path;        // where they lead, though what it names need not exist yet
    int descriptor = -1;     // or an open file of the program, named by its descriptor
    bool by_system = false;  // or a file that only the system reaches, which a link of the processes' folder names
    int refused = 0;         // or the error number of a link that the system would not follow
};

// Whether a folder lies in the system's file system of processes (/proc), whose links may name an open file rather
// than a path.
bool of_processes(const std::filesystem::path& folder) {
    struct statfs system {};
    return ::statfs(folder.c_str(), &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// Whether a folder of the processes' file system is the one of the program's own descriptors, as /proc/self/fd and
// /proc/thread-self/fd name it. It is told by what it is rather than by how it is named, so that every path to it is
// known: /dev/fd, /proc/PID/fd, a link of the user's.
bool own_descriptors(const std::filesystem::path& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return false;
    return std::ranges::any_of(std::array{"/proc/self/fd", "/proc/thread-self/fd"}, [&](const char* own) {
        struct stat ours {};
        return ::stat(own, &ours) == 0 && ours.st_dev == status.st_dev && ours.st_ino == status.st_ino;
    });
}

// Where a path leads once its links are followed, the last one too. A loop, or a chain longer than the system follows,
// is left a link, which cannot be opened and so says why. A link of the processes' file system is not read as a path,
// for it may name an open file that no path reaches ("pipe:[4321]", "/tmp/a.png (deleted)"): in the folder of the
// program's own descriptors it names one of them, and any other one is left for the system to follow. A link that the
// system would not follow, as it guards links in sticky folders, is refused as the system refuses it, even where the
// system followed the path a moment before: another user may have put it there since.
Followed followed(std::string path) {
    constexpr int most_links = 40;  // as many as the system follows
    static const bool guarded = read_file("/proc/sys/fs/protected_symlinks").value_or("0").starts_with('1');
    namespace fs = std::filesystem;
    for (int links = 0; links < most_links; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
        const fs::path link(path);
        const fs::path folder = link.has_parent_path() ? link.parent_path() : fs::path(".");
        struct stat holder {};
        if (guarded && ::stat(folder.c_str(), &holder) == 0 &&
            !system_follows_link(guarded, ::geteuid(), status.st_uid, holder.st_mode, holder.st_uid))
            return {.path = path, .refused = EACCES};
        if (of_processes(folder)) {
            const std::string name = link.filename();
            int descriptor = -1;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), descriptor);
            const bool numbered = error == std::errc() && end == name.data() + name.size() && descriptor >= 0;
            if (numbered && own_descriptors(folder)) return {.path = path, .descriptor = descriptor};
            return {.path = path, .by_system = true};
        }
        std::error_code unknown;
        const fs::path target = fs::read_symlink(path, unknown);
        if (unknown) break;
        path = folder / target;  // an absolute target stands alone
    }
    return {.path = path};
}

// Writes the whole of `content` at `offset`, checking every write. Gives 0, or the error number of the one that failed.
int write_at(int file, std::string_view content, off_t offset) {
    for (std::size_t done = 0; done < content.size();) {
        const ssize_t wrote =
            ::pwrite(file, content.data() + done, content.size() - done, offset + static_cast<off_t>(done));
        if (wrote < 0 && errno != EINTR) return errno;
        done += static_cast<std::size_t>(std::max<ssize_t>(wrote, 0));
    }
    return 0;
}

// Writes zeros into the holes of a sparse file's first `length` bytes. They read as zeros already, so what the file
// holds stays the same, but the disk gives them room now, where writing over them would take it part of the way. A
// file system that tells no holes is taken to have none.
int fill_holes(int file, off_t length) {
    static constexpr std::array<char, 65536> zeros{};
    for (off_t hole = ::lseek(file, 0, SEEK_HOLE); hole >= 0 && hole < length; hole = ::lseek(file, hole, SEEK_HOLE)) {
        off_t data = ::lseek(file, hole, SEEK_DATA);
        if (data < 0 && errno != ENXIO) return errno;  // not knowing where the hole ends, no zero may fall on data
        if (data < 0 || data > length) data = length;  // ENXIO: the hole runs to the end
        while (hole < data) {
            const std::size_t part = std::min<std::size_t>(zeros.size(), static_cast<std::size_t>(data - hole));
            if (const int failure = write_at(file, {zeros.data(), part}, hole)) return failure;
            hole += static_cast<off_t>(part);
        }
    }
    return 0;
}

// Takes on the disk all the room that `content` needs over a plain file of `old_length` bytes before any old byte is
// overwritten: it fills the holes that the content will cover, and writes the part of it beyond the old length. That
// is asked of the disk by writing, which every file system takes (ext2, NFS v3 and many FUSE ones cannot reserve room
// otherwise, and the reservation that the C library then feigns reads the file, which may be open for writing only).
// The sync makes a file system that would find its disk full only on writing back find it here. The limit on a file's
// size (`ulimit -f`) refuses a write at any offset past it, over old bytes too, so a content longer than the limit is
// refused here, where a longer old file would otherwise have its first bytes overwritten before the write that fails.
int take_room(int file, off_t old_length, std::string_view content) {
    const auto length = static_cast<off_t>(content.size());
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && content.size() > limit.rlim_cur)
        return EFBIG;
    int failure = fill_holes(file, std::min(old_length, length));
    if (failure == 0 && length > old_length)
        failure = write_at(file, content.substr(static_cast<std::size_t>(old_length)), old_length);
    return failure == 0 && ::fsync(file) != 0 ? errno : failure;
}

// Writes over an open plain file at `path` where it stands, checking every write. The lock is taken before its length
// is read and held until the last sync, so that two writers of this program take turns, where they would leave it part
// one's and part the other's; where none can be had (`wait_for_turn`), the file is written without it. The room for the
// new content is taken before the first old byte is overwritten, so that a full disk or the limit on a file's size
// leaves the file as it was.
int write_in_place(int file, const std::string& path, std::string_view content) {
    if (const int failure = wait_for_turn(file, path)) return failure;
    struct stat before {};
    if (::fstat(file, &before) != 0) {
        const int failure = errno;
        end_turn(file);
        return failure;
    }
    const auto length = static_cast<off_t>(content.size());
    int failure = take_room(file, before.st_size, content);
    if (failure != 0) (void)::ftruncate(file, before.st_size);  // without what was written beyond the old length
    if (failure == 0 && on_write_midway) on_write_midway();
    const auto over_old = static_cast<std::size_t>(std::min(before.st_size, length));
    if (failure == 0) failure = write_at(file, content.substr(0, over_old), 0);
    if (failure == 0 && ::ftruncate(file, length) != 0) failure = errno;
    if (failure == 0 && ::fsync(file) != 0) failure = errno;
    end_turn(file);
    return failure;
}

int write_over(const std::string& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return errno;
    const int failure = write_in_place(file, path, content);
    return ::close(file) != 0 && failure == 0 ? errno : failure;
}

// Writes to an open file of the program through its descriptor, at the descriptor's offset and with its flags, as the
// program writes its standard output, and after what the program has buffered for that. Nothing is renamed or cut. In
// a plain file, a content that would end past the limit on a file's size (`ulimit -f`) is refused before its first
// byte rather than halfway, a signal that would end the program waits until all of it is written, and what is written
// is synced, so that a disk that finds itself full only on writing back says so here.
int write_to(int descriptor, std::string_view content) {
    std::fflush(stdout);
    struct stat status {};
    const bool plain = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    rlimit limit{};
    if (plain && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const int flags = ::fcntl(descriptor, F_GETFL);
        const off_t offset = flags >= 0 && (flags & O_APPEND) != 0 ? status.st_size : ::lseek(descriptor, 0, SEEK_CUR);
        if (offset >= 0 && static_cast<std::uintmax_t>(offset) + content.size() > limit.rlim_cur) return EFBIG;
    }
    std::optional<HeldSignals> held;
    if (plain) held.emplace();
    if (const int failure = write_all(descriptor, content, false)) return failure;
    return plain && ::fsync(descriptor) != 0 && errno != EINVAL ? errno : 0;
}

// Writes through a path as the system follows it. What it reaches is looked at once open: what is no plain file (a
// device, a pipe) has no length to keep or cut, and a plain file (another process's open file, or one put where the
// path led elsewhere a moment before) is written in place as a whole, never left with old bytes past the new end.
int write_through(const std::string& path, std::string_view content) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0) return errno;
    struct stat status {};
    int failure = ::fstat(file, &status) != 0 ? errno : 0;
    if (failure == 0 && S_ISREG(status.st_mode)) {
        const HeldSignals held;
        failure = write_in_place(file, path, content);
    } else if (failure == 0) {
        failure = write_all(file, content, false);
    }
    return ::close(file) != 0 && failure == 0 ? errno : failure;
}

// The folder that holds `target`, as a path that names it.
std::string folder_of(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == std::string::npos ? "." : target.substr(0, slash + 1);
}

// Whether a file lies in a sticky folder (as /tmp is) and neither it nor the folder is the user's, so that the system
// lets it be written over but not replaced, unless the user may pass over owners.
bool others_in_sticky_folder(const std::string& target, const struct stat& status) {
    struct stat folder {};
    return ::stat(folder_of(target).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0 &&
           status.st_uid != ::geteuid() && folder.st_uid != ::geteuid();
}

// A file written beside its target: the folder that holds both, open, and the file's name in it, which is kept relative
// to that folder so that a target whose path comes near the system's limit on paths may still have a name beside it.
struct Beside {
    int folder = -1;
    std::string name;
};

// A file of its own beside `target`, made under a name that nothing else has, to which its new content is first
// written: the name that `name_beside` gives it with `mark`, or where that is taken (as by a run of the same process id
// in another container) the same with a random number. It is made anew with the mode `mode` (before the umask), so a
// link planted under that name is never followed, and it is locked as the writer's own until it is closed. The
// leftovers of killed runs beside the target are removed first. Gives the open file, with its folder open in `beside`,
// or -1 with errno set and nothing open.
int open_beside(const std::string& target, std::string_view mark, mode_t mode, Beside& beside) {
    constexpr int tries = 16;  // a random name meets a leftover at one chance in some four thousand million
    beside.folder = ::open(folder_of(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (beside.folder < 0) return -1;
    const std::size_t most = longest_name(beside.folder);
    remove_leftovers(beside.folder, target, mark, most);
    int file = -1;
    for (int tried = 0; tried < tries; ++tried) {
        beside.name = name_beside(most, target, mark, tried > 0);
        file = ::openat(beside.folder, beside.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (file < 0 && errno != EEXIST) break;
        // Another write's cleaning may have found the file in the moment before it was locked, and be removing it as a
        // leftover: it is left to that one, and another name is taken. Where no lock can be had, none is removed.
        if (file >= 0 && try_turn(file) != Turn::busy && still_names(beside.folder, beside.name, file)) break;
        if (file >= 0) ::close(file);
        file = -1;
        errno = EEXIST;
    }
    if (file < 0) {
        const int failure = errno;
        ::close(beside.folder);
        beside.folder = -1;
        errno = failure;
    }
    return file;
}

// Removes the files that killed runs left beside `target`, where it is written in place and nothing is made beside it.
void remove_leftovers_beside(const std::string& target, std::string_view mark) {
    const int folder = ::open(folder_of(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    remove_leftovers(folder, target, mark, longest_name(folder));
    ::close(folder);
}

// Writes the new content of `target` to a file of its own beside it, and syncs it, ready to be renamed over it. Where
// `old` tells what the target was, the new file is made with the owner's rights alone, and takes the target's group,
// where the program may give it that, and then its mode, once written: so no one may read the new content before whom
// the file will not let read it once written, and a leftover of a killed run may still be opened to be removed. Where
// there is no target, it is made with the mode that the umask gives, which the new file keeps. Gives the file, still
// open, with its folder open in `beside`, or -1 with errno set, nothing open and nothing left beside.
int write_beside(const std::string& target, std::string_view content, std::string_view mark, const struct stat* old,
                 Beside& beside) {
    const int file = open_beside(target, mark, old ? 0600 : 0666, beside);
    if (file < 0) return -1;
    int failure = write_all(file, content, false);
    if (failure == 0 && old) {
        (void)::fchown(file, static_cast<uid_t>(-1), old->st_gid);
        ::fchmod(file, old->st_mode & 0777);
    }
    if (failure == 0 && ::fsync(file) != 0) failure = errno;
    if (failure != 0) {
        ::unlinkat(beside.folder, beside.name.c_str(), 0);  // while the lock keeps the name from being taken again
        ::close(file);
        ::close(beside.folder);
        errno = failure;
        return -1;
    }
    if (on_write_midway) on_write_midway();
    return file;
}

// Renames the file written beside `target` over it, or removes it where that fails, and closes it and its folder. Once
// it stands in the place of the one that `old` tells of, it takes that one's owner and group where the program may set
// them (or the group alone, where it may set that), so that a user's file that root writes stays the user's; not
// before, as a file given away could no longer be removed from a sticky folder where the rename is refused. Gives 0 or
// the error number of the rename.
int rename_over(int file, const Beside& beside, const std::string& target, const struct stat* old) {
    const int refused = ::renameat(beside.folder, beside.name.c_str(), AT_FDCWD, target.c_str()) == 0 ? 0 : errno;
    if (refused != 0) {
        ::unlinkat(beside.folder, beside.name.c_str(), 0);
    } else if (old && ::fchown(file, old->st_uid, old->st_gid) != 0) {
        (void)::fchown(file, static_cast<uid_t>(-1), old->st_gid);
    }
    ::close(file);  // after the sync, which told of any failure to write
    ::close(beside.folder);
    return refused;
}

// Why the program may not write an existing file, as the shell finds it, or 0: its mode keeps it from the user, or it
// is another user's, or its disk is read-only. Root passes here as it does there. Such a file is refused rather than
// replaced where its folder would let it be. Where the check answers otherwise, which tells nothing of the file (a
// sandbox may answer a call that it does not know with EPERM), the file is opened for writing, as the shell opens it,
// and only the same refusals count: any other is left to the write to meet.
int refusal_to_write(const std::string& target) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return 0;
    int refusal = errno;
    if (refusal != EACCES && refusal != EROFS) {
        const int file = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        refusal = file < 0 ? errno : 0;
        if (file >= 0) ::close(file);
    }
    return refusal == EACCES || refusal == EROFS ? refusal : 0;
}

// Writes a plain file, or what is yet to be one, whose status is `old` where it exists: beside it and renamed over it,
// or in place where it cannot be replaced so, or where it has more than one name.
int write_plain(const std::string& target, std::string_view content, const struct stat* old) {
    if (old) {
        if (const int refusal = refusal_to_write(target)) return refusal;
    }
    constexpr std::string_view mark = ".unfinished-";
    // A file of several names is written where it stands, as editors write it, so that every name sees the new
    // content, and what killed runs left beside it before it had them is removed all the same; one that the system
    // still will not open so, though it lets the program write it, is replaced as any other.
    if (old && old->st_nlink > 1) {
        remove_leftovers_beside(target, mark);
        if (const int failure = write_over(target, content); failure != EACCES && failure != EPERM) return failure;
    }
    Beside beside;
    const int file = write_beside(target, content, mark, old, beside);
    const int failure = file < 0 ? errno : 0;
    const int refused = file >= 0 ? rename_over(file, beside, target, old) : 0;
    if (old && (refused == EPERM || refused == EBUSY)) {
        // In a sticky folder (as /tmp is) another user's file may be written over, though not replaced, and so may a
        // file mounted over another (as a container is given one), which is busy as a mount point.
        return write_over(target, content);
    }
    if (old && (failure == EACCES || failure == EPERM || failure == EROFS ||
                ((failure == ENOSPC || failure == EDQUOT) && others_in_sticky_folder(target, *old)))) {
        // The folder cannot be written (for its mode, as it is immutable, or as it lies on a read-only disk while the
        // file is mounted there from another, as a container is given one), or has no room for a name beside another
        // user's file in it that it keeps sticky, which could never have replaced it but may still have room to write
        // over it; the file may be written, and the user named it.
        return write_over(target, content);
    }
    return failure != 0 ? failure : refused;
}

}  // namespace

void say_to_standard_error(std::string_view line) {
    while (!line.empty()) {
        const ssize_t wrote = ::write(STDERR_FILENO, line.data(), line.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return;  // information only
        line.remove_prefix(static_cast<std::size_t>(wrote));
    }
}

bool system_follows_link(bool guarded, uid_t user, uid_t link_owner, mode_t folder_mode, uid_t folder_owner) {
    const bool open_to_all = (folder_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !guarded || !open_to_all || link_owner == user || link_owner == folder_owner;
}

int read_all(const std::string& path, std::size_t most, std::string& content) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return errno;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(std::min(static_cast<std::size_t>(status.st_size), most));
    }
    int failure = 0;
    std::array<char, 16384> block;
    while (content.size() < most) {
        const ssize_t got = ::read(file, block.data(), std::min(block.size(), most - content.size()));
        if (got == 0) break;
        if (got > 0) {
            content.append(block.data(), static_cast<std::size_t>(got));
        } else if (errno != EINTR) {
            failure = errno;
            break;
        }
    }
    ::close(file);
    return failure;
}

std::optional<std::string> read_file(const std::string& path, std::size_t most) {
    std::string content;
    if (read_all(path, most, content) != 0) return std::nullopt;
    return content;
}

std::string read_file_or_fail(const std::string& path, std::size_t most) {
    std::string content;
    if (const int failure = read_all(path, most, content); failure != 0) {
        fail("cannot read " + path + ": " + std::strerror(failure));
    }
    return content;
}

std::optional<Bytes> read_snapshot(const std::string& path, std::size_t most, std::string& fault) {
    // Not blocking, so that a pipe with no writer opens at once, to be refused.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) return failed(errno, fault);
    std::optional<Bytes> content = snapshot_of(path, file, most, fault);
    ::close(file);
    return content;
}

bool replace_file(const std::string& path, std::string_view content, std::string_view mark) {
    const HeldSignals held;
    Beside beside;
    const int file = write_beside(path, content, mark, nullptr, beside);
    return file >= 0 && rename_over(file, beside, path, nullptr) == 0;
}

void write_file(const std::string& path, std::string_view content) {
    // A path that the system will not follow is left to it, which then says why: a chain of more links than it follows
    // and a link that another user left in a sticky folder, where the system guards links so (fs.protected_symlinks).
    // An open file of the program that the path names is written through its descriptor. What is no plain file, and
    // a file that a link of the processes' folder names (another process's open file), is written through the path as
    // the system follows it.
    struct stat named {};
    const int unfollowed = ::stat(path.c_str(), &named) == 0 ? 0 : errno;
    const Followed destination = unfollowed == 0 || unfollowed == ENOENT ? followed(path) : Followed{.path = path};
    if (destination.refused != 0) fail("cannot write " + path + ": " + std::strerror(destination.refused));
    if (destination.descriptor >= 0) {
        if (const int failure = write_to(destination.descriptor, content); failure != 0)
            fail("cannot write " + path + ": " + std::strerror(failure));
        return;
    }
    const bool through = destination.by_system || (unfollowed == 0 ? !S_ISREG(named.st_mode) : unfollowed != ENOENT);
    const std::string target = through ? path : destination.path;
    struct stat status {};
    const bool found = ::lstat(target.c_str(), &status) == 0;
    int failure = 0;
    if (found && !S_ISREG(status.st_mode)) {
        failure = write_through(target, content);  // a device or a pipe, which a rename would replace
    } else {
        const HeldSignals held;
        failure = write_plain(target, content, found ? &status : nullptr);
    }
    if (failure != 0) fail("cannot write " + path + ": " + std::strerror(failure));
}

std::string program_folder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Files::exists(std::string_view path) const {
    std::error_code unreachable;
    return overlaid_.contains(path) || std::filesystem::is_regular_file(location(path), unreachable);
}

bool Files::has(std::string_view path) const {
    struct stat status {};
    return overlaid_.contains(path) || ::lstat(location(path).c_str(), &status) == 0 ||
           (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG);
}

std::optional<std::string> Files::read(std::string_view path) const {
    if (const auto found = overlaid_.find(path); found != overlaid_.end()) return found->second;
    return read_file(location(path));
}

std::optional<Bytes> Files::read_snapshot(std::string_view path, std::size_t most, std::string& fault) const {
    if (const auto found = overlaid_.find(path); found != overlaid_.end())
        return Bytes(std::string_view(found->second).substr(0, most));
    return engine::read_snapshot(location(path), most, fault);
}

}  // namespace engine
