#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/content_files.h"
#include "game/flow/level_prefs.h"
#include "platform/prefs.h"
#include "support/driver.h"

namespace Testing {

/// The real menu over worlds of a known shape: 25 levels, 12 that ask for 45 stars, and the one that is coming soon.
/// Levels 20 and 21 of the first world carry gifts of 100 and 250 coins.
class MenuFixture : public testing::Test {
protected:
    MenuFixture() {
        Engine::ContentFiles::Override(
            "templates/game/worlds.json",
            fmt::format(R"({{"children": {{"GreenValley": {}, "FrostPeaks": {}, "EmberIsles": {}}}}})", World(25, 0),
                        World(12, 45), World(1, 0)));
        Engine::ContentFiles::Override("settings/GiftSettings.json", R"({"type": "GiftSettingsWrapper",
            "RewardXCount": 3, "settings": [{"Levels": [19, 20], "MoneyRewards": [100, 250]}]})");
        Platform::Prefs::SetInt("CorvunaGDPR", 1);
    }
    void TearDown() override { EXPECT_EQ(game.State().errors, 0); }

    /// Launches for a player who has won that many levels of the first world with three stars.
    void OpenAfter(int wins) {
        for (int level = 0; level < wins; ++level) Game::Managers::LevelPrefs::SetLevelStars(0, level, 3);
        Game::Managers::LevelPrefs::SetMaxLevel(0, wins);
        game.Until("map");
        Settle();
    }
    void Use(std::string_view target) {
        game.Tap(target);
        Settle();
    }
    void Settle() { game.Wait(0.6f); }

    Driver game;

private:
    static std::string World(int levels, int starsNeeded) {
        const std::vector<std::string_view> list(levels, R"({"Level": "@levels/meadow_01"})");
        return fmt::format(R"({{"components": {{"LevelsList": {{"StarsNeedToUnlock": {}, "Levels": [{}]}}}}}})",
                           starsNeeded, fmt::join(list, ","));
    }
};

} // namespace Testing
