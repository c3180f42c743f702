/*
 * Checks how lists and vehicle parts are written to preferences and read back, including text that
 * cannot be read. Lists go through SaveHelper as JSON under one key, while SaveManager splits a
 * part into a name and a level under two keys. The fixture counts log messages, so the tests can
 * tell a value that is simply missing from one that is malformed.
 */
#include <gmock/gmock.h>

#include "foundation/save/save_helper.h"
#include "foundation/save/save_manager.h"
#include "platform/prefs.h"
#include "support/listeners.h"
#include "support/stage.h"
#include "vehicle/parts/part.h"

namespace Utils {
namespace {

using Game::Managers::SaveManager;
using Platform::Prefs;
using testing::ElementsAre;
using Cells = std::vector<Vec2i>;

/// Counts the warnings and errors that the main thread logs.
struct Saves : testing::Test, Testing::Stage {
    Saves() {
        listeners.Hear(Log::Written(), [this](Log::Severity severity, std::string_view) {
            if (severity == Log::Severity::Warning) ++warnings;
            if (severity == Log::Severity::Error) ++errors;
        });
    }

    int warnings = 0, errors = 0;
    // Declared after the counters, so it is destroyed before the values its callback writes to.
    Testing::Listeners listeners;
};

TEST_F(Saves, AListIsStoredWholeAndLoadedOnToTheEnd) {
    SaveHelper::Save(Cells{{0, 1}, {-2, 3}}, "Cells");
    EXPECT_EQ(Prefs::GetString("Cells"), R"({"Data":[{"x":0,"y":1},{"x":-2,"y":3}]})");
    Cells cells{{9, 9}};
    SaveHelper::Load(cells, "Cells");
    // Loading appends to the list and does not clear it, so the old cell stays in front.
    EXPECT_THAT(cells, ElementsAre(Vec2i(9, 9), Vec2i(0, 1), Vec2i(-2, 3)));

    using Pair = SaveHelper::DataPair<Vec2i, int>;
    SaveHelper::Save(std::vector<Pair>{{{0, 1}, 4}}, "Pairs");
    EXPECT_EQ(Prefs::GetString("Pairs"), R"({"Data":[{"One":{"x":0,"y":1},"Two":4}]})");

    SaveHelper::Save(Cells{}, "Cells");
    // An empty list is stored as empty text under an existing key; the default would otherwise
    // come back. Loading that text, or a key that was never set, adds nothing and logs nothing.
    EXPECT_EQ(Prefs::GetString("Cells", "absent"), "");
    SaveHelper::Load(cells, "Cells");
    SaveHelper::Load(cells, "Never");
    EXPECT_EQ(cells.size(), 3u);
    EXPECT_EQ(warnings + errors, 0);
}

TEST_F(Saves, TextThatIsNoListAddsNothingWithAWarning) {
    // Among the cases are broken JSON, the wrong outer type, a missing member, a number given as
    // text, one too large for an integer, and a fraction.
    const char* texts[] = {
        R"({"Data":[{)",
        R"([])",
        R"(null)",
        R"({"Data":{"x":1,"y":2}})",
        R"({"Data":[{"x":1}]})",
        R"({"Data":[{"x":"1","y":2}]})",
        R"({"Data":[{"x":1e99,"y":2}]})",
        R"({"Data":[{"x":0.5,"y":2}]})",
    };
    for (const char* text : texts) {
        Prefs::SetString("Cells", text);
        Cells cells;
        SaveHelper::Load(cells, "Cells");
        EXPECT_TRUE(cells.empty()) << text;
    }
    // One warning for each text, however many things are wrong with it.
    EXPECT_EQ(warnings, std::ssize(texts));
    EXPECT_EQ(errors, 0);
}

TEST_F(Saves, APartIsItsChainAndLevelAndOneThatTheGameLacksIsNone) {
    Spawn(
        R"({"components": {"SaveManager": {"partTypes": ["settings/PartTypes/Rocket", "settings/PartTypes/Wheel"]}}})");
    EXPECT_FALSE(SaveManager::Load("Nothing stored"));

    Prefs::SetString("Cell", "Wheel");
    // The level has its own key, made of this prefix and the key of the part.
    Prefs::SetInt("等级Cell", 2);
    const Ref<Game::Part> wheel = SaveManager::Load("Cell");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->Level, 2);
    SaveManager::Save("Copy", wheel);
    EXPECT_EQ(Prefs::GetString("Copy"), "Wheel");
    EXPECT_EQ(Prefs::GetInt("等级Copy"), 2);

    SaveManager::Save("Copy", nullptr);
    // Saving no part writes empty text, so the key exists but loads as none.
    EXPECT_EQ(Prefs::GetString("Copy", "absent"), "");
    EXPECT_EQ(Prefs::GetInt("等级Copy"), 2) << "no part leaves the level alone";
    EXPECT_FALSE(SaveManager::Load("Copy"));

    // An unknown name, a level below the range, one above it, and a name in the wrong case; names
    // have to match exactly.
    const std::pair<const char*, int> unknown[] = {{"Anvil", 0}, {"Wheel", -1}, {"Wheel", 6}, {"wheel", 0}};
    for (const auto& [name, level] : unknown) {
        Prefs::SetString("Cell", name);
        Prefs::SetInt("等级Cell", level);
        EXPECT_FALSE(SaveManager::Load("Cell")) << name << " " << level;
    }
    // The count covers the whole test, so the missing and the empty key above must have logged
    // nothing.
    EXPECT_EQ(warnings, std::ssize(unknown));
    EXPECT_EQ(errors, 0);
}

} // namespace
} // namespace Utils
