#pragma once

namespace Game {

void RegisterPrediction();

} // namespace Game
