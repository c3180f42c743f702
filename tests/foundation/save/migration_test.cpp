/*
 * Checks what happens to stored preferences when the game starts with older data. One test
 * compares the stored version with the current one, the other copies values to keys that end in
 * Map0. Both set up the preferences by hand first, since values outlast a single round.
 */
#include <gtest/gtest.h>

#include "foundation/save/migration.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "support/stage.h"

namespace Game {
namespace {

using Platform::Prefs;

TEST(SaveMigration, AnotherVersionForgetsTheStoredLayoutOfTheBlueprint) {
    const std::string current(Platform::Device::AppVersion());
    // Only an exact match keeps the layout, so a suffix is enough to count as another version. The
    // second entry relies on the current version not being 0.0.1.
    const std::pair<std::optional<std::string>, bool> launches[] = {
        {std::nullopt, false}, {"0.0.1", false}, {current, true}, {current + " beta", false}};
    for (const auto& [previous, kept] : launches) {
        SCOPED_TRACE(previous.value_or("a first launch"));
        Prefs::DeleteKey("GameVersion");
        if (previous) Prefs::SetString("GameVersion", *previous);
        // Set anew in each round, because the round before may have deleted it.
        Prefs::SetInt("SavedMainLevel", 4);
        MigrationManager::Initialize();
        EXPECT_EQ(Prefs::HasKey("SavedMainLevel"), kept);
        EXPECT_EQ(Prefs::GetString("GameVersion"), current);
    }
}

TEST(SaveMigration, TheCopyNeverWritesOverTheFirstWorld) {
    const Testing::Stage stage;
    Prefs::SetInt("Money", 500);
    Prefs::SetInt("MoneyMap0", 20);
    Prefs::SetString("MergeCell2", "Wheel");
    Prefs::SetInt("LevelMergeCell2", 3);
    Prefs::SetString("MergeCell2Map0", "Rocket");
    Prefs::SetInt("LevelFinish5", 2);
    // The second run has to leave the result of the first as it is.
    for (int run = 0; run < 2; ++run) Testing::Stage::Spawn(R"({"components": {"FixSave": {}}})");

    EXPECT_EQ(Prefs::GetInt("MoneyMap0"), 20);
    EXPECT_EQ(Prefs::GetString("MergeCell2Map0"), "Rocket");
    // The cell already had a part in the first world, so no level may be written beside it either.
    EXPECT_FALSE(Prefs::HasKey("等级MergeCell2Map0"));
    EXPECT_EQ(Prefs::GetInt("LevelFinish5Map0"), 2);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("MaxLevel0", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("LevelFinish6Map0"));
}

} // namespace
} // namespace Game
