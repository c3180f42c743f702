/*
 * Runs the real construction code in a small scene whose level, cells and blueprint are JSON held
 * in memory. The constructor registers that JSON as content files, so it comes before `Open`,
 * which launches the game. The picture takes two paths: capitalised words become the blueprint
 * that the level loads, while lower-case words are placed on the grid by `Open` after the launch.
 * The other methods act on the running game through its statics and singleton, so they need `Open`
 * first.
 */
#include "support/workshop.h"

#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "construction/merge/merge_cell.h"
#include "construction/merge/merge_grid.h"
#include "engine/assets/content_files.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "vehicle/data/main_part_type.h"
#include "vehicle/data/part_type.h"

namespace Testing {

using Game::GameManager;
using Game::Part;

namespace {

constexpr std::string_view kLevel = R"({"components": {"Level": {"Blueprint": "settings/Blueprints/workshop"}}})";

constexpr std::string_view kCell =
    R"({"components": {"RectTransform": {"size": 200}, "Image": {"catchesPointer": true}}})";

// The six cells fill two rows of three: 3 * 200 + 2 * 20 = 640 of the 660 across, and 2 * 200 + 20
// = 420 of the 440 up. The list names one level twice, so the indices 0 and 1 differ only as
// numbers.
constexpr std::string_view kScene = R"({"children": {
  "Camera": {"base": "cameras/world", "position": [0, -2, -15]},
  "Services": {"components": {
    "SaveManager": {"partTypes": [
      "settings/PartTypes/Propeller", "settings/PartTypes/Wheel", "settings/PartTypes/Rocket", "settings/PartTypes/Frame"]},
    "AudioSource": {},
    "SoundManager": {"win": ".", "mergeSound": ".", "buySound": ".", "jointBreakSounds": ["."]},
    "LevelsList": {"Levels": [{"Level": "@workshop/level"}, {"Level": "@workshop/level"}]}}},
  "GameManager": {"components": {"GameManager": {
    "UseMap": false, "levelLists": ["Services"], "gameStuff": "GameStuff", "map": "Map",
    "onLevelRestart": {}, "onTransition": {}}}},
  "Map": {},
  "GameStuff": {"active": false, "children": {
    "Car": {"base": "game/car", "components": {"PartSettingsManager": {"UnbreakableStartLevels": false}}},
    "Canvas": {"base": "ui/canvas", "components": {"Canvas": {"mode": "Camera", "planeDistance": 15.6}}, "children": {
      "Cells": {
        "components": {
          "RectTransform": {"anchor": "Bottom", "size": [660, 440]},
          "GridLayout": {"cellSize": 200, "spacing": 20, "columns": 3},
          "MergeGrid": {}},
        "children": {
          "RamCell": {
            "base": "workshop/cell", "children": {"Icon": {}},
            "components": {"SpecialCell": {"type": "settings/MainParts/Ram", "icon": "Icon"}}},
          "A": {"base": "workshop/cell", "components": {"MergeCell": {}}},
          "B": {"base": "workshop/cell", "components": {"MergeCell": {}}},
          "C": {"base": "workshop/cell", "components": {"MergeCell": {}}},
          "D": {"base": "workshop/cell", "components": {"MergeCell": {}}},
          "Split": {
            "base": "workshop/cell", "components": {"DeMergeCell": {"images": ["."], "highlightColor": "#ff0000"}}}}}}}}}
}})";

/// From the middle of the grid's bottom row to the road.
constexpr float kClearance = 1;

// Splits at any run of blanks, so no word is empty and `IsOwnPart` may look at its first
// character.
std::vector<std::string> Words(const std::string& row) {
    std::istringstream stream(row);
    return {std::istream_iterator<std::string>(stream), {}};
}

bool IsOwnPart(const std::string& word) {
    return std::islower(word.front()) != 0;
}

