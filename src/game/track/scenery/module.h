#pragma once

namespace Game {

void RegisterScenery();

} // namespace Game
