// The read-only files of the package, by their path from its root ("code/config/text-tw", "res/icon/a.png").
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace engine {

// The whole content of a file anywhere on disk, or nothing if it cannot be read. Past `most` bytes no more is read.
std::optional<std::string> read_file(const std::string& path, std::size_t most = SIZE_MAX);
// The same, or a failure with a line that says why: "cannot read PATH: No such file or directory".
std::string read_file_or_fail(const std::string& path, std::size_t most = SIZE_MAX);
// The same, appended to `content`, giving 0 or the error number of the open or the read that failed.
int read_all(const std::string& path, std::size_t most, std::string& content);

// A file's bytes, in memory of their own. A large buffer asks the system for huge pages, which spares a fault for
// every 4 KB page that the read fills.
class Bytes {
public:
    Bytes() = default;
    explicit Bytes(std::size_t capacity);
    explicit Bytes(std::string_view copied);

    char* data() const { return data_.get(); }
    std::size_t capacity() const { return capacity_; }
    // How much of it holds the file; at most the capacity.
    std::size_t size = 0;
    std::string_view text() const { return {data_.get(), size}; }

private:
    struct Free {
        void operator()(char* block) const { std::free(block); }
    };
    std::unique_ptr<char, Free> data_;
    std::size_t capacity_ = 0;
};

// The content of a plain file as it stood at one moment, up to `most` bytes of it. The file is read into memory, so
// that no change to it can reach what was read; one that changes while it is read is read again, and refused if it
// goes on changing. Only a writer already writing over the file in place, at its length, when the read begins goes
// unseen, as by any reader: updates are written beside a file and renamed over it. Where there is no content, `fault`
// says why: the system's reason, "it is not a plain file" (a pipe or a device, which is never read), or "it changed
// while it was read".
std::optional<Bytes> read_snapshot(const std::string& path, std::size_t most, std::string& fault);
// While set, called after each read of `read_snapshot`, before it looks whether the file changed meanwhile: where a
// test changes it under the read.
inline void (*on_snapshot_read)(const std::string& path) = nullptr;

// Writes the whole content or fails with a line that says why ("cannot write PATH: No space left on device"), leaving
// the file as it was.
//
// A plain file is replaced whole: the content is written beside it under a name of its own ("NAME.unfinished-PID"),
// synced and renamed over it, so that a full disk or a crash leaves no half file. A link is followed where the system
// would follow it, and stays a link. The new file keeps the old one's mode, and its owner and group where the program
// may set them. Until it has the old mode, which it takes once written, it has its owner's rights alone (mode 0600
// before the umask), and it takes the old file's group first, where the program may give it that: so no one may read
// the new content, also where a killed run leaves it, whom the file will not let read it once written (that is, whom
// the old file does not let read it, but where the program may not give it the old group, or the folder's default ACL
// lets more read it). On a file system that keeps modes but will not change them, it then keeps the owner's rights
// alone. A new file has from the first the mode that the umask gives. A file that the program may not write (for its
// mode, its owner or a read-only disk) is refused, as the shell refuses it. A file that cannot be replaced (in a folder
// that cannot be written, another user's in a sticky folder, one mounted over another) or that has several names is
// written in place, once the room for the new content is taken, so that a full disk or the limit on a file's size
// (`ulimit -f`, where SIGXFSZ is ignored) leaves it whole. Two writers of this program take turns at a file written in
// place, and a wait for the other that lasts more than a second says so, once (`on_long_wait`); a lock that another
// program holds on the file delays the write by a second at most, after which the file is written without the lock (so
// that, while another program holds a lock of the whole file for longer, two writers of this program no longer take
// turns at it).
//
// The file that a killed run left beside a target is removed by the target's next write, but never the file of a write
// still under way (leftovers.h). Where the file system grants every lock, two writers in place do not take turns. What
// is no plain file (a pipe, a device) is written as it stands.
//
// A path that names an open file of the program (/dev/stdout, /dev/fd/N, /proc/self/fd/N, or a link to one) is written
// through that descriptor, as the program writes its standard output: at its offset, appended where it appends, and
// with nothing renamed or cut. One opened for reading only is refused, and so is, before its first byte, a content
// that would end past the limit on a file's size; a full disk may leave part of it written, as under any output.
//
// A signal that would end the program while a plain file is written waits, as `HeldSignals` (held_signals.h) holds it,
// until the write has ended with the file whole and nothing beside it, and then ends the program; it ends a wait for
// another writer at once, with the old file as it was. A fault of the program's own ends it at once, and so does
// `kill -9`; the two real-time signals that the C library keeps for its own use (32 and 33) are left to it, which ends
// the program at one of them where it has no handler there. In the middle of a write in place these leave the file part
// new and part old, as they would leave it with any writer in place. So do an I/O error and a crash there, and so may a
// file system that copies what is written over (one that keeps snapshots, or compresses), where the room taken
// beforehand does not cover the part overwritten.
void write_file(const std::string& path, std::string_view content);

// Writes the whole content under a name of its own beside `path`, the name followed by `mark` and the process id (and a
// random number, where that is taken), syncs it and renames it over `path`, replacing what is there as it stands: a
// link there is replaced, not followed, and the file is the program's own with the mode that its umask gives. The
// leftovers of killed runs beside it are removed first, as by `write_file`, and signals are held in the same way. Gives
// whether it was written; one that was not leaves the old file as it was and nothing beside it.
bool replace_file(const std::string& path, std::string_view content, std::string_view mark);

// Writes a line to standard error with one call of the system's, as the line of a long wait is said: with no lock of
// the C library's stream taken, so that a standard error that blocks holds up nothing else, the program's end included.
void say_to_standard_error(std::string_view line);

// Called once where a write of the file at `path` (as its links lead) has waited more than a second for another writer
// of this program, to say so. By default it writes "waiting for another writer of PATH" to standard error. What it says
// is information only, said in a thread of its own that blocks SIGPIPE: a SIGPIPE that it meets, where standard error
// is a closed pipe, is dropped, and where standard error blocks, the wait goes on without it; a signal sent to the
// program meanwhile ends it as ever. Its calls wait for each other in turn, and past 64 waiting a wait says nothing.
// Where the program ends first, what it has not said is lost.
inline std::function<void(const std::string& path)> on_long_wait = [](const std::string& path) {
    say_to_standard_error("waiting for another writer of " + path + "\n");
};

// Whether the system follows, for the user `user`, a link of `link_owner` in a folder of that mode and owner, where
// it guards links in sticky folders (`guarded`, as fs.protected_symlinks says): not one in a folder that is sticky
// and that all may write (as /tmp is), unless the link is the user's or the folder's owner's.
bool system_follows_link(bool guarded, uid_t user, uid_t link_owner, mode_t folder_mode, uid_t folder_owner);

// While set, called in the middle of each write of a plain file by `write_file` or `replace_file`: once the new
// content is written and synced beside the file and before it is renamed, or where it is written in place, once its
// room is taken and before the first old byte is overwritten. Where a test sends a signal.
inline void (*on_write_midway)() = nullptr;

// The folder that holds the running program.
std::string program_folder();

class Files {
public:
    Files() = default;
    // A package in another folder, whose name ends in "/".
    explicit Files(std::string root) : root_(std::move(root)) {}

    bool exists(std::string_view path) const;
    // Whether anything at all lies at the path, where `exists` asks for a plain file, or may: where a folder on the way
    // cannot be searched, what lies there cannot be told, and reading it says why.
    bool has(std::string_view path) const;
    std::optional<std::string> read(std::string_view path) const;
    // `read_snapshot` of a file of the package, or the first `most` bytes of one laid over it.
    std::optional<Bytes> read_snapshot(std::string_view path, std::size_t most, std::string& fault) const;
    std::string location(std::string_view path) const { return root_ + std::string(path); }

    // Lays a file over the package, in memory only.
    void overlay(std::string path, std::string content) { overlaid_[std::move(path)] = std::move(content); }

private:
    std::string root_ = program_folder() + "/package/";
    std::map<std::string, std::string, std::less<>> overlaid_;
};

}  // namespace engine