// Own parts turn into "." rather than vanish, which keeps the other words in their columns:
// "propeller_0 Wood Driver" becomes ". Wood Driver".
std::string BlueprintOf(const Workshop::Picture& picture) {
    std::vector<std::string> rows;
    for (const std::string& row : picture) {
        std::vector<std::string> words = Words(row);
        std::ranges::replace_if(words, IsOwnPart, std::string("."));
        rows.push_back(fmt::format("\"{}\"", fmt::join(words, " ")));
    }
    return fmt::format(R"({{"type": "Blueprint", "Rows": [{}]}})", fmt::join(rows, ","));
}

} // namespace

// The blueprint is made from `_picture`, because `picture` has been moved from by then.
Workshop::Workshop(Picture picture) : Driver({.scene = "workshop"}), _picture(std::move(picture)) {
    ContentFiles::Override("settings/Blueprints/workshop.json", BlueprintOf(_picture));
    ContentFiles::Override("templates/workshop/level.json", std::string(kLevel));
    ContentFiles::Override("templates/workshop/cell.json", std::string(kCell));
    ContentFiles::Override("scenes/workshop.json", std::string(kScene));
}

void Workshop::Open() {
    Launch();
    const auto height = static_cast<int>(_picture.size());
    for (int row = 0; row < height; ++row) {
        const std::vector<std::string> words = Words(_picture[row]);
        const auto width = static_cast<int>(words.size());
        for (int column = 0; column < width; ++column) {
            if (!IsOwnPart(words[column])) continue;
            // Rows are drawn from the top, while y grows upwards. In a 3 by 3 picture the first
            // word lands on (0 - 1, 3 - 1 - 0 - 1) = (-1, 1). With two rows the halves round down,
            // and the rows get y = 0 and y = -1.
            const Vec2i cell{column - width / 2, height - 1 - row - height / 2};
            Game::Grid::PlacePartToCell(cell, Template(words[column]), false);
            Game::Grid::UpdateNeighborStates(cell);
        }
    }
    Step(2);
}

void Workshop::LoadLevel(int level) {
    // Stored before the level is left, so that the load that follows finds the new index.
    Platform::Prefs::SetInt("CurrentLevel", level);
    GameManager::Instance->UI_ToMap();
    Step(2);
}

void Workshop::Restart() {
    if (!GameManager::GameStarted) GameManager::Instance->UI_Start();
    GameManager::Instance->Restart();
    // The ends of the fade-out and of the fade-in.
    for (int fade = 0; fade < 2; ++fade) {
        // The scene leaves `onLevelRestart` and `onTransition` empty, so the loop makes these
        // calls itself.
        GameManager::Instance->Restart(false);
        Step(2);
    }
}

void Workshop::Ride(RoadPlan road) {
    const int rowsBelowCentre = static_cast<int>(_picture.size()) / 2;
    // The old function is captured by value, since a reference to `road.height` would make the
    // lambda call itself. For three rows the drop is 1 + 1 = 2, so a road of height 0 lies at y =
    // -2.
    road.height = [height = road.height, drop = kClearance + static_cast<float>(rowsBelowCentre)](float x) {
        return height(x) - drop;
    };
    for (const Ref<SceneObject>& chunk : BuildRoad(road)->Children()) chunk->SetTag("Road");
    GameManager::Instance->UI_Start();
}

void Workshop::Throw(Vec3 velocity) {
    for (const Ref<Rigidbody>& body : Scenes::FindAll<Rigidbody>()) body->SetVelocity(velocity);
}

Ref<Part> Workshop::Template(std::string_view name) {
    return Templates::Load(fmt::format("parts/{}", name))->Get<Part>();
}

Ref<Part> Workshop::Buy(std::string_view name) {
    return Game::MergeGrid::SpawnPart(Template(name));
}

std::string Workshop::MergeZone() {
    std::vector<std::string> names;
    for (const Ref<Game::MergeCell>& cell : Game::MergeGrid::Cells()) names.push_back(NameOf(cell->Part()));
    return fmt::format("{}", fmt::join(names, " "));
}

} // namespace Testing
