#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

class Wait;

/// A coroutine that runs across frames: it can `co_await` a `Wait` or another `Routine`.
///
///     Routine Door::Close() {
///         co_await WaitSeconds(2);
///         while (IsBlocked()) co_await WaitFrames(1);
///     }
///
/// Take parameters by value, and make it a function, not a capturing lambda. Name any lambda or aggregate before
/// using it in a `co_await` expression: g++ 12 destroys such temporaries twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Runs on if its wait is over; true once it has ended.
    bool Advance();

    bool await_ready() { return Advance(); }
    void await_suspend(Frame caller);
    /// Rethrows the exception that ended it, if one did.
    void await_resume() const;

private:
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A pause of a routine. It lasts at least until the next frame.
class Wait {
public:
    enum class Unit { Frames, Seconds, RealSeconds };

    Wait(Unit unit, double amount);

    /// Asked once in each frame.
    bool IsOver();

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller);
    void await_resume() const {}

private:
    Unit _unit;
    double _left;
    double _startTime;
    std::int64_t _startFrame;
};

inline Wait WaitFrames(int frames) {
    return {Wait::Unit::Frames, static_cast<double>(frames)};
}
inline Wait WaitSeconds(float seconds) {
    return {Wait::Unit::Seconds, seconds};
}
/// Ignores the time scale.
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Unit::RealSeconds, seconds};
}

struct Routine::promise_type {
    Wait* wait = nullptr;
    Routine* callee = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
};

enum class RoutineId : std::uint64_t { None = 0 };

/// Runs routines after each frame's updates. An exception ends its routine and is logged.
namespace Routines {

/// Runs `routine` up to its first wait at once. It ends when `owner` is destroyed, not when it is switched off.
RoutineId Start(const Object* owner, Routine routine);
/// For a routine that owns all that it uses.
RoutineId StartUnowned(Routine routine);
void Stop(RoutineId id);

void Step();
/// Frees the routines that have ended or lost their owner.
void Sweep();

} // namespace Routines
} // namespace Engine
