#pragma once

namespace Game {

void RegisterFlow();

} // namespace Game
