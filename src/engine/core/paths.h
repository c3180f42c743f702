#pragma once

#include <string>

/// Where the game's own files are, found from the place of the running program.
namespace Engine::Paths {

/// The folder of all designer data.
const std::string& Content();
/// The folder that the set-up script fills: `fonts/` and `lib/`.
const std::string& Dependencies();

} // namespace Engine::Paths
