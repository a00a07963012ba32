/*
 * Keeps the callbacks of all timers in one list, told apart by owner and name. An advance moves
 * the clock, then takes the earliest due entry, sets its next time and calls it, until none is
 * left. The list is searched anew after each call, as a callback may change it.
 */
#include "engine/timers.h"

#include <algorithm>

namespace engine {

void TimerQueue::advance(double milliseconds) {
    now_ += milliseconds;
    // Entries fired or started from here on carry this number and are passed over until the next
    // advance, so the loop ends even with an interval of 0.
    ++advances_;
    while (Entry* entry = next_due()) {
        const double on_the_beat = entry->due + entry->interval;
        // Due at 100 with an interval of 100, it is next due at 200 if the clock shows 130, but at
        // 450 if it shows 350.
        entry->due = on_the_beat > now_ ? on_the_beat : now_ + entry->interval;
        entry->armed_in = advances_;
        const auto callback = entry->callback;  // kept alive: it may stop its own entry
        (*callback)();
    }
}

bool TimerQueue::any_due() const {
    return std::any_of(entries_.begin(), entries_.end(), [this](const Entry& entry) { return entry.due <= now_; });
}

TimerQueue::Entry* TimerQueue::next_due() {
    Entry* first = nullptr;
    for (Entry& entry : entries_) {
        if (entry.due <= now_ && entry.armed_in != advances_ && (!first || entry.due < first->due)) first = &entry;
    }
    return first;
}

Timer::~Timer() {
    std::erase_if(queue_.entries_, [this](const TimerQueue::Entry& entry) { return entry.owner == this; });
}

void Timer::start(std::string_view name, double interval_ms, std::function<void()> callback) {
    TimerQueue::Entry entry{.owner = this,
                            .name = std::string(name),
                            .interval = interval_ms,
                            .due = queue_.now_ + interval_ms,
                            .armed_in = queue_.advances_,
                            .callback = std::make_shared<std::function<void()>>(std::move(callback))};
    // Takes the entry's own copy, as `name` may view text that goes with the old callback.
    stop(entry.name);
    queue_.entries_.push_back(std::move(entry));
}

void Timer::stop(std::string_view name) {
    auto& entries = queue_.entries_;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const auto& entry) { return entry.owner == this && entry.name == name; });
    if (found == entries.end()) return;
    const auto callback = found->callback;  // what it captured is destroyed only once the list is whole again
    entries.erase(found);
}

bool Timer::is_running(std::string_view name) const {
    return std::any_of(queue_.entries_.begin(), queue_.entries_.end(),
                       [&](const auto& entry) { return entry.owner == this && entry.name == name; });
}

}  // namespace engine
