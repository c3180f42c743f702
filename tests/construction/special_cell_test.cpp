/*
 * Drives the build grid through a Workshop and checks where a special part may rest: in its own
 * cell, on the grid, or nowhere while locked. Ownership and placement are kept in Prefs, so the
 * tests write those keys before they open or restart the shop, then read the cell back by part
 * name.
 */
#include "construction/special/special_cell.h"

#include <gtest/gtest.h>

#include "construction/special/special_save_ui.h"
#include "engine/scene/scenes.h"
#include "platform/prefs.h"
#include "support/workshop.h"
#include "vehicle/data/main_part_type.h"

namespace Game {
namespace {

using Platform::Prefs;
using Testing::NameOf;
using Testing::Workshop;

// Dereferences what it finds, so call it only once RamCell exists. An emptied cell reads as ".".
std::string InRamCell() {
    return NameOf(Scenes::Find("RamCell")->Get<SpecialCell>()->Part());
}

TEST(SpecialCell, AppearsOnceABlueprintHasShownItsPart) {
    Workshop shop({". Driver Ram"});
    shop.Open();
    // Showing the blueprint is not enough to create the cell in the same session; it appears on
    // the restart.
    EXPECT_FALSE(Scenes::Find("RamCell"));
    shop.Restart();
    EXPECT_EQ(InRamCell(), "Ram");
}

TEST(SpecialCell, PartsOfPassedLevelsAreUnlockedOnce) {
    Workshop shop({"Driver"});
    Prefs::SetInt("MaxLevel0", 1);
    shop.Open();
    const auto umbrella = Assets::Settings<SpecialPartType>("MainParts/Umbrella");
    // The Umbrella's own first level is reached here but not passed, so it has to stay locked
    // below.
    Prefs::SetInt("MaxLevel0", umbrella->FirstLevelShowed);
    SpecialSaveUI::CheckSkippedParts();
    EXPECT_EQ(Prefs::GetInt("UnlockSpecialRam"), 0);

    // While this key exists the check does not run again; without it the second call sees the
    // raised MaxLevel0.
    Prefs::DeleteKey("CheckSkippedSpecial");
    SpecialSaveUI::CheckSkippedParts();
    EXPECT_EQ(Prefs::GetInt("UnlockSpecialRam"), 1);
    EXPECT_EQ(Prefs::GetInt("UnlockSpecialUmbrella"), 0);
}

class OwnedRam : public testing::Test, public Workshop {
protected:
    OwnedRam() : Workshop({". . .", "frame_0 Driver .", ". . ."}) {
        Prefs::SetInt("UnlockSpecialRam", 1);
        Open();
        Wait(0.5f);
    }
    void TearDown() override { EXPECT_EQ(State().errors, 0); }
};

TEST_F(OwnedRam, GoesOnlyToTheGridAndItsOwnCell) {
    Drag("RamCell", "merge:0");
    EXPECT_EQ(InRamCell(), "Ram");

    Drag("RamCell", "cell:1,0");
    EXPECT_TRUE(Scenes::Find("Icon"));
    // The cell that the Ram has left refuses an ordinary frame_0 and stays empty.
    Drag("cell:-1,0", "RamCell");
    EXPECT_EQ(InRamCell(), ".");

    Drag("cell:1,0", "RamCell");
    EXPECT_EQ(InRamCell(), "Ram");
    EXPECT_FALSE(Scenes::Find("Icon"));
    EXPECT_EQ(MergeZone(), ". . . .");
}

TEST_F(OwnedRam, StaysOnTheGridForItsLevelOnly) {
    Drag("RamCell", "cell:1,0");
    // The second move shows that the restart restores the latest cell, not the first one used.
    Drag("cell:1,0", "cell:0,1");
    Restart();
    EXPECT_EQ(NameOf(At(0, 1)), "Ram");
    EXPECT_EQ(InRamCell(), ".");

    LoadLevel(1);
    EXPECT_FALSE(At(0, 1));
    EXPECT_EQ(InRamCell(), "Ram");
}

TEST_F(OwnedRam, WaitsWhenItsSavedCellIsTakenOrOutsideTheZone) {
    // frame_0 already stands at x -1, and the three columns run from -1 to 1, so 2 lies outside.
    // In both cases the part goes back to its cell and the used flag is cleared.
    for (const int x : {-1, 2}) {
        Prefs::SetInt("UsedSpecialRam", 1);
        Prefs::SetInt("SpecialPosRamX", x);
        Restart();
        EXPECT_EQ(InRamCell(), "Ram") << x;
        EXPECT_EQ(Prefs::GetInt("UsedSpecialRam"), 0);
    }
}

} // namespace
} // namespace Game
