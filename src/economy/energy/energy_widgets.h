#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Button;
}

namespace Game {

/// Holds the window that opens when a ride is refused.
class OutOfEnergy : public Component {
public:
    static void Describe(Table<OutOfEnergy> table);
    static void Show();

private:
    void OnEnable() override { _instance = this; }

    Ref<SceneObject> outOfFuelWindow;
    static inline Ref<OutOfEnergy> _instance;
};

/// A button that refills energy for a video.
class EnergyReward : public Component {
public:
    static void Describe(Table<EnergyReward> table);
    void UI_Get();

private:
    int fuelAmount = 1;
    EventList OnGet;
};

/// A label with {0} for the points and {1} for their maximum.
class EnergyTextUI : public Component {
public:
    static void Describe(Table<EnergyTextUI> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show() const;

    std::string format = "{0}/{1}";
};

/// A label for the wait until the next point; "mm" and "ss" in its format stand for minutes and seconds.
class EnergyTimeTextUI : public Component {
public:
    static void Describe(Table<EnergyTimeTextUI> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(float seconds) const;

    std::string format = "mm:ss";
};

class EnergyBarUI : public Component {
public:
    static void Describe(Table<EnergyBarUI> table);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show() const;

    Ref<SceneObject> timerText, fullText, plusObject;
    Ref<Button> plusButton;
};

/// Hides its object while the game uses no energy.
class AddEnergyTextUI : public Component {
    void OnEnable() override;
};

} // namespace Game
