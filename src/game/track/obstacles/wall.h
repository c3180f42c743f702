#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game::Obstacles {

/// Gives way to its debris when it is hit hard enough, or when several blows at once tear it off its joint.
class Wall : public Component, public ICollisionListener, public IJointListener {
public:
    static void Describe(Table<Wall> table);

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnJointBreak(float) override { Collapse(); }

    void Collapse();

    Ref<SceneObject> debris; ///< Outside the wall's object, which is hidden.
    float breakForce = 0;    ///< The greatest impulse that it withstands.
};

} // namespace Game::Obstacles
