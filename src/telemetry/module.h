#pragma once

namespace Game {

void RegisterTelemetry();

} // namespace Game
