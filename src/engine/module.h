#pragma once

namespace Engine {

/// Publishes the engine's types and builds the frame loop. Call it once, before anything else.
void RegisterEngine();

} // namespace Engine
