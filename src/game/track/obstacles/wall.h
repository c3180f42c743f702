#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game::Obstacles {

/// Gives way to its debris when it is hit hard enough.
class Wall : public Component, public ICollisionListener {
public:
    static void Describe(Table<Wall> table);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<SceneObject> debris; ///< Outside the wall's object, which is hidden.
    float breakForce = 0;    ///< The greatest impulse that it withstands.
};

} // namespace Game::Obstacles
