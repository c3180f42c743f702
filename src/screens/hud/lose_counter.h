#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Label;
}

namespace Utils::CustomEvents {
class ScriptableEvent;
}

namespace Game {

/// Counts down and restarts the ride when the driver has stood almost still for too long.
class LoseCounter : public Component {
public:
    static void Describe(Table<LoseCounter> table);

    static inline Event<> LoseCounterEnd;

private:
    void LateUpdate() override;

    Ref<SceneObject> window;
    Ref<Label> textSeconds;
    int timeToKill = 0;      ///< Seconds.
    int showTime = 0;        ///< The last seconds of those, in which the countdown shows.
    float moveThreshold = 0; ///< A squared speed.
    Shared<Utils::CustomEvents::ScriptableEvent> restartEvent;

    float _timer = 0;
};

} // namespace Game
