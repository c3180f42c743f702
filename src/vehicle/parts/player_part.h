#pragma once

#include "vehicle/parts/breakable_part.h"

namespace Game {

/// The driver. The ride is lost when it shatters.
class PlayerPart : public BreakablePart, public ICompositePart {
public:
    static void Describe(Table<PlayerPart> table);

    /// Takes only the `DestroyForce` of `partType`.
    void Initialize(int id, const Shared<BoxPartType>& partType, Ref<SceneObject> childThings, bool useStar) override;
    /// From now on the driver cannot shatter.
    void UseBalloon() { _destroyForce = kInfinity; }

    Ref<SceneObject> Follow; ///< What the camera's follow point hangs on.

    static inline Ref<PlayerPart> Instance;

private:
    void OnCreate() override;
    bool CheckNeighborRule(const Part& neighbor) const override;

    Ref<SceneObject> ragdoll; ///< Switched on when the driver shatters.
};

} // namespace Game
