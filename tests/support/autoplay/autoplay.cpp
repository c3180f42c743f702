/*
 * Plays the game through its own screens, from whatever phase it is in to a won level, and can
 * also prepare a save that opens a chosen level. The main loop walks to the build screen, carries
 * out the level's plan, rides, and repeats until the ride earns a star. Navigation is a polling
 * loop that takes small steps and looks again, so it needs no record of where it is. Dead ends
 * surface as a `DriverError` that says where play stopped.
 */
#include "support/autoplay/autoplay.h"

#include "app/modules.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/screen_query.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "game/flow/level_prefs.h"
#include "game/flow/levels_list.h"
#include "platform/prefs.h"
#include "screens/wallets/money_ui.h"
#include "support/autoplay/interruptions.h"
#include "support/autoplay/mechanic.h"

namespace Testing {

using namespace Game;
using Managers::LevelPrefs;

namespace {

constexpr int kMostAttempts = 6;
constexpr float kPause = 0.25f;

/// The first world that has a level left to win; the first world when none has.
int NextWorld() {
    // A world counts as done when its last level has a star; the levels before it are not looked
    // at. The last list is left out by the loop's bound, as `LevelNames` leaves it out too.
    const auto& worlds = GameManager::Instance->levelLists;
    for (int world = 0; world + 1 < std::ssize(worlds); ++world) {
        if (LevelPrefs::GetLevelStars(world, worlds[world]->LevelCount() - 1) == 0) return world;
    }
    return 0;
}

// Presses at most one button and returns, leaving the rest to the next poll. The order matters:
// play or go back if already inside a world, then the card of the wanted world, then the map tab.
void StepThroughMap(Driver& game) {
    const std::string card = fmt::format("World{}", NextWorld());
    const bool inWorld = GameManager::CurrentMap == NextWorld();
    for (const std::string_view button : {inWorld ? "PlayButton" : "BackButton", card.c_str(), "MapTab"}) {
        if (game.Sees(button)) return game.Tap(button);
    }
}

void TakeRetryOffers(Driver& game) {
    game.Wait(1);
    for (const char* offer : {"MoneyOffer", "ShieldOffer"}) WatchVideo(game, offer);
}

LevelWon WinLevel(Driver& game) {
    LevelWon level;
    while (level.ride.stars == 0) {
        // Compares before it counts, so six rides are allowed and the seventh pass throws. The
        // message can then use the name and the ride left by the sixth.
        if (level.attempts++ == kMostAttempts) {
            throw DriverError(fmt::format("{} is lost by {} at x = {:.0f}", level.name, level.ride.end, level.ride.x));
        }
        ReachBuildScreen(game);
        level.name = GameManager::CurrentLevel->Owner().Name();
        const Plan plan = Plan::ForCurrentLevel();
        // Taken before the money is read, so that a reward does not lower the amount counted as
        // spent.
        if (level.attempts > 1) TakeRetryOffers(game);
        const int moneyBefore = MoneyUI::Money();
        // Stays true once any attempt had to improvise, even if the winning one did not.
        level.improvised |= Mechanic(game).Improvise(plan.build);
        level.spent += moneyBefore - MoneyUI::Money();
        level.ride = Ride(game, {plan.releases});
    }
    game.Until("NextButton");
    game.Tap("NextButton");
    level.money = MoneyUI::Money();
    return level;
}

} // namespace

void ReachBuildScreen(Driver& game) {
    // Only the pauses count towards the patience, not the time that taps and dismissals take
    // themselves.
    for (float waited = 0; waited < Driver::kPatience; waited += kPause) {
        // Comes first in each round, so that nothing lying over the screen is in the way of the
        // phase check and the taps.
        DismissInterruptions(game);
        if (HasReached(Phase::Build)) return;
        if (CurrentPhase() == Phase::Map) StepThroughMap(game);
        for (const char* button : {"RestartButton", "NextButton"}) {
            if (game.Sees(button)) game.Tap(button);
        }
        game.Wait(kPause);
    }
    std::string buttons;
    for (const ScreenQuery::Element& button : ScreenQuery::Buttons()) buttons += " " + button.object->Name();
    throw DriverError(fmt::format("no way from the {} phase to a level, among{}", EnumName(CurrentPhase()), buttons));
}

std::vector<LevelWon> Autoplay(Driver& game, int count) {
    // A press left over from earlier play would disturb the first tap.
    if (Input::IsHeld()) game.Release();
    std::vector<LevelWon> won;
    try {
        while (std::ssize(won) < count) won.push_back(WinLevel(game));
    } catch (const DriverError& error) {
        // The levels won so far are lost with the exception, so their number is put into the
        // message.
        throw DriverError(fmt::format("after {} levels: {}", won.size(), error.what()));
    }
    return won;
}

std::vector<std::string> LevelNames() {
    // Comes before the template is loaded, which contains the game's own component types.
    App::RegisterModules();
    auto worlds = Templates::Load("game/worlds")->GetAllInChildren<LevelsList>();
    worlds.pop_back();
    std::vector<std::string> names;
    for (const auto& world : worlds) {
        for (const LevelPair& entry : world->Levels) names.push_back(entry.Level.Name());
    }
    return names;
}

// Builds a save in which everything before the wanted level is won. For level 2 of world 1, all of
// world 0 and levels 0 and 1 get full stars, and then the map and the current level are set. The
// first match ends the search. An unknown name is noticed only after every level has been marked
// as won.
void OpenLevel(Driver& game, std::string_view name) {
    constexpr int kPlenty = 1'000'000;
    App::RegisterModules();
    const auto worlds = Templates::Load("game/worlds")->GetAllInChildren<LevelsList>();
    for (int world = 0; world < std::ssize(worlds); ++world) {
        for (int level = 0; level < worlds[world]->LevelCount(); ++level) {
            LevelPrefs::SetMaxLevel(world, level);
            if (worlds[world]->Levels[level].Level.Name() != name) {
                LevelPrefs::SetLevelStars(world, level, LevelPrefs::kMaxStars);
                continue;
            }
            LevelPrefs::SetMapId(world);
            LevelPrefs::SetCurrentLevelId(level);
            Platform::Prefs::SetInt(MoneyUI::SaveKey, kPlenty);
            Platform::Prefs::SetInt("CorvunaGDPR", 1);
            // The preferences are written before the driver steps on, so the game finds them while
            // it loads.
            game.Until([] { return CurrentPhase() != Phase::Loading; });
            if (CurrentPhase() == Phase::Map) GameManager::Instance->LevelStart(level);
            return game.Wait(kPause);
        }
    }
    throw DriverError(fmt::format("no world has a level \"{}\"", name));
}

} // namespace Testing
