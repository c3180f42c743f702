#pragma once

#include <functional>

/// Hands work to the main thread.
namespace Engine::Dispatcher {

/// Any thread may call this. `action` runs at the start of the next frame, in the order queued.
void Enqueue(std::function<void()> action);
void RunQueued();

} // namespace Engine::Dispatcher
