#pragma once

namespace Game {

void RegisterEconomy();

} // namespace Game
