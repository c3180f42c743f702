/*
 * Takes the game through building, riding, losing, winning and the map by calling GameManager
 * directly or tapping buttons, and checks events, payments, saved numbers and the lifetime of
 * levels. A test builds a Driver, writes the preferences it needs, and then gets to a level
 * through OpenLevel, Reach or Autoplay, so that the level opens with those values. StartRide and
 * WinAtOnce then shorten the ride itself. Waits and steps between the calls matter, because
 * reloads and fades take several frames.
 */
#include <gmock/gmock.h>

#include "construction/merge/merge_grid.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/ticket_in_app.h"
#include "engine/assets/content_files.h"
#include "engine/core/frame_loop.h"
#include "engine/render/mesh.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/level_prefs.h"
#include "game/flow/levels_list.h"
#include "game/flow/part_settings_manager.h"
#include "game/track/finish_trigger.h"
#include "platform/prefs.h"
#include "screens/result/end_level_ui.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/interruptions.h"
#include "support/child_process.h"
#include "support/journal.h"
#include "support/listeners.h"

namespace Testing {
namespace {

using namespace Game;
using Managers::LevelPrefs;
using Managers::PartSettingsManager;
using Platform::Prefs;

/// Starts the ride with whatever stands on the grid.
void StartRide(Driver& game) {
    DismissInterruptions(game);
    GameManager::Instance->UI_Start();
    game.Step();
}

// Wins with the full number of stars without driving to the finish: the finish is triggered
// directly once the ride has begun, and one more frame lets the game act on it.
void WinAtOnce(Driver& game) {
    StartRide(game);
    LevelThings::FinishTrigger::DebugFinish(LevelPrefs::kMaxStars);
    game.Step();
}

/// The build screen of a level, for a player whose highest open level it is.
void Reach(Driver& game, int world, int level) {
    Prefs::SetInt("CorvunaGDPR", 1);
    LevelPrefs::SetMaxLevel(0, 99);
    LevelPrefs::SetMaxLevel(world, level);
    LevelPrefs::SetMapId(world);
    game.Until("map");
    // The number is read back instead of passing `level`, which may lie past the end: for
    // Reach(game, 0, 99), GetMaxLevel is expected to answer with the world's last level.
    GameManager::Instance->LevelStart(LevelPrefs::GetMaxLevel(world));
    game.Wait(1);
}

TEST(GameFlow, ALossAndAWinRaiseTheirEventsInOrder) {
    Driver game;
    OpenLevel(game, "meadow_02");
    std::string heard;
    const std::pair<Event<>*, const char*> events[] = {
        {&GameManager::BeforeLevelLoadEvent, "before"},  {&GameManager::AfterLevelLoadEventNotClear, "after"},
        {&GameManager::OnLevelLoadedNotClear, "loaded"}, {&GameManager::OnGameStart, "start"},
        {&GameManager::OnGameStartNotClear, "started"},  {&GameManager::OnLateGameStart, "late"},
        {&GameManager::UIRestartEvent, "button"},        {&GameManager::OnLevelLose, "lost"},
        {&GameManager::OnLevelWinNotClear, "won"},       {&GameManager::CloseLevelEvent, "closed"},
    };
    Testing::Listeners listeners;
    for (const auto& [event, name] : events) {
        listeners.Hear(*event, [&heard, word = name] {
            // A star after the word means that the ride was running when the event was raised. So
            // "late*" comes after GameStarted is set, while "start" and "started" come before it.
            heard += fmt::format("{}{} ", word, GameManager::GameStarted ? "*" : "");
        });
    }

    StartRide(game);
    // The ride raises the threshold to 999. The check after the reload makes sure that this does
    // not carry over into the next attempt.
    EXPECT_EQ(PartSettingsManager::PartSettings()[0].DamageThreshold, 999);
    GameManager::Instance->UI_Restart();
    // The second press comes while the first restart is still under way and must change nothing:
    // "button*" and "lost" are heard once each.
    GameManager::Instance->UI_Restart();
    game.Wait(2);
    EXPECT_LT(PartSettingsManager::PartSettings()[0].DamageThreshold, 1);
    WinAtOnce(game);
    GameManager::Instance->UI_ToMap();
    // The second ride is heard as "started" without "start" or "late": the listeners of
    // OnGameStart and OnLateGameStart do not outlast the reload, those of OnGameStartNotClear do.
    EXPECT_EQ(heard, "start started late* button* lost before after loaded started won closed ");

    const auto ends = ReadJournal("nimbo", "end_build_car");
    ASSERT_EQ(ends.size(), 3u);
    // The second ride's entry. The level number counts from one, so meadow_02, at index 1 of its
    // world, is 2. The match is on the dumped text, so the order of the properties counts too.
    EXPECT_THAT(ends[1]["properties"].dump(),
                testing::HasSubstr(R"("level_number":2,"count_attempts":2,"placement":"level","location":"meadow")"));
    EXPECT_EQ(ends[2]["properties"]["placement"], "map");
}

TEST(GameFlow, EveryRestartIsCoveredOnBothSidesOfTheReload) {
    Driver game;
    OpenLevel(game, "meadow_02");
    std::vector<float> cover; // Of each frame, as it is drawn.
    std::vector<std::size_t> reloads;
    FrameLoop::Append(FramePhase::Draw, "Cover", [&cover] {
        const Ref<SceneObject> veil = Scenes::Find("Veil");
        // No veil in the scene counts as no cover at all.
        cover.push_back(veil ? veil->Get<Image>()->GetColor().a : 0);
    });
    Testing::Listeners listeners;
    // The count of frames drawn so far is also the index of the next one. If 40 frames are drawn
    // when the scene loads, cover[39] is the last of the old scene and cover[40] the first of the
    // new.
    listeners.Hear(Scenes::Loaded, [&] { reloads.push_back(cover.size()); });

    for (int loss = 0; loss < 2; ++loss) {
        StartRide(game);
        GameManager::Instance->UI_Restart();
        game.Wait(2);
    }
    ASSERT_EQ(reloads.size(), 2u);
    // The lower of the two covers must pass, so neither the old scene's last frame nor the new
    // one's first may show through.
    for (const std::size_t frame : reloads) EXPECT_GT(std::min(cover[frame - 1], cover[frame]), 0.9f);
    EXPECT_EQ(cover.back(), 0);
}

TEST(GameFlow, OnlyTheLevelBeingPlayedStaysBuilt) {
    Driver game;
    OpenLevel(game, "meadow_02");
    // This Ref does not keep the level alive. It turns false once the level is destroyed, which
    // the checks below rely on.
    const Ref<LevelThings::Level> played = GameManager::Instance->CurrentWorld().Levels.at(1).Level.Get();
    // Of the first three levels, only meadow_02 places pumpkins.
    const std::weak_ptr<Mesh> pumpkin = Assets::Load<Mesh>("models/obstacles/pumpkin.glb");
    StartRide(game);
    GameManager::Instance->UI_Restart();
    game.Wait(2);
    EXPECT_TRUE(played) << "a retry plays the level already built";

    GameManager::Instance->UI_ToMap();
    game.Wait(2);
    EXPECT_EQ(game.State().phase, Phase::Map);
    // Index 2 is the third level. Opening it is what must push out the level played before.
    GameManager::Instance->LevelStart(2);
    game.Wait(1);
    EXPECT_FALSE(played);
    EXPECT_TRUE(pumpkin.expired()) << "the pumpkins' template and model went with the level";
    EXPECT_EQ(game.State().phase, Phase::Build);
}

TEST(GameFlow, AWonLevelLetsGoOfItsTemplateWhileTheResultShows) {
    Driver game({.debug = true});
    OpenLevel(game, "meadow_02");
    const Ref<LevelThings::Level> played = GameManager::Instance->CurrentWorld().Levels.at(1).Level.Get();
    // The pointer that Load returns is gone at the end of this line. From then on the mesh lives
    // only as long as something in the game holds it, and `pumpkin` tells when that ends.
    const std::weak_ptr<Mesh> pumpkin = Assets::Load<Mesh>("models/obstacles/pumpkin.glb");
    StartRide(game);
    // Within a frame, as a finish line is crossed.
    game.Tap("DebugFinish");
    game.Step(3);
    // Checked along with the release, to show that the level went while its result was still up
    // and not on the way to another screen.
    EXPECT_EQ(game.State().phase, Phase::Result);
    EXPECT_FALSE(played);
    EXPECT_TRUE(pumpkin.expired());
}

TEST(GameFlow, GoingHomeDuringTheFadeShowsTheMap) {
    Driver game;
    OpenLevel(game, "meadow_02");
    StartRide(game);
    GameManager::Instance->UI_Restart();
    // No frame passes between the two calls, so the restart's reload is still pending. The later
    // wish, the map, must win over the build screen that the restart alone would lead to.
    GameManager::Instance->UI_ToMap();
    game.Wait(2);
    EXPECT_EQ(game.State().phase, Phase::Map);
}

TEST(GameFlow, ADebugReloadInARideEndsTheRide) {
    for (const std::string_view button : {"DebugLevel", "DebugMap"}) {
        SCOPED_TRACE(button);
        // Each button gets its own process, so the second starts without the static state that the
        // first leaves behind, such as GameStarted.
        InAnotherProcess([&] {
            Driver game({.debug = true});
            OpenLevel(game, "meadow_02");
            StartRide(game);
            game.Tap(button);
            game.Wait(1);
            EXPECT_FALSE(GameManager::GameStarted);
            // Applies to the button that reloads into the build screen; after the other there is
            // no level being built to try this on.
            if (game.State().phase == Phase::Build) {
                game.Tap("DebugFinish");
                game.Step();
                EXPECT_EQ(game.State().phase, Phase::Build) << "a level being built cannot be finished";
            }
        });
    }
}

TEST(GameFlow, TheLastLevelOfAWorldStaysItsHighestAndGrantsFuelOnEveryWin) {
    Driver game;
    Prefs::SetInt("LastEnergy", 5);
    Reach(game, 0, 99);
    const int last = GameManager::Instance->CurrentWorld().LevelCount() - 1;
    WinAtOnce(game);
    EXPECT_EQ(LevelPrefs::GetMaxLevel(0), last);
    EXPECT_EQ(LevelPrefs::GetCurrentLevelId(), 0);
    // From 5, the play takes one and the win adds the level's grant: 5 - 1 + grant. The second
    // round takes one more and adds the grant again, which gives the 3 + 2 * grant below.
    EXPECT_EQ(EnergyController::Energy(), 4 + EnergySettingsWrapper::EnergySettings().AddEnergyPerLevel);

    // It stays below the level after it, so each later win grants the fuel again.
    Scenes::FindAll<EndLevelUI>().at(0)->UI_NextLevel();
    game.Wait(2);
    game.Until("map");
    GameManager::Instance->LevelStart(last);
    game.Wait(1);
    WinAtOnce(game);
    EXPECT_EQ(LevelPrefs::GetMaxLevel(0), last);
    EXPECT_EQ(EnergyController::Energy(), 3 + 2 * EnergySettingsWrapper::EnergySettings().AddEnergyPerLevel);
}

TEST(FreeStart, GivesTwoWheelsAndABoostAndSellsNothingElseUntilThen) {
    Driver game;
    Prefs::SetInt("MoneyMap0", 1000);
    Reach(game, 1, 0);
    const int room = MergeGrid::FreeCount();
    EXPECT_EQ(game.Text("BuyWheel/Pay"), "免费");
    for (const char* button : {"BuyFrame", "BuyWheel", "BuyWheel", "BuyWheel", "BuyBoost"}) game.Tap(button);
    // Five taps fill three cells: two wheels and the boost. The frame and the third wheel are
    // refused, and not sold, although there is money for them.
    EXPECT_EQ(room - MergeGrid::FreeCount(), 3);
    EXPECT_EQ(game.State().money, 1000);
    // The keys end in the number of the world, here 1.
    EXPECT_EQ(Prefs::GetInt("FreeBuy1"), 3);
    EXPECT_EQ(Prefs::GetInt("SafeStart1"), 1);

    // With the free parts handed out, the same buttons take money, including the frame that was
    // refused before.
    for (const char* button : {"BuyWheel", "BuyBoost", "BuyFrame"}) {
        const int before = game.State().money;
        game.Tap(button);
        EXPECT_LT(game.State().money, before) << button;
    }
}

TEST(FreeStart, IsOverWhenItsCountersAreUsedUp) {
    Driver game;
    Prefs::SetInt("MoneyMap0", 1000);
    // Two wheels and one boost are the whole of the free start, so with these counts stored the
    // first wheel already costs money.
    Prefs::SetInt("BuyCountWheelShow", 2);
    Prefs::SetInt("BuyCountBoostShow", 1);
    Reach(game, 1, 0);
    game.Tap("BuyWheel");
    EXPECT_LT(game.State().money, 1000);
}

TEST(FreeStart, GivesNothingAwayIntoAFullMergeZone) {
    Driver game;
    // Fills the eight cells of world 1, MergeCell0Map1 to MergeCell7Map1. The assertion on
    // FreeCount below confirms that no cell is left.
    for (int cell = 0; cell < 8; ++cell) {
        Prefs::SetString(fmt::format("MergeCell{}Map1", cell), "Frame");
    }
    Reach(game, 1, 0);
    ASSERT_EQ(MergeGrid::FreeCount(), 0);
    EXPECT_EQ(game.Text("BuyWheel/Pay"), "免费");
    game.Tap("BuyWheel");
    game.Tap("BuyBoost");
    // A gift that found no room must not be counted, or the player would lose it. All the counters
    // therefore stay at 0.
    for (const char* key : {"FreeBuy1", "BuyCountWheelShow", "BuyCountBoostShow", "SafeStart1"}) {
        EXPECT_EQ(Prefs::GetInt(key), 0) << key;
    }
    EXPECT_EQ(game.State().errors, 0);
}

TEST(WinScreen, PaysOnceHoweverOftenItsButtonsArePressed) {
    Driver game;
    Prefs::SetInt("SkipTicketCount", 2);
    OpenLevel(game, "meadow_02");
    const int money = GameManager::CurrentLevel->Money;
    const int before = game.State().money;
    WinAtOnce(game);
    const Ref<EndLevelUI> screen = Scenes::FindAll<EndLevelUI>().at(0);
    screen->UI_Reward();
    screen->UI_Reward();
    screen->UI_NextLevel();
    game.Wait(1);
    // The reward triples the level's money once. For a level worth 100 the balance grows by 300,
    // however many more presses follow, and one of the two tickets is spent.
    EXPECT_EQ(game.State().money - before, 3 * money);
    EXPECT_EQ(TicketInApp::TicketsCount(), 1);
}

TEST(WinScreen, WithoutTheMapAWinPaysOnceAndLeadsStraightToTheNextLevel) {
    std::string scene = ContentFiles::Read("scenes/game.json");
    const std::string_view withMap = R"("UseMap": true)";
    // Done before the Driver exists, so that the game starts from the changed scene. If the scene
    // no longer holds the text, find gives npos and replace throws, so the test cannot run on with
    // the map still in use.
    ContentFiles::Override("scenes/game.json",
                           scene.replace(scene.find(withMap), withMap.size(), R"("UseMap": false)"));
    Driver game;
    OpenLevel(game, "meadow_02");
    const int money = GameManager::CurrentLevel->Money;
    const int before = game.State().money;
    WinAtOnce(game);
    // Without the map the win itself has paid, before any button is pressed. The same sum is
    // checked again after NextButton, which must add nothing.
    EXPECT_EQ(game.State().money - before, money);
    game.Until("NextButton");
    game.Tap("NextButton");
    game.Until("build", 1);
    EXPECT_EQ(game.State().money - before, money);
    EXPECT_EQ(GameManager::CurrentLevelID, 2);
    EXPECT_EQ(game.State().errors, 0);
}

TEST(GameFlow, ANewPlayerStartsInTheFirstWorldWhicheverIsStored) {
    Driver game;
    Prefs::SetInt("CorvunaGDPR", 1);
    // No world has this number. The stored value must give way to world 0, where the one level
    // played then opens index 1.
    LevelPrefs::SetMapId(99);
    EXPECT_EQ(Autoplay(game, 1).at(0).attempts, 1);
    EXPECT_EQ(LevelPrefs::GetMaxLevel(0), 1);
    EXPECT_EQ(LevelPrefs::GetMapId(), 0);
}

TEST(GameFlow, ALevelCanBeWonWhateverTheSaveHolds) {
    // Three ways to spoil a value: the two ends of the int range, where adding or subtracting
    // could overflow, and text that is neither a number nor valid JSON.
    const std::function<void(const char*)> spoilers[] = {
        [](const char* key) { Prefs::SetInt(key, std::numeric_limits<int>::min()); },
        [](const char* key) { Prefs::SetInt(key, std::numeric_limits<int>::max()); },
        [](const char* key) { Prefs::SetString(key, "{garbage"); },
    };
    for (const auto& spoil : spoilers) {
        InAnotherProcess([&spoil] {
            Driver game;
            for (const char* key : {"AddedMoney", "GemCount", "BuyCountWheel", "Lose2", "RockReward", "LastTime",
                                    "LastTimer", "GridC0", "MainParts0", "MergeCell0Map0", "SavedMainLevel",
                                    "LevelFinish2Map0", "LevelFinishFinish2Map0", "SoundOff", "BID", "LID"}) {
                spoil(key);
            }
            OpenLevel(game, "meadow_03");
            Autoplay(game, 1);
            // meadow_03 has index 2, so winning it opens index 3.
            EXPECT_EQ(LevelPrefs::GetMaxLevel(0), 3);
            EXPECT_EQ(game.State().errors, 0);
        });
    }
}

} // namespace
} // namespace Testing
