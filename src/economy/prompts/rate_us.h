#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Button;
}

namespace Platform::Services {
struct ReviewInfo;
}

namespace Game {

/// Asks for a store review on the early levels of the first world.
class RateUs : public Component {
public:
    static void Describe(Table<RateUs> table);

    /// The player has answered the prompt, either way.
    static bool MadeChoose();

    void ClickedYes();
    void ClickedLater();
    /// Does nothing unless the store has prepared a review.
    void OpenAndroidReview();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void CheckOpen();

    Ref<Button> laterButton;
    Ref<SceneObject> mainPanel;

    Shared<Platform::Services::ReviewInfo> _playReviewInfo;
};

} // namespace Game
