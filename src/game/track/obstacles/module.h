#pragma once

namespace Game {

void RegisterObstacles();

} // namespace Game
