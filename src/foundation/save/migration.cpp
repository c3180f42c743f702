/*
 * Brings stored progress into line with the current key layout. Initialize compares the stored
 * version with the running one, FixSave copies keys without a world to those of world 0, and
 * DeleteSaver clears world 0 while its highest level is still 0. They share no state but the
 * stored preferences, and the copies skip targets that exist, so repeating them does not overwrite
 * newer progress.
 */
#include "foundation/save/migration.h"

#include "construction/grid.h"
#include "foundation/save/save_manager.h"
#include "game/flow/level_prefs.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "screens/wallets/money_ui.h"

namespace Game {
namespace {

using Managers::SaveManager;
using Platform::Prefs;

constexpr const char* kVersionKey = "GameVersion";
constexpr const char* kMainLevelKey = "SavedMainLevel";
constexpr const char* kFirstWorld = "Map0";

// How far the single-world version's keys reached.
constexpr int kGridReach = 5;
constexpr int kMergeCells = 30;
constexpr int kLevels = 40;

void FillInt(const std::string& from, const std::string& to) {
    // Writes `to` even when `from` is missing, with whatever GetInt then returns; CopyInt is the
    // variant that leaves `to` absent.
    if (!Prefs::HasKey(to)) Prefs::SetInt(to, Prefs::GetInt(from));
}

void FillString(const std::string& from, const std::string& to) {
    if (!Prefs::HasKey(to)) Prefs::SetString(to, Prefs::GetString(from));
}

void CopyInt(const std::string& from, const std::string& to) {
    if (Prefs::HasKey(from)) FillInt(from, to);
}

void CopyPart(const std::string& from, const std::string& levelFrom) {
    const std::string to = from + kFirstWorld;
    // The key of the name decides for both values: if it exists, the level stored beside it is
    // left alone too.
    if (Prefs::HasKey(to) || !Prefs::HasKey(from)) return;
    Prefs::SetString(to, Prefs::GetString(from));
    Prefs::SetInt(SaveManager::LevelKey(to), Prefs::GetInt(levelFrom));
}

} // namespace

void MigrationManager::Initialize() {
    // Read before the next line overwrites the key; read later, it would equal the running version
    // and the main level would never be dropped.
    const std::string previous = Prefs::GetString(kVersionKey);
    Prefs::SetString(kVersionKey, Platform::Device::AppVersion());
    if (previous != Platform::Device::AppVersion()) Prefs::DeleteKey(kMainLevelKey);
}

void FixSave::OnCreate() {
    CopyInt("Money", MoneyUI::SaveKey);
    FillInt("MaxLevel", "MaxLevel0");
    FillString("GridC", "GridC0");
    // Both axes run from -5 to 4, which makes 100 cells, with keys such as "Grid(-5, 4)".
    for (int x = -kGridReach; x < kGridReach; ++x) {
        for (int y = -kGridReach; y < kGridReach; ++y) {
            const std::string key = fmt::format("Grid({}, {})", x, y);
            CopyPart(key, SaveManager::LevelKey(key));
        }
    }
    for (int cell = 0; cell < kMergeCells; ++cell) {
        // The old merge levels have a key form of their own, not LevelKey: "LevelMergeCell3" is
        // copied to the LevelKey of "MergeCell3Map0".
        CopyPart(fmt::format("MergeCell{}", cell), fmt::format("LevelMergeCell{}", cell));
    }
    FillString("MainParts", "MainParts0");
    for (int level = 0; level < kLevels; ++level) {
        CopyInt(fmt::format("LevelFinish{}", level), fmt::format("LevelFinish{}Map0", level));
        CopyInt(fmt::format("GiftAdded{}", level), fmt::format("GiftAdded{}Map0", level));
        CopyInt(fmt::format("LastStars{}", level), fmt::format("LevelFinishFinish{}Map0", level));
    }
}

void DeleteSaver::Describe(Table<DeleteSaver> table) {
    // Far below the -10 of SaveManager, so that the wipe comes ahead of components that read the
    // saved build.
    table.Order(-1000);
}

void DeleteSaver::OnCreate() {
    if (Managers::LevelPrefs::GetMaxLevel(0) != 0) return;
    Prefs::DeleteKey(MoneyUI::SaveKey);
    Prefs::DeleteKey(kMainLevelKey);
    Grid::DeleteSave();
    for (int cell = 0; cell < kMergeCells; ++cell) Prefs::DeleteKey(fmt::format("MergeCell{}Map0", cell));
    for (const char* key : {"BuyCountBoost", "BuyCountWheel", "LastRecord0"}) Prefs::DeleteKey(key);
}

} // namespace Game
