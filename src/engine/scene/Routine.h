#pragma once

#include <coroutine>
#include <utility>

#include "engine/reactive/Subscription.h"

namespace julienne {

/// `co_await NextFrame{}` resumes on the next frame, after the per-frame hooks and the timers.
struct NextFrame {};
/// `co_await WaitSeconds{s}` resumes once that much scaled time has passed, on the next frame at the earliest.
struct WaitSeconds {
    float seconds;
};
/// `co_await NextFixedStep{}` resumes after the next fixed step's physics.
struct NextFixedStep {};

struct RunningRoutine;

/// Work that spans frames, written as a coroutine and run by `Component::StartRoutine`. Besides the three waits above
/// it can await another routine, which runs to its end in place. Take arguments by value, and never write one as a
/// capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::suspend_always await_transform(NextFrame) { return await_transform(WaitSeconds{0}); }
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(NextFixedStep);
        std::suspend_always await_transform(Routine&& inner);

        RunningRoutine* running = nullptr;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // For components and the engine's loop.
    /// Runs the first step.
    static void Start(Owner owner, Routine routine, Subscriptions& group, Subscription& started);
    static void RunFrame();
    static void RunFixedStep();

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace julienne
