#pragma once

#include "platform/prefs.h"
#include "screens/wallets/money_ui.h"
#include "support/autoplay/autoplay.h"
#include "support/child_process.h"

namespace Testing {

inline void CopySave(const TempFolder& from, const TempFolder& to) {
    std::filesystem::copy_file(from.Path() / "prefs.db", to.Path() / "prefs.db");
}

/// Plays the three levels that have lessons.
inline void PlayTheLessons(const TempFolder& save) {
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        Autoplay(game, 3);
    });
}

/// Takes the save to just after a win of that level, with its vehicle and an ordinary amount of money.
inline void SkipPast(std::string_view level, const TempFolder& save) {
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        Platform::Prefs::DeleteKey("CheckSkippedSpecial"); // Hands out the special parts of the skipped levels.
        OpenLevel(game, level);
        Autoplay(game, 1);
        Platform::Prefs::SetInt(Game::MoneyUI::SaveKey, 800);
    });
}

} // namespace Testing
