/*
 * Checks the classification of a player that the game makes from a recording of the early levels,
 * by reading the one ml_predict entry that it writes to the journal. The first test recomputes the
 * clusters with NearestCentroid from the trainer's numbers and compares them with what the shipped
 * bundle gave. The others follow a recording across a change of level, and swap in faulty bundles
 * through ContentFiles before the Driver is built, so that the game loads those.
 */
#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "prediction/model/zip_helper.h"
#include "prediction/repacked_bundle.h"
#include "prediction/trained_clusters.h"
#include "support/autoplay/autoplay.h"
#include "support/autoplay/mechanic.h"
#include "support/child_process.h"
#include "support/journal.h"

namespace Testing {
namespace {

using Game::GameManager;
using Platform::Prefs;
using Report = nlohmann::ordered_json;

/// The cluster that the trainer would give.
int NearestCentroid(const std::string& model, const Report& features) {
    const auto trained = TrainedClusters(model);
    std::vector<double> distances;
    for (const auto& centroid : trained["centroids"]) {
        // A new distance starts at 0, and the reference stays valid because the vector does not
        // grow again until the next centroid.
        double& distance = distances.emplace_back();
        for (size_t i = 0; i < centroid.size(); ++i) {
            const double value = features.at(trained["names"][i].get<std::string>());
            // Features differ widely in size, so each is brought to the trainer's scale first. A
            // value of 12 with mean 10 and scale 4 becomes 0.5, and against a centroid at 0.2 it
            // adds 0.09.
            const double standardised = (value - trained["mean"][i].get<double>()) / trained["scale"][i].get<double>();
            distance += std::pow(standardised - centroid[i].get<double>(), 2);
        }
    }
    // Squared distances have the same order as the distances, so no root is taken. On a tie the
    // lower index wins.
    return static_cast<int>(std::ranges::min_element(distances) - distances.begin());
}

Report OnlyPrediction() {
    const auto reports = ReadJournal("nimbo", "ml_predict");
    // ASSERT_EQ cannot be used in a function that returns a value. With no report at all, `at`
    // below throws, which fails the test too.
    EXPECT_EQ(reports.size(), 1u);
    return reports.at(0)["properties"]["output"];
}

TEST(Prediction, ANewPlayerIsClassifiedOnceOnTheThirdLevel) {
    Driver game;
    Autoplay(game, 2);
    EXPECT_THAT(ReadJournal("nimbo", "ml_predict"), testing::IsEmpty());
    const size_t earlierFrames = ReadJournal("nimbo", "ride_stats").size();
    Autoplay(game, 1);
    // The ride_stats entries of the third level alone, to compare with the number of speeds that
    // the model's features were made from.
    const size_t frames = ReadJournal("nimbo", "ride_stats").size() - earlierFrames;
    Autoplay(game, 1);
    game.Wait(1);
    // Returns to the third level, index 2, and ends another ride there. Neither this nor the
    // fourth level before it may add a second prediction.
    GameManager::Instance->LevelStart(2);
    GameManager::Instance->UI_Start();
    GameManager::Instance->UI_Restart();

    const Report output = OnlyPrediction();
    ASSERT_EQ(output["status"], Report({{"success", 1}}));
    const Report& found = output["intermediate"];
    EXPECT_EQ(found["features_car"].size(), 33u);
    EXPECT_EQ(found["features_speed"].size(), 24u);
    EXPECT_GT(found["features_car"]["ec_move_inside_c"], 0);
    EXPECT_EQ(found["features_speed"]["v_speed_avg_count"], frames);
    EXPECT_EQ(found["cluster_car"], NearestCentroid("car", found["features_car"]));
    EXPECT_EQ(found["cluster_speed"], NearestCentroid("speed", found["features_speed"]));
    EXPECT_EQ(output["predict"]["is_nonsmart"], 0) << "a flawless player is taken for a struggling one";
    EXPECT_EQ(Prefs::GetFloat("PredictVal"), output["predict"]["cluster_nonsmart_level"].get<float>());
    EXPECT_EQ(game.State().errors, 0);
}

TEST(Prediction, ARecordingOutlivesItsScene) {
    Driver game;
    OpenLevel(game, "meadow_03");
    game.Tap("BuyWheel");
    GameManager::Instance->UI_ToMap();
    game.Wait(1);
    // Index 3 is the level after the one where the wheel was bought. The prediction made there
    // must still count that purchase, as sb_item_201 shows.
    GameManager::Instance->LevelStart(3);
    GameManager::Instance->UI_Start();
    game.Wait(1);
    GameManager::Instance->UI_Restart();

    const Report output = OnlyPrediction();
    EXPECT_EQ(output["status"]["success"], 1);
    EXPECT_EQ(output["intermediate"]["features_car"]["sb_item_201"], 1);
    EXPECT_EQ(game.State().errors, 0);
}

TEST(Prediction, AFaultyBundleIsReportedAndTheRideEndsNormally) {
    struct Case {
        std::string bundle;
        const char* logged; ///< The start of the one error line, or null for none.
        const char* error;  ///< The start of the error in the result.
    };
    const std::string shipped = Engine::ContentFiles::Read("ml_bundle.zip");
    // Cut short, the archive lacks its directory, which a zip file keeps at its end.
    const Case cases[] = {
        {shipped.substr(0, 1000), "ml_bundle.zip: Cannot read the zip file", "ln=0, The model bundle is not loaded"},
        {std::string(KestrunML::ZipHelper::kMaxBytes + 1, 0), "Failed to load bundle: ", "ln=0, "},
        {Repacked({{"kv.csv", "k,t,v\nnonsmart_level_threshold,int,1"}}),
         "ml_bundle.zip: nonsmart_level_threshold parameter must be float", "ln=0, "},
        {Repacked({{"car_ii_features.txt", "car_h\ncar_w"}}), nullptr, "ln=60, "},
        {Repacked({{"speed.onnx", kIdentityModel}}), nullptr, "ln=80, The model's output is not int64"},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.error);
        InAnotherProcess([&] {
            std::vector<std::string> errors;
            // Subscribed before the bundle is replaced and the Driver built, so that errors from
            // loading are caught as well.
            Engine::Log::Written().SubscribeUnowned([&errors](Engine::Log::Severity severity, std::string_view line) {
                if (severity == Engine::Log::Severity::Error) errors.emplace_back(line);
            });
            Engine::ContentFiles::Override("ml_bundle.zip", broken.bundle);
            Driver game;
            OpenLevel(game, "meadow_03");
            Mechanic(game).Build(Plan::ForCurrentLevel().build);
            EXPECT_EQ(Ride(game, {}).end, "finish");

            if (broken.logged) {
                EXPECT_THAT(errors, testing::ElementsAre(testing::StartsWith(broken.logged)));
            } else {
                EXPECT_THAT(errors, testing::IsEmpty());
            }
            const Report status = OnlyPrediction()["status"];
            EXPECT_EQ(status["success"], 0);
            EXPECT_THAT(status["error"].get<std::string>(), testing::StartsWith(broken.error));
            // The failed attempt still counts as made, but it leaves no PredictVal behind that
            // could pass for a result.
            EXPECT_EQ(Prefs::GetInt("CheckStupid"), 1);
            EXPECT_FALSE(Prefs::HasKey("PredictVal"));
        });
    }
}

} // namespace
} // namespace Testing
