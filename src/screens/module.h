#pragma once

namespace Game {

void RegisterScreens();

} // namespace Game
