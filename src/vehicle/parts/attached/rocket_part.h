#pragma once

#include "vehicle/parts/attached/turbo_part.h"

namespace Game {

/// An engine that does not turn as a whole. Its first child is a model with the nose along +y, strapped to the
/// neighbour's side. Its second, with the nose along -x, is shown instead behind a neighbour.
class RocketPart : public TurboPart {
public:
    /// The way the nozzle points, once the rocket has hung on something.
    Utils::IndexDirection GetOrientation() const override;
    Vec3 GetForceDir() const override;

private:
    void UpdateStateChild() override;
    bool IsInline() const { return Part::GetOrientation() == Utils::IndexDirection::Left; }
    void ShowModel();

    Ref<SceneObject> _forcePivot;
    Utils::IndexDirection _indexDirection = Utils::IndexDirection::Up;
};

} // namespace Game
