#pragma once

namespace Engine {

void RegisterScenes();

} // namespace Engine
