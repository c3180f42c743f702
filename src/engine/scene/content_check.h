#pragma once

namespace Engine {

/// Loads every file of the content, logs each fault, and returns their number. A template that serves as a base is
/// checked where it is used, since its references may lead into its surroundings.
int CheckContent();

} // namespace Engine
