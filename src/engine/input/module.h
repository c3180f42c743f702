#pragma once

namespace Engine {

void RegisterInput();

} // namespace Engine
