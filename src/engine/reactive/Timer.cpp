/*
 * Keeps two queues of callbacks, one run per frame on the game's clock and one per fixed step on
 * the step count. The public functions turn each request into an entry with its tick of creation,
 * a due time and perhaps a period; RunFrame and RunFixedStep fire what is due, then drop what has
 * ended. The returned Subscription holds its entry weakly, so disposing only marks it.
 */
#include "engine/reactive/Timer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace julienne {

namespace {

/// Lets a delay of a whole number of frames fire on that frame despite rounding.
constexpr double kSlack = 1e-6;

/// Timers on one clock, which advances in ticks: frames or fixed steps.
class TimerQueue {
public:
    Subscription Add(Owner owner, std::int64_t tick, double due, std::optional<double> period, Callback callback) {
        if (!callback) return {};
        const auto entry = std::make_shared<Entry>(owner);
        entry->madeAtTick = tick;
        entry->due = due;
        entry->period = period;
        entry->callback = std::move(callback);
        return Subscription(_entries.emplace_back(entry));
    }

    void Run(std::int64_t tick, double now) {
        // Callbacks append to the list, but only this function removes from it.
        for (size_t i = 0; i < _entries.size(); ++i) {
            // Entries live on the heap, so this reference survives when a callback's new timer
            // makes the vector grow. The loop does reach that newcomer, and the tick test skips
            // it.
            Entry& entry = *_entries[i];
            if (!entry.IsLive() || entry.madeAtTick == tick || now + kSlack < entry.due) continue;
            if (entry.period) {
                // With a period of 1 and a due time of 10, firing at 10.02 sets 11, so lateness
                // does not add up; firing at 13.5 sets 13.5, so the missed periods shrink to one
                // extra call in the next run.
                entry.due = std::max(entry.due + *entry.period, now);
            } else {
                // Marked before the call, so its Subscription already reads as inactive inside the
                // callback.
                entry.cancelled = true;
            }
            entry.callback();
        }
        std::erase_if(_entries, [](const auto& entry) { return !entry->IsLive(); });
    }

private:
    struct Entry : Cancellable {
        using Cancellable::Cancellable;
        std::int64_t madeAtTick = 0;
        double due = 0;
        std::optional<double> period;
        Callback callback;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

struct Queues {
    TimerQueue frames;
    TimerQueue fixedSteps;
};

Subscription AddFrameTimer(Owner owner, float seconds, bool repeats, Callback callback) {
    const double delay = seconds > 0.0f ? seconds : 0.0;
    return Service<Queues>().frames.Add(owner, Time::Frame(), Time::Now() + delay,
                                        repeats ? std::optional(delay) : std::nullopt, std::move(callback));
}

Subscription AddStepTimer(Owner owner, int steps, std::optional<double> period, Callback callback) {
    // Made at step 40, a timer of 3 steps is due at 43; one of 0 steps waits for 41, since the
    // tick test bars the step that made it.
    const auto due = static_cast<double>(Time::FixedSteps() + steps);
    return Service<Queues>().fixedSteps.Add(owner, Time::FixedSteps(), due, period, std::move(callback));
}

}  // namespace

Subscription Timer::After(Owner owner, float seconds, Callback callback) {
    return AddFrameTimer(owner, seconds, false, std::move(callback));
}

Subscription Timer::Every(Owner owner, float periodSeconds, Callback callback) {
    return AddFrameTimer(owner, periodSeconds, true, std::move(callback));
}

Subscription Timer::NextFrame(Owner owner, Callback callback) { return After(owner, 0, std::move(callback)); }

Subscription Timer::EveryFrame(Owner owner, Callback callback) { return Every(owner, 0, std::move(callback)); }

Subscription Timer::AfterFixedSteps(Owner owner, int steps, Callback callback) {
    return AddStepTimer(owner, steps, std::nullopt, std::move(callback));
}

Subscription Timer::EveryFixedStep(Owner owner, Callback callback) {
    return AddStepTimer(owner, 1, 1.0, std::move(callback));
}

void Timer::RunFrame() { Service<Queues>().frames.Run(Time::Frame(), Time::Now()); }

void Timer::RunFixedStep() {
    Service<Queues>().fixedSteps.Run(Time::FixedSteps(), static_cast<double>(Time::FixedSteps()));
}

}  // namespace julienne
