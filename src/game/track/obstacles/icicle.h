#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/layers.h"
#include "foundation/prelude.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
} // namespace Engine

namespace Game::Obstacles {

/// Hangs kinematic until something of `mask` passes below `offset`, then drops. It shatters on whatever it meets first.
class Icicle : public Component, public ICollisionListener {
public:
    static void Describe(Table<Icicle> table);

private:
    void OnCreate() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    LayerMask mask;
    Ref<SceneObject> parts; ///< The shattered pieces.
    Ref<SceneObject> model;
    Vec3 offset{0}; ///< Along the world's axes.

    Ref<Rigidbody> _rb;
    Ref<Collider> _collider;
    Ref<ParticleSystem> _particleSystem;
    bool _fall = false;
};

} // namespace Game::Obstacles
