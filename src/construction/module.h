#pragma once

namespace Game {

void RegisterConstruction();

} // namespace Game
