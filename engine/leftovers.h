// The files that writes make beside their targets: what names them, and what tells a killed run's leftover from the
// file of a write still under way, which the target's next write removes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The file that a killed run left beside a target is removed by the target's next write, but never the file of a write
// still under way: a writer holds a lock on its file beside the target (write_lock.h) until it has renamed it, so a
// plain file under such a name that no writer holds is taken for a leftover, unless the process id in its name is
// another process's that may be writing it: one that runs, as the program sees the processes of its own namespace
// (where a sandbox refuses every signal, as a descriptor of it or the process table tells), and is neither an ended
// process not yet reaped nor a thread of the system's own, as the process table tells where it can be read. That keeps
// the file of a writer that takes no lock (an earlier version of this program) while it runs, and any other process's
// on a file system that grants every lock (as a FUSE one may that takes all locks as its own), though not the file of
// another thread of the program that writes the same name there. The program's own id and 1 keep nothing, for in a
// container of its own every run has the same one, and there the lock alone tells. Where a sandbox refuses both a
// signal and a descriptor of every process, and the process table hides other users' processes, their files go. A
// leftover whose id another process has taken since is removed by a write after that one ends; one left by a run in
// another process namespace (a container that shares the folder), by a write that sees no process of that id. A
// leftover that the program may neither write nor read (another user's run's) is left, and so is every leftover where
// the file system or a sandbox keeps no locks.

// The longest name that a folder takes.
std::size_t longest_name(int folder);

// The name of a file beside `target`, in a folder whose names are at most `most` bytes: the target's name followed by
// `mark` and the process id ("NAME.unfinished-PID"), and, where `random` is set (for when that name is taken, as by a
// run of the same process id in another container), by a '-' and a random number. It stays within the limit however
// long the target's own name is, by keeping as much of its end as fits, whole characters only.
std::string name_beside(std::size_t most, const std::string& target, std::string_view mark, bool random);

// Whether `name` in `folder` still names the file open as `file`.
bool still_names(int folder, const std::string& name, int file);

// Removes what killed runs left beside `target` in the open `folder`, whose names are at most `most` bytes: each file
// under a name that `name_beside` gives with `mark` whose lock no writer holds, unless the process id in its name is
// another process's that may be writing it, whose file is left until a write after that process has ended. The files
// beside other targets are left alone.
void remove_leftovers(int folder, const std::string& target, std::string_view mark, std::size_t most);

}  // namespace engine
