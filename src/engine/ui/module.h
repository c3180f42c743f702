#pragma once

namespace Engine {

void RegisterUi();

} // namespace Engine
