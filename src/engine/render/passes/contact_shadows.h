#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/material.h"

namespace Engine {

/// Soft dark patches straight below small things. Each caster is one blob in a map of the ground ahead of the camera,
/// seen from above, so the cost does not depend on the casters' triangles.
class ContactShadows {
public:
    void Begin(const Camera& camera);

    /// Whether a thing is of the kind that casts shadows; the other kind receives them.
    bool IsCaster(int layer, const Bounds& world) const;
    bool Reaches(const Bounds& world) const;
    void AddCaster(const Bounds& local, const SceneObject& object);

    /// Draws the map, which changes the device's target, and publishes it to the shaders.
    void Draw();

private:
    LayerMask _casters{0}, _shadowlessParents{0};
    Vec3 _eye;
    Vec3 _centre;
    std::vector<Instance> _blobs;
    Shared<RenderTexture> _map;
    Shared<Material> _material;
};

} // namespace Engine
