/*
 * Feeds the game damaged input and checks that it can still be played: saves with senseless
 * values, mangled part lists, mangled service settings and mangled JSON. A played save supplies
 * real keys and types, Garbage replaces values according to their type, and PlayFrom writes the
 * result to a new folder and plays from it in another process. Tests that mangle text take the
 * damage from a seeded random stream, so a failing seed can be repeated.
 */
#include <algorithm>
#include <climits>

#include "construction/grid.h"
#include "economy/energy/energy_controller.h"
#include "engine/core/random.h"
#include "platform/prefs_file.h"
#include "platform/services/local/scenario.h"
#include "saves.h"
#include "sdk/core/values/json_utility.h"
#include "support/autoplay/mechanic.h"
#include "support/monkey.h"
#include "support/soak.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Platform;

// Both the width of the table in Garbage and the base by which a pair number is split into key and
// kind.
constexpr int kKindsOfGarbage = 4;

/// Keys that the game reads but that a short game does not write.
void AddRareKeys(PrefValues& values) {
    // The zeros matter only for their type, by which Garbage picks its row. emplace leaves a key
    // alone that the played save already has.
    for (const char* key : {"MapId",
                            "MaxLevel1",
                            "MoneyMap1",
                            "Lose4",
                            "FirstShield",
                            "FreeBuy1",
                            "SafeStart1",
                            "ShowNewWorld1",
                            "BuyCountWheelShow",
                            "BuyCountBoostShow",
                            "BuyCountRocket",
                            "NotifyExit",
                            "ParticleId",
                            "UnlockParticle1",
                            "PassDay",
                            "LastRewardedDay",
                            "SkipTicketCount",
                            "LastReducedLevel",
                            "UnlockSpecialRam",
                            "UsedSpecialRam",
                            "SavedLevelSpecialRam",
                            "SpecialPosRamX",
                            "SpecialPosRamY",
                            "TutorPoint:Building",
                            "CorvunaTcfGDPR",
                            "Corvuna.Level",
                            "Corvuna.Cmp.FormNum",
                            "Corvuna.InterstitialVideoCount"}) {
        values.emplace(key, 0);
    }
    for (const char* key :
         {"LastAddedJoints", "LastRecord4", "Corvuna.DebugWidgetPositionX", "Corvuna.DebugWidgetPositionY"}) {
        values.emplace(key, 0.0f);
    }
    for (const char* key : {"LastGameTime", "CorvunaSDK.Logging.LogLevel"}) values.emplace(key, "");
}

/// Too low, too high, senseless and of the wrong type.
PrefValue Garbage(const PrefValue& good, int kind) {
    // The rows follow the order of PrefValue's alternatives: int, float, string. The last column
    // holds a value of another type: text for an int, an int for a float, a float for text.
    const PrefValue garbage[][kKindsOfGarbage] = {
        {INT_MIN, INT_MAX, -1, "junk"},
        {-3e38f, INFINITY, NAN, 7},
        {"-9223372036854775808", "9223372036854775807", "{\"Data\":[\xff{0}%s/../", 0.5f},
    };
    return garbage[good.index()][kind];
}

// Always played with the same monkey seed. The file is read only after the other process has
// finished with it.
PrefValues PlayedSave() {
    const TempFolder save;
    InAnotherProcess([&] {
        Driver game({.dataFolder = save.Path()});
        Autoplay(game, 4);
        PlayLikeAMonkey(game, 120, 1);
    });
    PrefValues values = PrefsFile(save.Path()).Load();
    AddRareKeys(values);
    return values;
}

void PlayFrom(const PrefValues& values, const std::function<void(Driver&)>& play) {
    const TempFolder save;
    InAnotherProcess([&] {
        {
            // The block closes the file before the game opens the same folder.
            PrefsFile file(save.Path());
            file.Load();
            // Commit is given the keys to write beside the values; here that is the whole set,
            // since the folder is new.
            PrefKeys keys;
            for (const auto& [key, value] : values) keys.insert(key);
            file.Commit(values, keys);
        }
        Driver game({.dataFolder = save.Path()});
        play(game);
        // Checked in the process that played, where the game and its error count live.
        EXPECT_EQ(game.State().errors, 0);
    });
}

void WinALevel(Driver& game) {
    PlayLikeAMonkey(game, 20, 1);
    Autoplay(game, 1);
}

// Cheaper than a win: one ride given up, which still passes through loading, building, riding and
// the return to the build screen.
void RideAndRetry(Driver& game) {
    ReachBuildScreen(game);
    Mechanic(game).Improvise(Plan::ForCurrentLevel().build);
    PressStart(game);
    game.Until("RestartButton");
    game.Tap("RestartButton");
    game.Until("build");
}

TEST(Soak, ASaveOfNothingButGarbageCanBeWon) {
    const PrefValues played = PlayedSave();
    for (int kind = 0; kind < kKindsOfGarbage; ++kind) {
        SCOPED_TRACE(fmt::format("garbage of kind {}", kind));
        PrefValues values = played;
        // The new value depends on the type of the old one, so each key gets garbage that suits
        // it.
        for (auto& [key, value] : values) value = Garbage(value, kind);
        PlayFrom(values, WinALevel);
    }
}

