/*
 * Plays rides through a `Driver` and checks when, and by how much, the vehicle is strengthened
 * after a loss. Remote values and preferences choose the rule, and the tests set the remote values
 * before they open a level. `StartRide` takes the amount from the nimbo journal, while the first
 * test also measures the joints themselves. The last two tests cover other effects of remote
 * values: the reported test group and the colour of a button.
 */
#include <gmock/gmock.h>

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "prediction/assist/color_changer.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/child_process.h"
#include "support/journal.h"
#include "vehicle/parts/player_part.h"

namespace Testing {
namespace {

using namespace Game;
using Platform::Prefs;
using Remote = std::map<std::string, std::string>;

// From content/templates/game/prediction.json.
constexpr float kPredicted = 3000, kFixed = 2000, kStep = 1000;

// The values are text even for numbers and flags, because a scenario refuses anything else under
// "remote_config".
void SetRemote(Driver& game, const Remote& values) {
    game.SetServices(nlohmann::json{{"remote_config", values}}.dump());
}

/// Starts a ride with whatever stands on the grid, and gives the amount that it was assisted with.
float StartRide() {
    // The journal keeps the records of earlier rides, so only a grown count shows that this ride
    // was assisted. The last record is then its own.
    const size_t before = ReadJournal("nimbo", "is_changes_applied").size();
    GameManager::Instance->UI_Start();
    EXPECT_TRUE(GameManager::GameStarted);
    const auto reports = ReadJournal("nimbo", "is_changes_applied");
    return reports.size() == before ? 0 : reports.back()["properties"]["durability_added"].get<float>();
}

// Restarting a ride counts as losing it. The wait lets the build phase return, from which the next
// ride can start.
void Lose(Driver& game) {
    GameManager::Instance->UI_Restart();
    game.Until("build");
}

void GoTo(Driver& game, int world, int level) {
    GameManager::Instance->UI_ToMap();
    game.Wait(1);
    GameManager::CurrentMapChange(world);
    GameManager::Instance->LevelStart(level);
    game.Wait(1);
}

// Sorted, so that two rides compare equal whatever order the parts and joints are listed in.
std::vector<float> JointForces() {
    std::vector<float> forces;
    for (const Ref<Part>& part : Part::PartsInCar) {
        for (const Ref<FixedJoint>& joint : part->Joints()) forces.push_back(joint->breakForce);
    }
    std::ranges::sort(forces);
    return forces;
}

TEST(Assist, TheRideAfterALossHasAStrongerVehicle) {
    Driver game;
    SetRemote(game, {{"difficulty_assist_variant", "1"}});
    OpenLevel(game, "meadow_03");
    Mechanic(game).Build(Plan::ForCurrentLevel().build);
    // Throws the main body down at speed 600 and tells whether it still exists half a second
    // later.
    const auto survivesASlam = [&game] {
        PlayerPart::Instance->MainBody()->SetVelocity({0, -600, 0});
        game.Wait(0.5f);
        return static_cast<bool>(PlayerPart::Instance->MainBody());
    };

    StartRide();
    const std::vector<float> plain = JointForces();
    // Without joints the comparisons below would hold for any assistance.
    ASSERT_FALSE(plain.empty());
    EXPECT_FALSE(survivesASlam());
    // The slam has destroyed the vehicle, so the game itself ends the ride as a loss; no restart
    // is needed.
    game.Until("build");

    StartRide();
    std::vector<float> stronger = plain;
    // Adding the same amount to each force keeps the sorted order, so the lists can be compared
    // directly.
    for (float& force : stronger) force += kFixed;
    EXPECT_EQ(JointForces(), stronger);
    EXPECT_TRUE(survivesASlam());

    // Leaving a ride for the map must not count as another loss, or the next ride would be
    // assisted too. The same build is repeated to make its forces comparable with `plain`.
    GoTo(game, 0, 2);
    Mechanic(game).Build(Plan::ForCurrentLevel().build);
    StartRide();
    EXPECT_EQ(JointForces(), plain) << "one loss helps one ride";
    EXPECT_EQ(game.State().errors, 0);
}

TEST(Assist, WhoIsHelpedAfterALoss) {
    struct Case {
        const char* variant;
        float expected;
        float predicted = 0;
        int askedForVideo = 0;
        int world = 0, level = 2;
        const char* allLevels = "false";
    };
    // Variant 0 goes by the prediction, helping at 1.3 but not at 1.2. Variants 0 and 2 give
    // nothing once a video was asked for, while variant 1 still does. For variant 1,
    // "easy_prog_alllevels" opens level 6 but not level 1.
    const Case cases[] = {
        {.variant = "0", .expected = kPredicted, .predicted = 1.3f},
        {.variant = "0", .expected = 0, .predicted = 1.2f},
        {.variant = "0", .expected = 0, .predicted = 1.3f, .askedForVideo = 1},
        {.variant = "1", .expected = kFixed, .askedForVideo = 1, .level = 5},
        {.variant = "2", .expected = kFixed},
        {.variant = "2", .expected = 0, .askedForVideo = 1},
        {.variant = "4", .expected = 0, .predicted = 1.3f},
        {.variant = "1", .expected = 0, .level = 1, .allLevels = "true"},
        {.variant = "1", .expected = 0, .level = 6},
        {.variant = "1", .expected = kFixed, .level = 6, .allLevels = "true"},
        {.variant = "1", .expected = 0, .world = 1},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(&given - cases);
        // A process for each case keeps the preferences and the game's static state of one case
        // out of the next.
        InAnotherProcess([&] {
            Driver game;
            SetRemote(game, {{"difficulty_assist_variant", given.variant}, {"easy_prog_alllevels", given.allLevels}});
            Prefs::SetInt("CheckStupid", 1);
            Prefs::SetFloat("PredictVal", given.predicted);
            Prefs::SetInt("RewardShowed", given.askedForVideo);
            OpenLevel(game, "meadow_03");
            GoTo(game, given.world, given.level);
            // No case is helped before a loss, so the amount after `Lose` is due to that loss.
            EXPECT_EQ(StartRide(), 0);
            Lose(game);
            EXPECT_EQ(StartRide(), given.expected);
        });
    }
}

TEST(Assist, TheGrowingVariantStartsAgainOnAnotherLevel) {
    Driver game;
    SetRemote(game, {{"difficulty_assist_variant", "3"}});
    OpenLevel(game, "meadow_03");
    // The third loss would bring 3000 on the same level; on another level the count starts over
    // and gives one step of 1000.
    for (const float expected : {0.0f, kStep, 2 * kStep}) {
        EXPECT_EQ(StartRide(), expected);
        Lose(game);
    }
    GoTo(game, 0, 3);
    EXPECT_EQ(StartRide(), kStep);
}

TEST(Assist, LateRemoteValuesStillNameTheTestGroup) {
    Driver game;
    // The values arrive only after 5 seconds, when the level is already open. The ride that starts
    // after the wait must still report the group under the name of its test.
    game.SetServices(R"({"delays": {"remote_config": 5},
        "remote_config": {"ab_test_name": "sturdy", "ab_test_group": "b", "difficulty_assist_variant": "1"}})");
    OpenLevel(game, "meadow_03");
    game.Wait(5);
    StartRide();
    EXPECT_EQ(ReadJournal("nimbo", "ride_begin").at(0)["ab_FBS"], nlohmann::ordered_json({{"sturdy", "b"}}));
}

TEST(Assist, ARemoteFlagRecoloursTheStartButton) {
    // Tries both values, since a button that always had the alternative sprite would pass with the
    // flag on.
    for (const bool on : {false, true}) {
        InAnotherProcess([on] {
            Driver game;
            SetRemote(game, {{"alternative_buttons", on ? "true" : "false"}});
            OpenLevel(game, "meadow_03");
            const Ref<Image> image = Scenes::FindAll<ColorChanger>().at(0)->Owner().Get<Image>();
            EXPECT_EQ(image->GetSprite() == ButtonColors::Instance().Alternative, on);
        });
    }
}

} // namespace
} // namespace Testing
