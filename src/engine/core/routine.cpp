/*
 * Keeps the started routines in one list and resumes each when what it waits for is over. A nested
 * routine is not listed: its caller advances it through `callee`. `Stop` only marks an entry, and
 * `Sweep` frees it later.
 */
#include "engine/core/routine.h"

#include <list>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

bool Routine::Advance() {
    promise_type& promise = _frame.promise();
    if (promise.wait && !promise.wait->IsOver()) return false;
    if (promise.callee && !promise.callee->Advance()) return false;
    // The awaited objects can die as soon as the frame resumes, so the pointers to them are
    // dropped first.
    promise.wait = nullptr;
    promise.callee = nullptr;
    _frame.resume();
    return _frame.done();
}

void Routine::await_suspend(Frame caller) {
    caller.promise().callee = this;
}

void Routine::await_resume() const {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

Wait::Wait(Unit unit, double amount)
    : _unit(unit), _left(amount), _startTime(Time::RealTime()), _startFrame(Time::FrameCount()) {}

bool Wait::IsOver() {
    if (Time::FrameCount() == _startFrame) return false;
    if (_unit == Unit::RealSeconds) return Time::RealTime() - _startTime >= _left;
    // Counts down by one call per frame: `WaitFrames(2)` begun in frame 10 has 1 left in frame 11
    // and is over in frame 12.
    _left -= _unit == Unit::Frames ? 1 : Time::Delta();
    return _left <= 0;
}

void Wait::await_suspend(Routine::Frame caller) {
    caller.promise().wait = this;
}

namespace Routines {
namespace {

struct Running {
    RoutineId id;
    Handle owner;
    Routine routine;
    bool ended = false;
    // Set while the coroutine is executing, when destroying its frame would be undefined
    // behaviour; `Sweep` passes over it.
    bool busy = false;

    bool IsOver() const { return ended || (owner.serial != 0 && !owner.Get()); }
};

// A list, because a routine may start another while `Step` iterates, and `push_back` leaves
// iterators and references valid.
std::list<Running>& All() {
    return Immortal<std::list<Running>>();
}

void Advance(Running& running) {
    running.busy = true;
    if (running.routine.Advance()) {
        running.ended = true;
        // No caller awaits an outermost routine, so this call brings out its stored exception.
        Log::Guarded("Routine", [&] { running.routine.await_resume(); });
    }
    running.busy = false;
}

RoutineId Add(Handle owner, Routine routine) {
    static std::uint64_t lastId = 0;
    const auto id = static_cast<RoutineId>(++lastId);
    All().push_back({id, owner, std::move(routine)});
    Advance(All().back());
    return id;
}

} // namespace

RoutineId Start(const Object* owner, Routine routine) {
    return Add(owner->GetHandle(), std::move(routine));
}

RoutineId StartUnowned(Routine routine) {
    return Add({}, std::move(routine));
}

void Stop(RoutineId id) {
    for (Running& running : All()) {
        if (running.id == id) running.ended = true;
    }
}

void Step() {
    for (Running& running : All()) {
        if (!running.IsOver()) Advance(running);
    }
}

void Sweep() {
    All().remove_if([](const Running& running) { return running.IsOver() && !running.busy; });
}

} // namespace Routines
} // namespace Engine
