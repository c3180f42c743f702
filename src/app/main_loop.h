#pragma once

#include <filesystem>

namespace App {

/// Plays the game in a window, in real time, until the player quits. Throws when it cannot start.
void Play(const std::filesystem::path& dataFolder);

} // namespace App
