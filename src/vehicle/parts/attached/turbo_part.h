#pragma once

#include "engine/assets/curve.h"
#include "vehicle/parts/attached/attached_part.h"

namespace Game {

/// An engine. It pushes with the throttle until one of its joints breaks.
class TurboPart : public AttachedPart, public IRPMHandler, public IRPMProvider {
public:
    static void Describe(Table<TurboPart> table);

    void Fire(float amount, bool hold) override;
    float RPM() const override { return _rpm; }
    /// The world direction of the thrust.
    virtual Vec3 GetForceDir() const = 0;

private:
    void FixedUpdateInGame() override;

    float force = 0;    ///< Newtons at full throttle, where the curve is 1.
    float maxSpeed = 1; ///< The speed along the thrust at which the curve ends.
    Curve forceFormula; ///< The share of `force` over the share of `maxSpeed`.

    float _rpm = 0;
};

/// On its side it pushes forward, and upright it lifts, whichever way it faces.
class PropellerPart : public TurboPart {
public:
    Vec3 GetForceDir() const override { return ForwardOrUp(); }

private:
    void UpdateStateChild() override { TurnToNeighbor(); }
};

} // namespace Game
