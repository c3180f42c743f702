/*
 * Turns what a camera can see into an image on a texture or the window. Draw first lets handlers
 * run, then culls renderers by their boxes, has the visible ones fill the draw list, and draws the
 * shadow map before the scene, because that map needs a target of its own. The scene goes out in
 * stages from the sorted list, with flat layers slotted in among the transparent draws. An image
 * effect, if subscribed, comes last, either in place or from a texture that holds the finished
 * scene.
 */
#include "engine/render/passes/camera_pass.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Things whose box is smaller than this share of their distance, about three pixels, are left out.
constexpr float kSmallestAngle = 0.004f;
/// A thing just out of view can still cast its shadow into it.
constexpr float kViewMargin = 1;

// Six planes facing inwards, each a normal and an offset, so that a point's signed distance is
// positive on the visible side.
class Frustum {
public:
    explicit Frustum(const Camera& camera) : _eye(camera.Owner().Position()) {
        // A point is in view when each of its clip coordinates lies between -w and w, so every
        // plane is the fourth row minus or plus another. Transposing gives access to rows, as glm
        // stores columns. The loop yields far, near, top, bottom, right and left.
        const Mat4 rows = glm::transpose(camera.ViewProjection());
        for (int i = 0; i < std::ssize(_planes); ++i) {
            const Vec4 plane = i % 2 == 0 ? rows[3] - rows[2 - i / 2] : rows[3] + rows[2 - i / 2];
            // With normals of length 1 the results are in world units, which the margin relies on.
            _planes[i] = plane / glm::length(Vec3(plane));
        }
    }

    bool Sees(const Bounds& bounds) const {
        const Vec3 centre = bounds.Center();
        const Vec3 extents = bounds.Extents();
        for (const Vec4& plane : _planes) {
            // Measures the box corner that reaches furthest inwards. A centre 3 units outside with
            // a reach of 1.5 along the normal gives -1.5 and is rejected; a reach of 2.5 gives
            // -0.5, within the margin.
            const float inside = glm::dot(Vec3(plane), centre) + plane.w + glm::dot(glm::abs(Vec3(plane)), extents);
            if (inside < -kViewMargin) return false;
        }
        // At 100 units the diagonal has to exceed 0.4. A box without size fails at any distance,
        // which also drops particle systems that have no live particles.
        return glm::length(bounds.Size()) > glm::distance(centre, _eye) * kSmallestAngle;
    }

private:
    Vec3 _eye;
    std::array<Vec4, 6> _planes;
};

void PublishView(const Camera& camera) {
    const SceneObject& eye = camera.Owner();
    const Vec2 halfView = camera.ViewSizeAt(1) / 2.0f;
    ShaderValues& globals = ShaderGlobals();
    globals.SetVector("Eye", Vec4(eye.Position(), 1));
    globals.SetVector("ViewForward", Vec4(camera.ViewAxis(), 0));
    globals.SetVector("ViewRight", Vec4(eye.Right() * halfView.x, 0));
    globals.SetVector("ViewUp", Vec4(eye.Up() * halfView.y, 0));
    // Distance * x + y rises from 0 at fogStart to 1 at farClip: with 60 and 100, x is 0.025 and y
    // is -1.5. The lower limit of 1 keeps the division finite when the two meet or cross.
    const float slope = 1 / std::max(camera.farClip - camera.fogStart, 1.0f);
    const bool fog = camera.clear == ClearMode::Sky;
    globals.SetVector("CameraFog", fog ? Vec4(slope, 1 - camera.farClip * slope, 1, 0) : Vec4(0));
    Device::Get().SetViewProjection(camera.ViewProjection());
}

void AddCommands(const CommandBuffer& buffer, DrawList& list) {
    for (const auto& [renderer, material, subMesh] : buffer.draws) {
        const Mesh* mesh = renderer ? renderer->ShownMesh() : nullptr;
        if (!mesh || !material) continue;
        const Mat4& world = renderer->Owner().LocalToWorld();
        list.BeginCommand({mesh, subMesh, material.get(), &renderer->PropertyBlock(), IsMirrored(world)});
        list.Add(world, kWhite);
    }
}

void AddRequest(const Graphics::Request& request, const Camera& camera, DrawList& list) {
    // A serial of 0 marks a request for all cameras. Testing the serial, not just the pointer,
    // keeps a request whose camera is gone from being taken for one of those.
    const bool forOther = request.camera.GetHandle().serial != 0 && request.camera.Get() != &camera;
    if (forOther || !camera.cullingMask.Contains(request.layer)) return;
    const Material& material = request.material ? *request.material : *Material::Default();
    // The translation of the first matrix ranks the whole batch, so a request needs at least one
    // matrix.
    list.Begin({.mesh = request.mesh.get(), .material = &material}, request.matrices.front()[3], 0);
    for (const Mat4& matrix : request.matrices) list.Add(matrix, kWhite);
}

