#pragma once

#include "engine/physics/collision.h"
#include "foundation/prelude.h"

namespace Game {

/// A trigger that pushes every collider inside it against the field's up axis.
class ForceField : public Component, public ITriggerListener {
public:
    /// Raised with the field's force in every physics step that the driver spends inside one.
    static inline Event<float> ExternalForceEvent;

    static void Describe(Table<ForceField> table);

private:
    void OnTriggerStay(Collider& other) override;

    float force = 0; ///< Newtons for each collider.
};

} // namespace Game
