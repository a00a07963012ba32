// The lock by which two writers of this program take turns at a file, which only another program's lock of the whole
// file meets.
#pragma once

#include <string>

namespace engine {

// What came of asking for a file's lock.
enum class Turn {
    taken,        // the file is the caller's until it ends its turn, or closes the file
    busy,         // a writer holds it
    unavailable,  // the file system keeps no such locks, a sandbox or a security policy refuses them, or the call
                  // was interrupted: the file is written without
};

// Asks for the lock of a file open for writing, without waiting. It is an open file description lock (F_OFD_SETLK) on
// one byte far past the end of any file, where no other program takes one: a flock (shared or not) that another program
// holds on the file, or its lock of some of the file's bytes (as a database locks them), neither keeps it nor is kept
// by it; only a lock of the whole file, or of all past some byte (as lockf takes one, and as some file systems make of
// every flock), does both, a reader's too. Being the open file's, it is held by every thread, and by a child that
// shares the descriptor, until the caller ends it or the last descriptor of that open file is closed, as when the
// program dies. A file open for reading only (`reading`) is asked for the lock that readers share, which keeps a writer
// from its turn as well, and is kept from it.
Turn try_turn(int file, bool reading = false);

// Waits for the lock of a file open for writing, written at `path` (which only names it in what is said). A writer of
// this program that holds it is waited for as long as it does, and where that lasts longer than a second
// `on_long_wait` says so, once. A lock of another program's that meets this one (a lock of the whole file, as some
// file systems make of every flock) is waited for a second at most, and so is a system that keeps answering the call
// with EINTR: the file is then written without it, as it is at once where the lock is refused though none is held (as
// a security policy refuses it). Gives 0 where the file may be written, or EINTR where a held signal came meanwhile
// (`HeldSignals::came`), which ends the wait.
int wait_for_turn(int file, const std::string& path);

// Ends the caller's turn, where a copy of the descriptor (in a child forked meanwhile) would hold it past the close.
void end_turn(int file);

}  // namespace engine
