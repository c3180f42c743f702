#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/gpu_copy.h"

namespace Engine::Gl {

/// Counts graphics contexts from 1; it goes up when one is released.
int& CurrentContext();
/// The number of the frame being drawn: the device counts it up as each frame ends. Copies of assets go by it to tell
/// how long they have gone unused.
int& FrameNumber();

/// Keeps every live `T`, in the order they were made, for the rules that go over all the device's copies of a kind,
/// such as letting go of those long unused. Cached assets, and so their copies, may go only as the process exits.
template <typename T>
class Listed {
public:
    Listed(const Listed&) = delete;
    Listed& operator=(const Listed&) = delete;

protected:
    Listed() { List().push_back(static_cast<T*>(this)); }
    ~Listed() { std::erase(List(), static_cast<T*>(this)); }

    static const std::vector<T*>& All() { return List(); }

private:
    static std::vector<T*>& List() { return Immortal<std::vector<T*>>(); }
};

/// Owns one name in the context that was current when it was made. It may outlive that context.
class Name {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Name(Kind kind);
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name();

    operator unsigned() const { return _name; }

private:
    Kind _kind;
    int _context = CurrentContext();
    unsigned _name = 0;
};

/// The device's copy of an asset, made on first use and brought up to date by `Copy::Upload(asset, details...)`.
template <typename Copy, typename Asset, typename... Details>
Copy& CopyOf(const Asset& asset, const Details&... details) {
    GpuCopy& gpu = asset.gpu;
    if (gpu.context != CurrentContext()) {
        gpu.object = std::make_shared<Copy>();
        gpu.context = CurrentContext();
        gpu.stale = true;
    }
    auto& copy = *static_cast<Copy*>(gpu.object.get());
    if (gpu.stale) {
        gpu.stale = false;
        copy.Upload(asset, details...);
    }
    return copy;
}

} // namespace Engine::Gl
