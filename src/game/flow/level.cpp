/*
 * A level derives its construction zone and part count from its blueprint, and raises one event at
 * creation if it has no stars yet and another a frame after its first run.
 */
#include "game/flow/level.h"

#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "vehicle/data/blueprint.h"

namespace Game::LevelThings {
namespace {

// Half-open span around 0: size 5 gives {-2, 3}, cells -2 to 2.
Vec2i CentredSpan(int size) {
    return {-(size / 2), size / 2 + 1};
}

} // namespace

void Level::Describe(Table<Level> table) {
    table.Required<&Level::Blueprint>("Blueprint");
    table.Field<&Level::Money>("Money");
    table.Field<&Level::OnLevelEnable>("OnLevelEnable");
    table.Field<&Level::OnLevelFirstStart>("OnLevelFirstStart");
}

Vec2i Level::MinMaxXZone() const {
    return CentredSpan(Blueprint->Width);
}

Vec2i Level::MinMaxYZone() const {
    return CentredSpan(Blueprint->Height);
}

void Level::OnCreate() {
    // Empty cells are null entries: 9 entries with 4 nulls count as 5.
    PartCount = static_cast<int>(std::ssize(Blueprint->Parts) - std::ranges::count(Blueprint->Parts, nullptr));
    // Relies on `GameManager::LevelStart` setting `CurrentLevelID` before it instantiates the
    // level.
    if (Managers::LevelPrefs::GetLevelStars(GameManager::CurrentMap, GameManager::CurrentLevelID) == 0) {
        OnLevelFirstStart.Invoke();
    }
}

void Level::OnFirstRun() {
    Routines::Start(this, AnnounceEnable());
}

Routine Level::AnnounceEnable() {
    co_await WaitFrames(1);
    OnLevelEnable.Invoke();
}

} // namespace Game::LevelThings
