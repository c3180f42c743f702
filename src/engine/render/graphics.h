#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class Camera;
class Material;
class Mesh;

/// Drawing without scene objects. A request holds for the current frame; without a material it uses the default one.
namespace Graphics {

struct Request {
    Shared<Mesh> mesh;
    Shared<Material> material;
    std::vector<Mat4> matrices;
    int layer = 0;
    Ref<Camera> camera; ///< None: every camera.
};

/// Draws the mesh's first sub-mesh.
void DrawMesh(Shared<Mesh> mesh, const Mat4& matrix, Shared<Material> material, int layer = 0, Ref<Camera> camera = {});
/// The same once for each matrix, in one draw call.
void DrawMeshInstanced(Shared<Mesh> mesh, std::span<const Mat4> matrices, Shared<Material> material, int layer = 0);

/// Covers the image being made with the material's shader, at once. For subscribers of `Camera::RenderImage`.
void DrawOverImage(const Material& material);

/// What has been asked for in this frame.
std::vector<Request>& Requests();

} // namespace Graphics
} // namespace Engine
