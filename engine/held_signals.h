// Holding the signals that would end the program while a file is written, so that none is left half written.
#pragma once

#include <array>
#include <condition_variable>
#include <mutex>

#include <signal.h>

namespace engine {

// While one is alive, a signal that would end the program (SIGINT, SIGTERM and every other that ends a program by
// default and may be caught) waits until the write has ended, and then ends the program as it would have. Where several
// signals come, the first ends it. Of signals that arrive at one thread at the same moment, the system hands over the
// lowest number first, so that one ends the program; but those sent to that thread (as raise sends them) before those
// sent to the program, and of those sent alike, SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSEGV and SIGSYS before any other.
// Where several threads may take them, which comes first is the system's choice. Only the signals whose disposition is
// the default are held: one that the program ignores (as SIGXFSZ) or handles itself (as a library may SIGINT) reaches
// it as ever, and so does a fault of the program's own (SIGSEGV, say), which cannot wait.
//
// Writes in several threads share the hold, and a signal waits only for the writes under way when it came: a write that
// begins after it waits, writing nothing, until the program ends, and goes on only where the program lives on, as it
// does where it has come to handle the signal itself meanwhile.
class HeldSignals {
public:
    HeldSignals();
    ~HeldSignals();
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

    // Whether a signal came meanwhile, which ends a wait.
    static bool came();

private:
    static void hold_all();
    // Gives the signal back the disposition that it had, or the one that the program set meanwhile.
    static void end_hold(int signal);

    static inline std::mutex mutex_;
    static inline std::condition_variable raised_;
    static inline int writers_ = 0;
    static inline bool raising_ = false;
    static inline std::array<struct sigaction, NSIG> saved_{};
    static inline std::array<bool, NSIG> held_{};
};

}  // namespace engine
