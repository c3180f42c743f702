#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Lets event lists switch an animator between four playback speeds.
class carSpeedCreatChanger : public Component {
public:
    static void Describe(Table<carSpeedCreatChanger> table);

    void UpdateSpeed1() { SetSpeed(2); }
    void UpdateSpeed2() { SetSpeed(5); }
    void UpdateSpeed3() { SetSpeed(10); }
    void ResetSpeed() { SetSpeed(1); }

private:
    void SetSpeed(float speed);

    Ref<Animator> anim;
};

} // namespace Game