/// A seed takes every so-many-th pair of a key and a kind of garbage.
TEST(Soak, NoKeySetToGarbageStopsTheGame) {
    // Seeds 0 to 50 together take each pair once. The step is odd, so a single seed also changes
    // the kind as it goes: pairs 0, 51 and 102 are of kinds 0, 3 and 2.
    constexpr int kSeedsForAllPairs = 51;
    const PrefValues played = PlayedSave();
    RecordProperty("keys", static_cast<int>(played.size()));
    for (const int seed : SoakSeeds(1)) {
        for (int pair = seed; pair < std::ssize(played) * kKindsOfGarbage; pair += kSeedsForAllPairs) {
            // A fresh copy for each pair, so just one key is damaged at a time and a failure
            // points to it.
            PrefValues values = played;
            // Pair 205, for example, is key 205 / 4 = 51 in the map's order, with garbage of kind
            // 205 % 4 = 1.
            auto& [key, value] = *std::next(values.begin(), pair / kKindsOfGarbage);
            value = Garbage(value, pair % kKindsOfGarbage);
            SCOPED_TRACE(fmt::format("seed {}: {} = {}", seed, key, testing::PrintToString(value)));
            PlayFrom(values, RideAndRetry);
        }
    }
}

// One game serves all the seeds, so damage has to be survived again and again, and the level is
// built anew before each ride.
TEST(Soak, MangledListsStillGiveALevelToBuildOn) {
    using Game::Grid;
    Driver game;
    OpenLevel(game, "meadow_06");
    const Plan plan = Plan::ForCurrentLevel();
    for (const int seed : SoakSeeds(20)) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        RandomStream random(seed);
        Game::EnergyController::AddEnergy(1);
        Mechanic(game).Build(plan.build);
        PressStart(game);
        // Mangled while the ride is under way, after the vehicle was built, so the return to the
        // build screen meets the damaged text. Even seeds damage one list, odd seeds the other.
        const std::string key = seed % 2 == 0 ? Grid::SaveKey() : Grid::SaveKeyMainParts();
        Prefs::SetString(key, Mangled(Prefs::GetString(key), random));
        game.Until("RestartButton");
        game.Tap("RestartButton");
        game.Until("build");
        // Errors add up over the seeds, so the test stops at the first seed that causes one.
        ASSERT_EQ(game.State().errors, 0);
    }
}

// The conversion data is JSON inside a JSON string, hence the doubled escapes: mangling can break
// the outer text, the inner one or both.
constexpr const char* kServices = R"({"network": true, "consent_required": false,
    "remote_config": {"difficulty_assist_variant": "3", "money_reward_increment": "20", "easy_prog_alllevels": "1"},
    "conversion_data": "{\"af_status\": \"Non-organic\", \"cost\": [1, 2.5, {\"id\": 3}], \"name\": \"\\u00e9\"}",
    "delays": {"remote_config": 0.5, "firebase": 0, "conversion": 1, "consent_info": 0}, "failures": {}})";

/// A request that stays unanswered for longer than the driver waits keeps the game loading, as it should.
TEST(Soak, MangledServicesAreRefusedOrPlayedWith) {
    for (const int seed : SoakSeeds(20)) {
        RandomStream random(seed);
        const std::string json = Mangled(kServices, random);
        Services::Scenario scenario;
        // Parsed here first: a refusal with a runtime_error is a valid outcome and spares the
        // start of a process. Any other exception fails the test.
        try {
            scenario = Services::Scenario::Parse(json);
        } catch (const std::runtime_error&) {
            continue;
        }
        // Each delay must be below half the driver's patience. With no delays at all this is true,
        // and a NaN makes it false.
        const bool answered = std::ranges::all_of(
            scenario.Delays, [](const auto& delay) { return delay.second < Driver::kPatience / 2; });
        SCOPED_TRACE(json);
        InAnotherProcess([&] {
            Driver game;
            game.SetServices(json);
            if (answered) {
                RideAndRetry(game);
            } else {
                // No screen can be counted on here, so the game just has to run for a while
                // without breaking down.
                game.Launch();
                game.Wait(Driver::kPatience);
            }
        });
    }
}

// Needs no game, so it can afford thousands of seeds. Text is compared rather than values: what
// was accepted once must be accepted again after writing, and be written the same way.
TEST(Soak, MangledJsonIsRefusedOrSurvivesARoundTrip) {
    using namespace CorvunaSDK::JsonUtility;
    for (const int seed : SoakSeeds(3000)) {
        RandomStream random(seed);
        const auto value = Deserialize(Mangled(kServices, random));
        if (!value) continue;
        const auto again = Deserialize(Serialize(*value));
        ASSERT_TRUE(again) << "seed " << seed;
        EXPECT_EQ(Serialize(*again), Serialize(*value)) << "seed " << seed;
    }
}

} // namespace
} // namespace Testing
