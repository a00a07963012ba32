#include "engine/held_signals.h"

#include <atomic>
#include <cstdint>

#include <pthread.h>
#include <unistd.h>

namespace engine {

namespace {

// The signals that end a program by default and may be caught.
template <typename Each>
void for_each_ending_signal(Each each) {
    for (const int signal :
         {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV, SIGUSR2,
          SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS})
        each(signal);
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) each(signal);
}

sigset_t ending_signals() {
    sigset_t set;
    sigemptyset(&set);
    for_each_ending_signal([&](int signal) { sigaddset(&set, signal); });
    return set;
}

// The first signal that came while held, or 0, and every one that came, a bit each (signal N at bit N - 1), until it
// is raised again; and whether the signals are held, which is cleared once their dispositions are given back.
// Lock-free, so that a handler may use them.
std::atomic<int> first_held{0};
std::atomic<std::uint64_t> all_held{0};
std::atomic<bool> holding{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<std::uint64_t>::is_always_lock_free &&
              std::atomic<bool>::is_always_lock_free);
static_assert(NSIG - 1 <= 64);

constexpr std::uint64_t bit(int signal) {
    return std::uint64_t{1} << (signal - 1);
}

// Takes a signal from those held, to raise it again: whether the caller is the one to, where the end of a hold and a
// late handler may both come to it.
bool take(int signal) {
    return (all_held.fetch_and(~bit(signal)) & bit(signal)) != 0;
}

void hold(int signal, siginfo_t* info, void* /*context*/) {
    // A fault of the program's own cannot wait, as the instruction that made it would only make it again: it ends the
    // program at once, as it would have.
    const bool fault = signal == SIGSEGV || signal == SIGBUS || signal == SIGILL || signal == SIGFPE ||
                       signal == SIGTRAP || signal == SIGSYS;
    if (fault && info->si_code > 0) {
        struct sigaction ending {};
        ending.sa_handler = SIG_DFL;
        ::sigaction(signal, &ending, nullptr);
        ::raise(signal);  // delivered as the handler returns
        return;
    }
    all_held.fetch_or(bit(signal));
    int none = 0;
    first_held.compare_exchange_strong(none, signal);
    // The hold may have ended while this handler was on its way (the system was slow to run it, or a handler of the
    // program's own came in before it), too late for its end to raise the signal: it is raised here, with the
    // disposition given back, and no longer counts as held.
    if (!holding && take(signal)) {
        int mine = signal;
        first_held.compare_exchange_strong(mine, 0);
        ::kill(::getpid(), signal);
    }
}

bool is_default(const struct sigaction& action) {
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

}  // namespace

HeldSignals::HeldSignals() {
    std::unique_lock lock(mutex_);
    // A signal held for the writes under way, or being raised as they end, does not wait for this one.
    raised_.wait(lock, [] { return !raising_ && (writers_ == 0 || first_held == 0); });
    if (writers_++ == 0) hold_all();
}

HeldSignals::~HeldSignals() {
    std::unique_lock lock(mutex_);
    if (--writers_ > 0) return;
    // The signals are blocked in this thread while they are given back their dispositions and raised again, and no
    // write begins meanwhile.
    const sigset_t ending = ending_signals();
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &ending, &before);
    raising_ = true;
    lock.unlock();
    // To the process, as they were sent, so that any thread that takes them may end the program. The first one is
    // given back its disposition and raised while the others are still held, as one given back before it could come
    // to another thread and end the program in its place.
    const auto raise_first = [](int first) {
        ::kill(::getpid(), first);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, first);
        ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    };
    int first = first_held;
    if (first != 0) {
        end_hold(first);
        if (take(first)) raise_first(first);
    }
    for_each_ending_signal(end_hold);
    holding = false;
    // Where none had come before, one may have come while they were given back, unless its handler raised it.
    if (const int late = first_held.exchange(0); first == 0 && late != 0) {
        first = late;
        if (take(first)) raise_first(first);
    }
    std::uint64_t others = all_held.exchange(0);
    for (int signal = 1; others != 0; ++signal, others >>= 1)
        if ((others & 1) != 0) ::kill(::getpid(), signal);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    // The program lives on, as it handles or ignores them now: the writes that waited go on.
    lock.lock();
    raising_ = false;
    raised_.notify_all();
}

bool HeldSignals::came() {
    return first_held != 0;
}

void HeldSignals::hold_all() {
    // Where a signal came to the last hold's handler as that hold ended, too late to be raised with it, and the handler
    // has not raised it itself, it is raised now, as its disposition is the program's own again.
    if (const int late = first_held.exchange(0); late != 0 && take(late)) ::kill(::getpid(), late);
    holding = true;
    struct sigaction handler {};
    handler.sa_sigaction = hold;
    // Each signal that is held blocks the others while it is, so that a second one cannot come in the middle of the
    // first one's handler and take its place as the first.
    handler.sa_flags = SA_SIGINFO | SA_RESTART;
    handler.sa_mask = ending_signals();
    for_each_ending_signal([&](int signal) {
        held_[signal] = ::sigaction(signal, nullptr, &saved_[signal]) == 0 && is_default(saved_[signal]) &&
                        ::sigaction(signal, &handler, nullptr) == 0;
    });
}

void HeldSignals::end_hold(int signal) {
    if (!held_[signal]) return;
    held_[signal] = false;
    struct sigaction meanwhile {};
    ::sigaction(signal, &saved_[signal], &meanwhile);
    // A handler that the program set while the signal was held stays.
    if ((meanwhile.sa_flags & SA_SIGINFO) == 0 || meanwhile.sa_sigaction != hold)
        ::sigaction(signal, &meanwhile, nullptr);
}

}  // namespace engine
