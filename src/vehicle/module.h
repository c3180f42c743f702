#pragma once

namespace Game {

void RegisterVehicle();

} // namespace Game
