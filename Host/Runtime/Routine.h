#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "Host/Runtime/Timers.h"

namespace host {

/// Work that spans frames, written as a coroutine. It can `co_await` the waits below and other routines:
///
///     Routine Blink() { co_await WaitSeconds(0.5); Hide(); }
///     StartRoutine(this, Blink());
///
/// Take parameters by value, and don't make one of a capturing lambda: the captures end before the routine does.
/// GCC 12 destroys twice what a lambda inside a `co_await` expression captures by value: name such a lambda first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::function<bool()> mayResume;
        std::exception_ptr failure;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on as far as the waits allow. Returns whether the routine has ended, and passes on its exception.
    bool Step();

    bool await_ready() { return Step(); }
    void await_suspend(Coroutine caller);
    void await_resume() const;

private:
    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}
    bool TryResume();

    Coroutine _coroutine;
};

/// Waits until a condition holds. It is looked at in every frame that runs, but wakes no sleeping loop by itself:
/// another thread reports through PostToMainThread.
class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Coroutine routine) const { routine.promise().mayResume = _condition; }
    void await_resume() const {}

private:
    std::function<bool()> _condition;
};

WaitUntil NextFrame();
WaitUntil WaitSeconds(double seconds);
WaitUntil WaitRealSeconds(double seconds);

/// Runs the routine up to its first wait at once. Cancel the result to stop it.
Timer StartRoutine(Lifetime owner, Routine routine);

}  // namespace host
