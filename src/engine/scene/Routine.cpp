#include "engine/scene/Routine.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace julienne {

/// A started routine with the routines that it awaits, innermost last.
struct RunningRoutine : Cancellable {
    enum class Wait { Nothing, Frame, FixedStep };

    using Cancellable::Cancellable;

    void Push(Routine routine) {
        routine._frame.promise().running = this;
        stack.push_back(std::move(routine));
    }

    /// Runs until the next wait. A routine that stops itself goes on that far too, as its frame is still in use.
    void Resume() {
        wait = Wait::Nothing;
        while (wait == Wait::Nothing && IsLive()) {
            const Routine::Frame innermost = stack.back()._frame;
            innermost.resume();
            if (innermost.done()) stack.pop_back();
            if (stack.empty()) cancelled = true;
        }
    }

    bool IsDue(Wait phase) const {
        constexpr double kSlackSeconds = 1e-6;
        if (wait != phase || !IsLive()) return false;
        if (phase == Wait::FixedStep) return Time::FixedSteps() > since;
        return Time::Frame() > since && Time::Now() + kSlackSeconds >= dueTime;
    }

    std::vector<Routine> stack;
    Wait wait = Wait::Nothing;
    /// The frame or fixed step in which the wait began.
    std::int64_t since = 0;
    double dueTime = 0;
};

namespace {

struct RunningRoutines : std::vector<std::shared_ptr<RunningRoutine>> {};

void ResumeDue(RunningRoutine::Wait phase) {
    RunningRoutines& routines = Service<RunningRoutines>();
    // Routines append to the list, but only this function removes from it.
    for (size_t i = 0; i < routines.size(); ++i) {
        if (routines[i]->IsDue(phase)) routines[i]->Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsLive(); });
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
    running->wait = RunningRoutine::Wait::Frame;
    running->since = Time::Frame();
    running->dueTime = Time::Now() + (wait.seconds > 0.0f ? wait.seconds : 0.0f);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFixedStep) {
    running->wait = RunningRoutine::Wait::FixedStep;
    running->since = Time::FixedSteps();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) {
    running->Push(std::move(inner));
    return {};
}

void Routine::Start(Owner owner, Routine routine, Subscriptions& group, Subscription& started) {
    const auto running = std::make_shared<RunningRoutine>(owner);
    running->Push(std::move(routine));
    Service<RunningRoutines>().push_back(running);
    // Listed before its first step, so that the step can stop it.
    started = Subscription(running);
    group.Add(started);
    running->Resume();
}

void Routine::RunFrame() { ResumeDue(RunningRoutine::Wait::Frame); }

void Routine::RunFixedStep() { ResumeDue(RunningRoutine::Wait::FixedStep); }

}  // namespace julienne
