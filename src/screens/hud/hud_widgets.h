#pragma once

#include "foundation/prelude.h"

namespace Utils::CustomEvents {
class ScriptableEventBus;
}

namespace Game {

/// Shows the best progress of this ride on its slider.
class ProgressLevel : public Component {
public:
    static void Describe(Table<ProgressLevel> table);

private:
    void OnCreate() override;
    void Show(float progress);

    Shared<Utils::CustomEvents::ScriptableEventBus> progressChangeEvent;
    float _maxProgress = 0;
};

/// A label with {0} for the number of the current level.
class LevelTextUI : public Component {
public:
    static void Describe(Table<LevelTextUI> table);

private:
    void OnCreate() override;

    std::string format = "{0}";
};

/// Hides its object from new players, and during the ride.
class HomeButton : public Component {
    void OnCreate() override;
};

} // namespace Game
