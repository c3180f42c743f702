#pragma once

namespace Engine {

/// The work handed to the graphics device.
struct DrawStats {
    int calls = 0;
    int meshTriangles = 0;
};

} // namespace Engine
