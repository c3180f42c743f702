/*
 * Progress lives in integer preferences, under one key each for the current level and map, one per
 * world for the highest open level, and two per level for stars won and stars paid. Reads are
 * clamped, so a damaged save cannot yield a negative index or too many stars, while writes store
 * what they are given. The totals are worked out from these values on each call.
 */
#include "game/flow/level_prefs.h"

#include "game/flow/game_manager.h"
#include "game/flow/levels_list.h"
#include "platform/prefs.h"

namespace Game::Managers {
namespace {

using Platform::Prefs;

constexpr const char* kLevelKey = "CurrentLevel";
constexpr const char* kMapKey = "MapId";

std::string MaxLevelKey(int map) {
    return fmt::format("MaxLevel{0}", map);
}

std::string StarsKey(int map, int level) {
    // The level comes first although the map is the first parameter: map 1, level 4 gives
    // "LevelFinish4Map1". Changing the format would orphan stored stars.
    return fmt::format("LevelFinish{0}Map{1}", level, map);
}

std::string PaidStarsKey(int map, int level) {
    return fmt::format("LevelFinishFinish{0}Map{1}", level, map);
}

int ReadIndex(std::string_view key) {
    constexpr int kFarBeyondAnyWorld = 1'000'000;
    // The upper bound leaves room for callers that add 1 to an index or sum several.
    return std::clamp(Prefs::GetInt(key), 0, kFarBeyondAnyWorld);
}

int ReadStars(std::string_view key) {
    return std::clamp(Prefs::GetInt(key), 0, LevelPrefs::kMaxStars);
}

int WorldCount() {
    return static_cast<int>(GameManager::Instance->levelLists.size());
}

} // namespace

int LevelPrefs::GetCurrentLevelId() {
    return ReadIndex(kLevelKey);
}

void LevelPrefs::SetCurrentLevelId(int level) {
    Prefs::SetInt(kLevelKey, level);
}

int LevelPrefs::GetMapId() {
    return ReadIndex(kMapKey);
}

void LevelPrefs::SetMapId(int map) {
    Prefs::SetInt(kMapKey, map);
}

int LevelPrefs::GetMaxLevel(int map) {
    return ReadIndex(MaxLevelKey(map));
}

void LevelPrefs::SetMaxLevel(int map, int maxLevel) {
    Prefs::SetInt(MaxLevelKey(map), maxLevel);
}

int LevelPrefs::GetLevelStars(int mapId, int levelId) {
    return ReadStars(StarsKey(mapId, levelId));
}

void LevelPrefs::SetLevelStars(int mapId, int levelId, int stars) {
    // Overwrites without comparing, so keeping the best result is up to the caller, as
    // `GameManager::StoreWin` does.
    Prefs::SetInt(StarsKey(mapId, levelId), stars);
}

int LevelPrefs::GetLevelStarsFinish(int mapId, int levelId) {
    return ReadStars(PaidStarsKey(mapId, levelId));
}

void LevelPrefs::SetLevelStarsFinish(int mapId, int levelId, int stars) {
    Prefs::SetInt(PaidStarsKey(mapId, levelId), stars);
}

LevelPrefs::StarCount LevelPrefs::GetStarsCount(int mapID) {
    const int levels = GameManager::Instance->levelLists.at(mapID)->LevelCount();
    StarCount count{0, kMaxStars * levels};
    for (int level = 0; level < levels; ++level) {
        const int stars = GetLevelStars(mapID, level);
        // Stars 3, 2, 0, 3 give 5 of 12, since the last level lies beyond the gap.
        if (stars == 0) break;
        count.stars += stars;
    }
    return count;
}

LevelPrefs::StarCount LevelPrefs::GetStarsCount() {
    StarCount total;
    for (int map = 0; map < WorldCount(); ++map) {
        const StarCount count = GetStarsCount(map);
        total = {total.stars + count.stars, total.maximum + count.maximum};
    }
    return total;
}

int LevelPrefs::GetLevelCompletedCount() {
    int count = 0;
    // Highest open levels 4 and 2 add up to 6.
    for (int map = 0; map < WorldCount(); ++map) count += GetMaxLevel(map);
    return count;
}

} // namespace Game::Managers
