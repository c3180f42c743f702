/*
 * Collects actions from any thread under a mutex and runs them in order on the thread that calls
 * `RunQueued`. An action that throws a standard exception is logged, and the rest still run.
 */
#include "engine/core/dispatcher.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Engine::Dispatcher {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

std::vector<std::function<void()>> TakeQueued() {
    Queue& queue = Immortal<Queue>();
    const std::lock_guard lock(queue.mutex);
    // The lock covers only this swap, so a running action may call `Enqueue`; what it adds waits
    // for the next `RunQueued`.
    return std::exchange(queue.actions, {});
}

} // namespace

void Enqueue(std::function<void()> action) {
    Queue& queue = Immortal<Queue>();
    const std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void RunQueued() {
    for (const auto& action : TakeQueued()) Log::Guarded("Dispatcher", action);
}

} // namespace Engine::Dispatcher
