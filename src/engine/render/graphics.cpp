/*
 * Gathers mesh requests in one shared list, while `DrawOverImage` skips that list and goes to the
 * device at once.
 */
#include "engine/render/graphics.h"

#include "engine/render/gl/device.h"

namespace Engine::Graphics {

void DrawMesh(Shared<Mesh> mesh, const Mat4& matrix, Shared<Material> material, int layer, Ref<Camera> camera) {
    if (mesh) Requests().push_back({std::move(mesh), std::move(material), {matrix}, layer, camera});
}

void DrawMeshInstanced(Shared<Mesh> mesh, std::span<const Mat4> matrices, Shared<Material> material, int layer) {
    // The matrices are copied into the request, so the caller's span need not outlive the call.
    if (!mesh || matrices.empty()) return;
    Requests().push_back({std::move(mesh), std::move(material), {matrices.begin(), matrices.end()}, layer, {}});
}

void DrawOverImage(const Material& material) {
    Device::Get().DrawOverImage(material);
}

std::vector<Request>& Requests() {
    return Immortal<std::vector<Request>>();
}

} // namespace Engine::Graphics
