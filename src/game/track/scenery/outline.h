#pragma once

#include <map>
#include <set>

#include "foundation/prelude.h"

namespace Engine {
class Camera;
class Material;
class MeshRenderer;
struct CommandBuffer;
} // namespace Engine

namespace VornOutline {

/// Asks for an outline around its object's renderer.
class OutlineObj : public Engine::Component {
public:
    static void Describe(Engine::Table<OutlineObj> table);

    Engine::Ref<Engine::MeshRenderer> Render;
    int SubMeshCount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWillRender(Engine::Camera& camera);

    /// Swells the mesh by scaling it, not along its normals.
    bool useScaleShader = false;
    Engine::Color color;
    float outlineWidth = 1;
};

/// Draws one pulsing outline around the silhouette of all the `OutlineObj`s that a camera sees. They are collected
/// anew in each frame.
class OutlineSystem : public Engine::Component {
public:
    static void Describe(Engine::Table<OutlineSystem> table);

    static void Add(OutlineObj& outline, Engine::Camera& camera);
    static void Remove(OutlineObj& outline, Engine::Camera& camera);

    static inline Engine::Ref<OutlineSystem> Instance;
    /// Set in every new scene. A change shows from the next update on.
    static inline bool Disable = true;

    Engine::Color Color;
    float Speed = 1;     ///< Radians of the pulse a second.
    float Amplitude = 0; ///< How far the pulse widens an outline, as a share of its width.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { isDestroy = true; }
    void Update() override;

    static void Rebuild(Engine::Camera& camera);
    /// Takes the camera's buffer off it, or forgets a destroyed camera.
    static void Detach(Engine::Ref<Engine::Camera> camera);
    static void Reset();

    static inline std::map<Engine::Ref<Engine::Camera>, Engine::Shared<Engine::CommandBuffer>> _buffers;
    static inline std::map<Engine::Ref<Engine::Camera>, std::set<Engine::Ref<OutlineObj>>> _outlines;
    static inline std::map<Engine::Ref<Engine::Camera>, bool> _inited;
    static inline Engine::Shared<Engine::Material> clearPass, writePass;
    static inline bool isDestroy = false;
    static inline bool _disabled = true;
};

} // namespace VornOutline
