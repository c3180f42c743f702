#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Game {

/// One day's cell of the pass. Content gives it its locked look.
class DayReward : public Component {
public:
    static void Describe(Table<DayReward> table);

    void UI_Use();
    /// Marks the day as claimed and grants its reward.
    void Use();
    void UpdateState();

private:
    void OnFieldsRead() override;
    void OnCreate() override;
    void ShowUnlocked();

    int day = 0;        ///< 0..6.
    EventList GetEvent; ///< Grants the reward.
    Ref<SceneObject> claimed, fog;
    Ref<Image> backgroundImage;
    Shared<Sprite> activeBackground;
    std::vector<Ref<Image>> iconImages;
    std::vector<Shared<Sprite>> activeIcons; ///< One for each of `iconImages`.

    Ref<Button> _button;
};

} // namespace Game
