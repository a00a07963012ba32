// The read-only files of the package, by their path from its root ("code/config/text-tw", "res/icon/a.png").
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The whole content of a file anywhere on disk, or nothing if it cannot be read. Past `most` bytes no more is read.
std::optional<std::string> read_file(const std::string& path, std::size_t most = SIZE_MAX);
// The same, or a failure with a line that says why: "cannot read PATH: No such file or directory".
std::string read_file_or_fail(const std::string& path, std::size_t most = SIZE_MAX);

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

// Writes the whole content or fails with a line that says why. A link is followed to the file that it names, where the
// system would follow it (not one that another user left in a sticky folder, where the system guards links so), which
// is written under a name of its own beside it and then renamed, so that a full disk or a crash leaves no half file and
// the link stays a link; that name keeps within the folder's limit on names, however long the file's own is, and one
// that a killed run left there blocks nothing, as another is taken. The new file takes the mode of the one that it
// replaces, and its owner and group where the program may set them (else the group alone, where it may set that), so
// that a user's file that root writes stays the user's.
//
// What is no plain file (a pipe, a device) is written in place, and so is a plain file in a folder that cannot be
// written, or where the file may be written but not replaced (another user's, in a sticky folder such as /tmp, also
// where the disk has no room for a file beside it, as writing over it may need none), or a file mounted over another,
// as a container is given one, or a file of more than one name (a hard link), as editors write it, so that every name
// sees the new content; one of those that may not be written where it stands is replaced as any other. A plain file
// written in place is locked (flock) from before its length is read until its last sync, so that two writers of this
// program take turns, the second waiting for the first, where they would leave it part one's and part the other's.
// Before the first byte of the old content is overwritten, the room for the new one is taken on the disk, on every
// file system, so a full disk leaves the file whole (one with holes too, where the file system tells where they lie,
// though those under the new content then hold written zeros). In a program that ignores SIGXFSZ, a file past the
// limit on a file's size (`ulimit -f`) is refused in the same way, as "File too large", however long the old one is;
// elsewhere the signal may end the program, once the old file is left whole.
//
// A path that names an open file of the program (/dev/stdout, /dev/fd/N, /proc/self/fd/N, or a chain of links to one)
// is written through that descriptor, at its offset and with its flags, as the program writes its standard output:
// after what was written there before, appended where it appends, into a file that has no name left, and nothing is
// renamed or cut. One opened for reading only is refused, and so is, before its first byte, a content that would end
// past the limit on a file's size; a full disk may leave part of it written, as under any output. Another process's
// open file is written through the path as the system follows it, a plain file so reached in place and whole. A path
// that the system will not follow (a chain of more than the 40 links that it follows) is refused with its reason, and
// the file at the end of the chain is left whole.
//
// A signal that would end the program while a plain file is written (SIGINT, SIGTERM and every other that ends a
// program by default and may be caught, unless the program ignores it or handles it itself) waits until the write has
// ended, with the new file whole and nothing beside it (or, through a descriptor, all of it written), and then ends the
// program as it would have; it ends a wait for another writer's lock at once, with the old file left as it was. A fault
// of the program's own (SIGSEGV, say) ends it at once. A pipe or a device is written without holding them, so that
// Ctrl-C ends a write that blocks.
//
// An I/O error, a crash or a killed run (`kill -9`) in the middle of a write in place still leaves the file part new
// and part old, which no writer in place can spare its reader, and so may a file system that copies what is written
// over (one that keeps snapshots, or compresses), where the room taken beforehand does not cover the overwritten part;
// in the middle of a write beside the file, they leave that one there.
void write_file(const std::string& path, std::string_view content);

// Writes the whole content under a name of its own beside `path`, the name followed by `mark` and the process id (and a
// random number, where a killed run left that), syncs it and renames it over `path`, replacing what is there as it
// stands: a link there is replaced, not followed, and the file is the program's own with the mode that its umask
// gives. Signals are held as by `write_file`. Gives whether it was written; one that was not leaves the old file as it
// was and nothing beside it.
bool replace_file(const std::string& path, std::string_view content, std::string_view mark);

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
