#include "engine/render/passes/contact_shadows.h"

#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr int kMapPixels = 512;
constexpr float kMapWidth = 128;
constexpr float kMapAhead = 48;
/// Blobs fade out over this distance before the map's edge.
constexpr float kEdgeFade = 20;
/// A shadow halves for each such drop below its caster.
constexpr float kHalvingDrop = 4;
/// How far above or below the camera a caster can be before its weight leaves the range of a half float.
constexpr float kHeightRange = 12 * kHalvingDrop;

constexpr float kWidestCaster = 12;
/// Flatter things are markings, and take shadows like the ground they lie on.
constexpr float kThinnestCaster = 0.15f;
constexpr float kLeastSoftness = 0.45f;
constexpr float kSoftnessPerRadius = 0.3f;

Vec2 Ground(Vec3 point) {
    return {point.x, point.z};
}

bool HangsBelow(const SceneObject& object, LayerMask layers) {
    const Ref<SceneObject> parent = object.Parent();
    return parent && (layers.Contains(parent->Layer()) || HangsBelow(*parent, layers));
}

} // namespace

void ContactShadows::Begin(const Camera& camera) {
    _casters = Device::Get().CanDrawHalfFloats() ? camera.shadowCasters : LayerMask{0};
    _shadowlessParents = camera.shadowlessParents;
    _blobs.clear();
    _eye = camera.Owner().Position();
    // Moving in whole pixels keeps the blobs from shimmering.
    constexpr float kPixel = kMapWidth / kMapPixels;
    _centre = glm::round((_eye + camera.Owner().Forward() * kMapAhead) / kPixel) * kPixel;
    _centre.y = _eye.y;
}

bool ContactShadows::IsCaster(int layer, const Bounds& world) const {
    const Vec3 size = world.Size();
    return _casters.Contains(layer) && std::max(size.x, size.z) <= kWidestCaster && size.y >= kThinnestCaster;
}

bool ContactShadows::Reaches(const Bounds& world) const {
    const Vec2 gap = glm::abs(Ground(world.Center() - _centre)) - Ground(world.Extents());
    return _casters.bits != 0 && std::max(gap.x, gap.y) < kMapWidth / 2;
}

void ContactShadows::AddCaster(const Bounds& local, const SceneObject& object) {
    const Mat4& world = object.LocalToWorld();
    // The extents of the ellipsoid inside the box, which do not pulse while a wheel turns.
    const Vec3 half = local.Extents();
    const Vec3 x = world[0] * half.x, y = world[1] * half.y, z = world[2] * half.z;
    const Vec3 extents = glm::sqrt(x * x + y * y + z * z);
    const Vec3 centre = Vec3(world * Vec4(local.Center(), 1)) - _centre;
    const float underside = centre.y - extents.y;
    const float strength = Clamp01((kMapWidth / 2 - kWidestCaster / 2 - glm::length(Ground(centre))) / kEdgeFade);
    if (strength == 0 || std::abs(underside) > kHeightRange || HangsBelow(object, _shadowlessParents)) return;

    const Vec2 softness = kLeastSoftness + Ground(extents) * kSoftnessPerRadius;
    const Vec2 radii = Ground(extents) + softness;
    const Vec2 softShare = glm::min(2.0f * softness / radii, 1.0f);
    constexpr float kToMap = 2 / kMapWidth;
    _blobs.emplace_back(Trs(Vec3(Ground(centre) * kToMap, 0), kNoRotation, Vec3(2.0f * radii * kToMap, 1)),
                        Vec4(strength, std::exp2(-underside / kHalvingDrop), 1.0f / softShare));
}

void ContactShadows::Draw() {
    if (_casters.bits == 0) return;
    if (!_map) {
        _material = std::make_shared<Material>(Shader::Find("engine/shadow_blob"));
        _map = std::make_shared<RenderTexture>(Vec2i(kMapPixels), Texture::Format::HalfFloat);
    }
    Device& device = Device::Get();
    device.SetTarget(*_map, 1);
    device.Clear(kClear);
    device.SetInstances(_blobs);
    device.Draw({.mesh = Mesh::Quad().get(), .material = _material.get()}, 0, static_cast<int>(_blobs.size()));

    ShaderGlobals().SetTexture("ShadowMap", _map);
    ShaderGlobals().SetVector("ShadowOrigin", Vec4(_centre - _eye, 0));
    ShaderGlobals().SetVector("ShadowScale", {1 / kMapWidth, 1 / kHalvingDrop, 0, 0});
}

} // namespace Engine
