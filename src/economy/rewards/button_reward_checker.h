#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Button;
}

namespace Game {

/// Keeps a reward button live only while a ticket or a video can pay for it.
class ButtonRewardChecker : public Component {
public:
    static void Describe(Table<ButtonRewardChecker> table);

    const std::string& Placement() const { return placement; }
    void SetForceActive(bool value) { ForceActive = value; }

private:
    void OnCreate() override;
    void Update() override;

    std::string placement;
    bool ForceActive = false;

    Ref<Button> _button;
};

} // namespace Game
