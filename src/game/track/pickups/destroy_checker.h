#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game::LevelThings {

/// A prop that a hard enough knock breaks. Its first child is the whole prop, collider included.
class DestroyChecker : public Component, public ICollisionListener {
public:
    static void Describe(Table<DestroyChecker> table);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<SceneObject> debris;
    float destroyForce = 0; ///< The greatest impulse that it survives.

    bool _block = false;
};

} // namespace Game::LevelThings
