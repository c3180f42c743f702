#pragma once

namespace Game {

void RegisterTrack();

} // namespace Game
