#pragma once

#include "vehicle/parts/breakable_part.h"

namespace Game {

/// A box of the level's cargo. A star box counts for the grade until it shatters or a joint that it made breaks, and
/// only if boxes link it to the driver at the start.
class MainPart : public BreakablePart, public ICompositePart {
public:
    /// Takes its look, weight, strength and sounds from `partType`, and puts a copy of `childThings` inside.
    void Initialize(int id, const Shared<BoxPartType>& partType, Ref<SceneObject> childThings, bool useStar) override;
    void Explosion() override;

private:
    void OnJointBreak(float force) override;
    bool CheckNeighborRule(const Part& neighbor) const override;
    bool YieldsToWeaker() const override { return true; }

    void AddSounds(const BoxPartType& partType);
    Ref<SceneObject> AddInside(Ref<SceneObject> original);
    void CheckDriverLink();
    void LoseStar();

    bool _useStar = false;
};

} // namespace Game
