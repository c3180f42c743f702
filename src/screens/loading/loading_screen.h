#pragma once

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace Game {

/// Fills a bar while the game scene loads, and lets that scene in once the SDK has started and the player has accepted
/// the privacy policy.
class LoadingScreen : public Component {
public:
    static void Describe(Table<LoadingScreen> table);

private:
    void OnFirstRun() override;
    Routine LoadMainScene();

    Ref<Image> fillLoad;
};

} // namespace Game
