#pragma once

namespace Utils {

void RegisterFoundation();

} // namespace Utils
