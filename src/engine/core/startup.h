#pragma once

#include <functional>

namespace Engine {

enum class StartupPhase { Earliest, BeforeFirstScene, AfterFirstScene };

/// Hooks that run once, around the load of the first scene, in the order they were added.
namespace Startup {

void Add(StartupPhase phase, std::function<void()> hook);
/// Runs and forgets the hooks of `phase`.
void Run(StartupPhase phase);

} // namespace Startup
} // namespace Engine
