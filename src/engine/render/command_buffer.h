#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace Engine {

class Material;
class MeshRenderer;

/// Extra draws that a camera makes, in order, after it has cleared and before it draws its opaque renderers.
struct CommandBuffer {
    /// One sub-mesh of a renderer, with its pose and property block but another material.
    struct Draw {
        Ref<MeshRenderer> renderer;
        Shared<Material> material;
        int subMesh = 0;
    };

    std::string name;
    std::vector<Draw> draws;
};

} // namespace Engine
