#pragma once

#include "vehicle/parts/attached/attached_part.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

/// An air brake that opens as the throttle falls. On its side it resists going forward; upright, rising.
class UmbrellaPart : public AttachedPart, public IRPMHandler, public ICompositePart {
public:
    static void Describe(Table<UmbrellaPart> table);

    void Fire(float amount, bool hold) override;

private:
    void UpdateStateChild() override { TurnToNeighbor(); }
    void FixedUpdateInGame() override;
    void UpdateInGame() override;

    Ref<MeshRenderer> renderer; ///< Its blend shape 0 closes the umbrella.
    float brakeForce = 1;       ///< Newtons for each unit of speed, when fully open.

    float _control = 0; ///< How far it is open, 0..1.
};

} // namespace Game