/// The depth that the camera's projection gives a plane at `distance`.
float DepthAt(const Camera& camera, float distance) {
    const float near = camera.nearClip, far = camera.farClip;
    // Gives -1 at the near plane and 1 at the far one, but not evenly: with planes at 1 and 100, a
    // distance of 2 already gives 0.01.
    return std::clamp((far + near - 2 * far * near / std::max(distance, near)) / (far - near), -1.0f, 1.0f);
}

} // namespace

void Target::Bind() const {
    texture ? Device::Get().SetTarget(*texture, samples) : Device::Get().SetWindowTarget(size);
}

const Shared<RenderTexture>& Resized(Shared<RenderTexture>& texture, Vec2i size) {
    if (!texture || texture->Size() != size) texture = std::make_shared<RenderTexture>(size);
    return texture;
}

void CameraPass::Draw(Camera& camera, const Target& target, std::function<void()> meanwhile) {
    // Handlers run by BeforeCull and WillRender can add requests meant for this camera's image.
    // Cutting back to this count at the end keeps them out of the next camera's.
    const std::size_t requestsOfFrame = Graphics::Requests().size();
    camera.Guarded([&] { Camera::BeforeCull(camera); });
    Cull(camera);
    Collect(camera);
    // Has to follow Collect, whose Reset empties the blobs, and precede DrawScene, which binds the
    // proper target again.
    _list.Shadows().Draw();

    Device& device = Device::Get();
    if (camera.RenderImage.HasSubscribers() && device.CanCoverImageInPlace(target.samples)) {
        // Nothing has to wait for the scene to be filled in before the effects are drawn over it, and it takes no
        // texture of its own.
        DrawScene(camera, target);
        if (meanwhile) meanwhile();
        device.SetImageInPlace(true);
        camera.RenderImage(nullptr);
        device.SetImageInPlace(false);
    } else if (camera.RenderImage.HasSubscribers()) {
        DrawScene(camera, {Resized(_beforeEffect, target.size), target.size, target.samples});
        // The effect reads this texture, so its samples have to be resolved first. The target is
        // bound again below because DrawScene left this texture bound.
        device.Resolve(*_beforeEffect);
        if (meanwhile) meanwhile();
        target.Bind();
        camera.RenderImage(_beforeEffect);
    } else {
        DrawScene(camera, target);
        if (meanwhile) meanwhile();
    }
    Graphics::Requests().resize(requestsOfFrame);
}

void CameraPass::Cull(Camera& camera) {
    const Frustum frustum(camera);
    _visible.clear();
    for (const Ref<Renderer>& ref : Renderer::All()) {
        const Renderer& renderer = *ref;
        if (camera.cullingMask.Contains(renderer.Owner().Layer()) && frustum.Sees(renderer.WorldBounds())) {
            _visible.push_back(ref);
        }
    }
    // WillRender runs outside code that may create or destroy renderers, so it waits until the
    // walk over all of them is done. That is also why each reference is tested again, here and in
    // Collect.
    for (const Ref<Renderer>& renderer : _visible) {
        if (renderer) renderer->Guarded([&] { renderer->WillRender(camera); });
    }
}

void CameraPass::Collect(const Camera& camera) {
    _list.Reset(camera);
    for (const Shared<CommandBuffer>& buffer : camera.commandBuffers) AddCommands(*buffer, _list);
    for (const Ref<Renderer>& renderer : _visible) {
        if (renderer) renderer->Submit(_list);
    }
    for (const Graphics::Request& request : Graphics::Requests()) AddRequest(request, camera, _list);
}

void CameraPass::DrawScene(const Camera& camera, const Target& target) {
    target.Bind();
    PublishView(camera);
    // Sorts the list, so it has to come before any DrawThrough, which only ever moves forward
    // through it.
    _list.Upload();
    Device::Get().Clear(camera.clear == ClearMode::Depth ? std::nullopt : std::optional(camera.background));
    _list.DrawThrough(DrawList::Stage::Commands);
    _list.DrawThrough(DrawList::Stage::Opaque);
    if (camera.clear == ClearMode::Sky) DrawSky();
    DrawLayers(camera);
    _list.DrawThrough(DrawList::Stage::Transparent);
}

void CameraPass::DrawSky() {
    if (!_sky) _sky = std::make_shared<Material>(Shader::Find("engine/sky"));
    Device::Get().DrawOverImage(*_sky);
}

void CameraPass::DrawLayers(const Camera& camera) {
    // Layers have to arrive in drawing order, since the list cannot go back. For a layer at
    // distance 10, a transparent draw of the same sorting order at 12 goes out first, while one at
    // 8 waits for a later layer or the final stage.
    for (FlatLayer* layer : FlatLayer::ShownBy(&camera)) {
        const FlatLayer::Placement placement = layer->GetPlacement();
        _list.DrawBefore({placement.sortingOrder, placement.distance});
        _painter.Clear();
        layer->PaintGuarded(_painter);
        Device::Get().DrawFlat(_painter, DepthAt(camera, placement.distance));
    }
}

} // namespace Engine
