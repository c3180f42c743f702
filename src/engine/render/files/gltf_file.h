#pragma once

#include <string>

#include "engine/render/mesh.h"

namespace Engine {

/// The geometry of a binary glTF file, in game space. Every primitive of every mesh becomes a sub-mesh; nodes and
/// materials are left out. Throws `ContentError` for a corrupt file.
MeshData ReadGlb(const std::string& bytes);

} // namespace Engine
