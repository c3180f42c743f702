#pragma once

#include <string>

namespace Engine {

struct GpuInfo {
    std::string Name;
    std::string Vendor;
    std::string ApiVersion;
};

/// What the current graphics context says of itself; empty texts without one.
GpuInfo Gpu();

} // namespace Engine
