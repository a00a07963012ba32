// Named repeating timers, driven by the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Timer;

// Holds the running callbacks of every Timer and fires them in the order in which they fall due.
class TimerQueue {
public:
    // A callback fires at most once a call, however many of its intervals have passed.
    void advance(double milliseconds);
    std::size_t running() const { return entries_.size(); }
    // Whether a callback would fire in an advance of no time.
    bool any_due() const;

private:
    friend class Timer;

    struct Entry {
        const Timer* owner;
        std::string name;
        double interval;
        double due;
        std::uint64_t armed_in;  // the advance during or after which it was last armed
        std::shared_ptr<std::function<void()>> callback;
    };

    Entry* next_due();

    std::vector<Entry> entries_;
    double now_ = 0;
    std::uint64_t advances_ = 0;
};

// One owner's callbacks, by name. They stop when it is destroyed, and may start, stop or destroy any timer.
class Timer {
public:
    explicit Timer(TimerQueue& queue) : queue_(queue) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    // Calls back every `interval_ms` until stopped. Starting a running name restarts it.
    void start(std::string_view name, double interval_ms, std::function<void()> callback);
    void stop(std::string_view name);
    bool is_running(std::string_view name) const;

private:
    TimerQueue& queue_;
};

}  // namespace engine
