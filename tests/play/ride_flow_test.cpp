/*
 * Plays whole levels through a Driver, which taps buttons and waits for screens by name, and
 * checks what each ride leaves behind: the vehicle, the spare parts, the stars, the money and the
 * stored Prefs. Snapshots by part name are taken before a loss or a restart and compared with
 * fresh ones afterwards. Where a restart of the program is tested, the first half runs in another
 * process on a temporary folder, and a second Driver then opens the same folder. Offers and
 * rewards that depend on the number of losses are reached by losing in a fixed order, so the steps
 * within a test cannot be swapped.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "construction/grid.h"
#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/level_prefs.h"
#include "game/flow/levels_list.h"
#include "game/track/scenery/outline.h"
#include "platform/prefs.h"
#include "screens/build/money_reward.h"
#include "screens/result/end_level_ui.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/autoplay/mechanic.h"
#include "support/child_process.h"
#include "support/journal.h"
#include "vehicle/parts/player_part.h"

namespace Testing {
namespace {

using namespace Game;
using Managers::LevelPrefs;
using Platform::Prefs;
using testing::ElementsAre;

/// What stands on each cell of the grid.
std::map<std::pair<int, int>, std::string> Vehicle() {
    // Holds names and not parts, so a snapshot stays comparable after the scene that owned the
    // parts has been loaded again.
    std::map<std::pair<int, int>, std::string> parts;
    for (const auto& [cell, part] : Grid::Parts().Entries()) parts[{cell.x, cell.y}] = NameOf(part);
    return parts;
}

// A multiset keeps duplicates and sorts them: two plain wheels count twice, the cell they lie in
// does not matter, and tests can list the expected names in alphabetical order.
std::multiset<std::string> Spares() {
    std::multiset<std::string> names;
    for (const Ref<MergeCell>& cell : MergeGrid::Cells()) {
        if (cell->Part()) names.insert(NameOf(cell->Part()));
    }
    return names;
}

// The plan is looked up for the current level, so the level has to be opened first.
void BuildReference(Driver& game, std::string_view level = "meadow_03") {
    OpenLevel(game, level);
    Mechanic(game).Build(Plan::ForCurrentLevel().build);
}

// Expects the build screen and ends on it again, so calls can be chained to pile up losses.
void LoseByRestart(Driver& game) {
    DismissInterruptions(game);
    game.Tap("StartButton");
    game.Until("RestartButton");
    game.Tap("RestartButton");
    game.Until("build");
}

// The four losses share one game, so the counters checked at the end cover the whole series.
TEST(RideFlow, EveryLossComesBackToTheSameVehicle) {
    Driver game;
    BuildReference(game);
    const auto built = Vehicle();
    // The name is the end that Ride must report; the function is what brings that end about. For
    // "stuck" nothing is done and the vehicle is left to itself.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"crash",
         [] {
             PlayerPart::Instance->MainBody()->SetVelocity({0, -600, 0});
         }},
        {"fall",
         [] {
             // Moves an ancestor two levels above the owner of the part at cell (0, 0), not the
             // part alone, to 40 units below the origin.
             Grid::Parts().Find({0, 0})->Owner().Parent()->Parent()->SetPosition({0, -40, 0});
         }},
        {"timeout", [&game] { game.Tap("RestartButton"); }},
        {"stuck", [] {}},
    };
    for (const auto& [end, cause] : losses) {
        // Belongs to one ride. The watch is called repeatedly, and the exchange lets the cause act
        // just once, at the first call after one second.
        bool caused = false;
        const auto watch = [&, &lose = cause](float seconds) {
            if (seconds > 1 && !std::exchange(caused, true)) lose();
        };
        EXPECT_EQ(Ride(game, {.releases = {{-100, 100}}, .watch = watch}).end, end);
        game.Until("build");
        EXPECT_EQ(Vehicle(), built) << end;
    }
    // One loss per pass of the loop. The level is given by its index from zero, so 2 is meadow_03.
    EXPECT_EQ(MoneyReward::LoseCount(2), 4);
    // The newest record counts five attempts: the first building and one return after each of the
    // four losses.
    EXPECT_EQ(ReadJournal("nimbo", "start_build_car").back()["properties"]["count_attempts"], 5);
    EXPECT_EQ(game.State().errors, 0);
}

// The same level is won four times with the cargo in different places. One star pays half of the
// level's money, and the second and third pay a quarter each; the repeated two-star ride pays
// nothing, because those stars are already paid.
TEST(RideFlow, StarsFollowTheCargoAndEachIsPaidOnce) {
    Driver game;
    BuildReference(game);
    const int money = GameManager::CurrentLevel->Money;
    const std::vector<std::string> reference = Plan::ForCurrentLevel().build;
    const std::tuple<const char*, int, int> rides[] = {
        {"Star . . . GlassStar", 1, money / 2},
        {". Star . . GlassStar", 2, money / 4},
        {". Star . . GlassStar", 2, 0},
        {". Star . GlassStar .", 3, money / 4},
    };
    for (const auto& [topRow, stars, pay] : rides) {
        // Just the top row changes between rides; the two lower rows stay those of the reference
        // plan, copied before the loop.
        Mechanic(game).Build({topRow, reference[1], reference[2]});
        EXPECT_EQ(Ride(game, {}).stars, stars) << topRow;
        // Read after the ride and before the result screen is left, so the difference is what
        // leaving that screen brings.
        const int before = game.State().money;
        game.Until("NextButton");
        game.Tap("NextButton");
        game.Wait(1);
        EXPECT_EQ(game.State().money - before, pay) << topRow;
        // World 0, level 2 by index, which is the button "Level3" on the map. The expected stars
        // never fall from one ride to the next, so the stored number equals the latest one.
        EXPECT_EQ(LevelPrefs::GetLevelStars(0, 2), stars);
        DismissInterruptions(game);
        game.Wait(2);
        game.Tap("Level3");
        game.Until("build");
    }
}

TEST(RideFlow, PartsAndUncollectedMoneySurviveARestartOfTheProgram) {
    const TempFolder save;
    // The first run has a process of its own, so the second Driver can know about it only through
    // the save folder.
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        BuildReference(game, "meadow_02");
        Ride(game, {});
        Prefs::SetInt("MoneyMap0", 7);
        // Gives the game frames in which to store the value set just above before the process
        // ends.
        game.Wait(1);
    });
    Driver game({.dataFolder = save.Path()});
    game.Until("PlayButton");
    game.Wait(1);
    game.Tap("PlayButton");
    game.Until("build");
    EXPECT_THAT(Spares(), ElementsAre("propeller_1", "wheel_0", "wheel_0"));
    // Strictly more than 7, so the uncollected 7 alone would not satisfy it.
    EXPECT_GT(game.State().money, 7);
    EXPECT_EQ(Prefs::GetInt("AddedMoney"), 0);
}

// A level started afresh hands the plain parts to the merge zone, and keeps the blueprint's parts where they were put.
TEST(RideFlow, AVehicleBeingBuiltSurvivesARestartOfTheProgram) {
    const TempFolder save;
    // Spares and vehicle go into one multiset because a restart may move a part from the grid to
    // the merge zone; what must stay the same is which parts exist. The result is text so that it
    // can pass from one process to the other through a file.
    const auto workbench = [] {
        std::multiset<std::string> parts = Spares();
        for (const auto& [cell, name] : Vehicle()) parts.insert(name);
        return testing::PrintToString(parts);
    };
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        BuildReference(game);
        game.Tap("BuyWheel");
        game.Wait(1);
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the process ends.
        std::ofstream(save.Path() / "workbench") << workbench();
    });
    std::stringstream built;
    built << std::ifstream(save.Path() / "workbench").rdbuf();
    // Stops here if the first process left no usable list; otherwise two empty workbenches could
    // compare as equal.
    ASSERT_THAT(built.str(), testing::HasSubstr("propeller_1"));

    Driver game({.dataFolder = save.Path()});
    game.Until("PlayButton");
    game.Wait(1);
    game.Tap("PlayButton");
    game.Until("build");
    EXPECT_EQ(workbench(), built.str());
    EXPECT_EQ(game.State().errors, 0);
}

// Each loss moves the offers on: the first brings the rating, the second the money, the fourth the
// shield. An added or dropped loss shifts all that follows.
TEST(RideFlow, RepeatedLossesBringMoneyThenAFreeShieldThatLastsUntilTheWin) {
    Driver game;
    Prefs::SetInt("SkipTicketCount", 1);
    BuildReference(game);
    LoseByRestart(game);
    EXPECT_TRUE(game.Sees("RateButton"));
    game.Tap("RateButton");
    game.Until("Rate4");
    game.Tap("Rate4");
    EXPECT_EQ(ReadJournal("store").at(0)["properties"]["stars"], 4);
    EXPECT_FALSE(game.Sees("MoneyOffer"));

    LoseByRestart(game);
    const int before = game.State().money;
    game.Tap("MoneyOffer");
    EXPECT_EQ(game.State().money - before, 2 * 20 + 240);
    EXPECT_FALSE(game.Sees("MoneyOffer"));

    LoseByRestart(game);
    LoseByRestart(game);
    game.Tap("ShieldOffer");
    // The shield has been taken by now: a further loss must neither use it up nor offer it again.
    LoseByRestart(game);
    EXPECT_TRUE(MoneyReward::UseChit);
    EXPECT_FALSE(VornOutline::OutlineSystem::Disable);
    EXPECT_FALSE(game.Sees("ShieldOffer"));

    // Plays one level to a win, which is what ends the shield.
    Autoplay(game, 1);
    EXPECT_EQ(Prefs::GetInt("RockReward"), -1);
}

// The keys here carry no world number, unlike "MaxLevel0", and must still be read as world 0. They
// are set before the first wait, so the game starts up with them.
TEST(RideFlow, ASingleWorldSaveKeepsItsMoneyStarsAndParts) {
    Driver game;
    const std::pair<const char*, int> numbers[] = {
        {"CorvunaGDPR", 1},  {"Money", 777},    {"MaxLevel", 2},        {"CurrentLevel", 2},    {"LevelFinish0", 3},
        {"LevelFinish1", 2}, {"LastStars1", 2}, {"LevelMergeCell3", 2}, {"等级Grid(1, -1)", 1},
    };
    for (const auto& [key, value] : numbers) Prefs::SetInt(key, value);
    Prefs::SetString("MergeCell3", "Propeller");
    Prefs::SetString("Grid(1, -1)", "Wheel");
    Prefs::SetString("GridC", R"({"Data":[{"x":1,"y":-1}]})");
    game.Until("PlayButton");
    game.Wait(1);
    // The sum of LevelFinish0 and LevelFinish1: 3 + 2.
    EXPECT_EQ(LevelPrefs::GetStarsCount(0).stars, 5);
    EXPECT_EQ(LevelPrefs::GetLevelStarsFinish(0, 1), 2);
    game.Tap("PlayButton");
    game.Until("build");
    EXPECT_EQ(game.State().money, 777);
    // A part's name and its level come from two keys: MergeCell3 with LevelMergeCell3 gives
    // propeller_2, and the wheel stored at cell (1, -1) with level 1 gives wheel_1. The wheel was
    // on the grid and is now found among the spares.
    EXPECT_THAT(Spares(), ElementsAre("propeller_2", "wheel_1"));
}

TEST(RideFlow, AStoredWorldOrLevelOutsideTheListsIsClamped) {
    // Still fits an int, whose maximum is 2,147,483,647, but lies far beyond any list.
    constexpr int kFar = 2'000'000'000;
    // First both numbers are out of range, then only the level, within a world that exists.
    const std::array<int, 2> worlds[] = {{kFar, kFar}, {1, kFar}};
    for (const auto& [world, level] : worlds) {
        InAnotherProcess([world, level] {
            Driver game;
            for (const char* key : {"CorvunaGDPR", "MaxLevel0", "MaxLevel1"}) Prefs::SetInt(key, kFar);
            Prefs::SetInt("MapId", world);
            Prefs::SetInt("CurrentLevel", level);
            game.Until("map");
            game.Wait(2);
            EXPECT_EQ(LevelPrefs::GetMaxLevel(0), 23);
            // An assertion, so that LevelStart below is not reached with an index outside the
            // world's list.
            ASSERT_LT(GameManager::CurrentLevelID, GameManager::Instance->CurrentWorld().LevelCount());
            DismissInterruptions(game);
            GameManager::Instance->LevelStart(GameManager::CurrentLevelID);
            game.Until("build");
            EXPECT_EQ(game.State().errors, 0);
        });
    }
}

// Ten taps buy eight wheels. The last two find no free cell, so neither the counter nor the money
// may move: 8 * 60 = 480 coins are spent, not 600.
TEST(RideFlow, AFullMergeZoneSellsNothingAndARemoteValueRenamesTheStartButton) {
    Driver game;
    game.SetServices(R"({"remote_config": {"start_button_text": "race"}})");
    OpenLevel(game, "meadow_03");
    const int before = game.State().money;
    for (int tap = 0; tap < 10; ++tap) game.Tap("BuyWheel");
    EXPECT_EQ(Prefs::GetInt("BuyCountWheel"), 8);
    EXPECT_EQ(before - game.State().money, 8 * 60);
    EXPECT_EQ(game.Text("StartButton/Label"), "Race!");
}

// Each case is the level's money, the stars already paid, the stars of this ride and the expected
// pay. Shares are rounded one by one: for 30 and two stars, 15 plus 7.5 rounded to 8 gives 23,
// whereas rounding the sum 22.5 would give 22. The third star of 10 is worth 2.5, which becomes 2.
// Fewer stars than already paid give 0.
TEST(LevelMoney, HalvesGoToTheEvenNumber) {
    const std::array<int, 4> cases[] = {{100, 0, 1, 50}, {100, 0, 3, 100}, {100, 1, 3, 50},
                                        {30, 0, 2, 23},  {10, 2, 3, 2},    {100, 3, 2, 0}};
    for (const auto& [money, paid, stars, pay] : cases) EXPECT_EQ(EndLevelUI::LevelMoney(money, paid, stars), pay);
}

} // namespace
} // namespace Testing
