#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace CorvunaSDK {

/// Makes the button on its object a switch, which shows its state as the colour of the image.
class ToggleButton final : public Engine::Component {
public:
    static void Describe(Engine::Table<ToggleButton> table);

    Engine::Event<bool> OnIsEnabledChanged;

    void SetIsEnabled(bool isEnabled);

private:
    void OnCreate() override;
    void UpdateColor() const;

    bool _isEnabled = false;
    Engine::Color _enabledColor = Engine::kWhite, _disabledColor = Engine::kWhite;
};

/// A row of tabs: the one clicked last shows the second sprite, and the others the first.
class ButtonsComponent final : public Engine::Component {
public:
    static void Describe(Engine::Table<ButtonsComponent> table);

private:
    void OnCreate() override;
    void Select(Engine::Ref<Engine::Button> chosen) const;

    std::vector<Engine::Ref<Engine::Button>> _buttons;
    std::vector<Engine::Shared<Engine::Sprite>> _images;
};

/// Chooses the button on its object to begin with, as a click would.
class SelectButton final : public Engine::Component {
    void OnFirstRun() override;
};

/// Makes the grid on its object a list of rows as wide as itself.
class GridLayoutComponent final : public Engine::Component {
    void Update() override;
};

} // namespace CorvunaSDK
