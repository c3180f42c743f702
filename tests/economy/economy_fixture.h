#pragma once

#include "screens/menu_fixture.h"
#include "support/autoplay/interruptions.h"

namespace Testing {

/// The menu, for a player who is past the first lesson.
class EconomyFixture : public MenuFixture {
protected:
    EconomyFixture() { Platform::Prefs::SetInt("TutorPoint:Building", 1); }

    /// From any page of the menu to the build screen.
    void StartLevel() {
        Use("MapTab");
        if (!game.Sees("PlayButton")) Use("World0");
        Use("PlayButton");
        DismissInterruptions(game);
    }
    /// Into a level and home again, which reloads the scene.
    void ComeBackAfter(std::chrono::seconds time) {
        StartLevel();
        game.AdvanceClock(time);
        Use("HomeButton");
        game.Until("map");
        Settle();
    }
};

} // namespace Testing
