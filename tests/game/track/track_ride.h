#pragma once

#include <gtest/gtest.h>

#include "engine/assets/content_files.h"
#include "game/flow/game_manager.h"
#include "game/flow/level.h"
#include "support/workshop.h"
#include "vehicle/parts/player_part.h"

namespace Testing {

/// A cart with two star boxes on a real level, whose road is level at y = -3 from x = -8 to 192, with the finish line
/// at 184. The test fails if the game logs an error.
class TrackRide : public testing::Test {
protected:
    /// `patch` overrides that level, as a template would.
    void Open(std::string_view patch = "") {
        ContentFiles::Override("templates/workshop/straight.json", R"({"base": "levels/bases/meadow",
            "components": {"Level": {"Blueprint": "settings/Blueprints/workshop"}},
            "children": {"Track": {"components": {"Spline": {"nodes": [[-8, -3], [92, -3], [192, -3]]}}},
                         "Finish": {"position": [192, -3, 0]}}})");
        ContentFiles::Override("templates/workshop/level.json",
                               fmt::format(R"({{"base": "workshop/straight"{}{}}})", patch.empty() ? "" : ",", patch));
        shop.Open();
    }

    void TearDown() override { EXPECT_EQ(shop.State().errors, 0); }

    static void Start() { Game::GameManager::Instance->UI_Start(); }
    static SceneObject& LevelRoot() { return Game::GameManager::CurrentLevel->Owner(); }
    static Vec3 DriverPosition() { return Game::PlayerPart::Instance->Owner().Position(); }

    /// Starts the ride if need be, and holds until the driver is past `x`.
    void DriveTo(float x) {
        if (!Game::GameManager::GameStarted) Start();
        shop.Press("at:10,900");
        shop.Until([x] { return !Game::GameManager::GameStarted || DriverPosition().x > x; });
        shop.Release();
    }

    Workshop shop{{". . . . .", "propeller_1 Star Star Driver .", ". wheel_1 . wheel_1 ."}};
};

} // namespace Testing
