#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// A graphics context that shares the window's buffers, textures and programs, for drawing from another thread.
class SecondContext {
public:
    virtual ~SecondContext() = default;
    /// Makes it current on the calling thread, or with `false` current on none, the thread's last call; false if
    /// that fails.
    virtual bool MakeCurrent(bool current) = 0;
};

/// Set by the window while it stands, and called on the drawing thread with the window's context current; it may
/// return null.
std::function<std::unique_ptr<SecondContext>()>& SecondContextMaker();

} // namespace Engine
