#pragma once

#include "vehicle/parts/attached/attached_part.h"

namespace Game {

/// A wheel's mount. Its first child is the bracket; the wheel is a body of its own below it (`CustomWheel`).
class WheelPart : public AttachedPart, public IBreakForceProvider {
public:
    static void Describe(Table<WheelPart> table);

    float BreakWheelForce() const override { return breakWheelForce; }

private:
    void UpdateStateChild() override;
    void OnGameStart() override;

    float breakWheelForce = 0;

    bool _activeGrid = false; ///< It has something to hang on.
};

} // namespace Game
