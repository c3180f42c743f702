/*
 * Keeps a list of hooks for each phase. `Run` takes the list out before calling it, so a hook
 * added to the same phase meanwhile waits for another `Run`.
 */
#include "engine/core/startup.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace Engine::Startup {
namespace {

using Hooks = std::map<StartupPhase, std::vector<std::function<void()>>>;

} // namespace

void Add(StartupPhase phase, std::function<void()> hook) {
    Immortal<Hooks>()[phase].push_back(std::move(hook));
}

void Run(StartupPhase phase) {
    for (const auto& hook : std::exchange(Immortal<Hooks>()[phase], {})) Log::Guarded("Start-up", hook);
}

} // namespace Engine::Startup
