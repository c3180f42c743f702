#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace CorvunaSDK {

/// Runs routines for services that are no components. They live as long as the entry object.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual Engine::RoutineId Run(Engine::Routine routine) = 0;
    /// Calls `action` after `delay` seconds of real time.
    virtual Engine::RoutineId Run(std::function<void()> action, float delay) = 0;
    virtual void Stop(Engine::RoutineId routine) = 0;
};

class RoutineRunner final : public Engine::Component, public IRoutineRunner {
public:
    Engine::RoutineId Run(Engine::Routine routine) override;
    Engine::RoutineId Run(std::function<void()> action, float delay) override;
    void Stop(Engine::RoutineId routine) override { Engine::Routines::Stop(routine); }
};

/// All times here are seconds of real time.
namespace RoutineUtility {

/// A wait that someone else can cut short with `Skip`.
struct Waiter {
    float WaitTime = 0;
};

Engine::RoutineId StartRoutineWithDelay(const Engine::Object& host, float delay, std::function<void()> method);

/// Asks `condition` once a frame, and ends when it holds or when `timeout` has passed.
Engine::Routine WaitWhile(float timeout, std::function<bool()> condition, std::function<void()> onCompleted = {});

Engine::Routine Wait(std::shared_ptr<const Waiter> waiter);
/// Ends the wait at its next check.
inline void Skip(Waiter& waiter) {
    waiter.WaitTime = -1;
}

} // namespace RoutineUtility
} // namespace CorvunaSDK
