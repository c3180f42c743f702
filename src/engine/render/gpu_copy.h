#pragma once

#include <memory>

namespace Engine {

/// Where the graphics device keeps its copy of an asset. Empty until the asset is first drawn; copying an asset does
/// not copy it.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) = delete;

    /// The asset is uploaded again when next drawn.
    void Forget() {
        object.reset();
        context = 0;
    }

    std::shared_ptr<void> object;
    int context = 0;   ///< Which graphics context `object` belongs to.
    bool stale = true; ///< The asset has changed since it was last uploaded.
};

} // namespace Engine
