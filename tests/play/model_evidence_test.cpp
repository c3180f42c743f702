#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "prediction/trained_clusters.h"
#include "support/journal.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace Testing {
namespace {

using nlohmann::json;

/// How far a replayed feature may stray from the recorded one: float rounding in the statistics. A ride that went
/// otherwise moves the speed of some frame by 0.01 at least, and so its statistics by far more than this.
constexpr double kTolerance = 1e-4;

/// Runs `drive` on the data folder `save` with `commands`. Gives its exit status.
int Drive(const std::filesystem::path& save, const json& commands) {
    const std::filesystem::path script = save.string() + ".script";
    std::ofstream file(script);
    for (const json& command : commands) file << command.get<std::string>() << '\n';
    file.close();
    return RunShell(Program("drive") + " --data-dir '" + save.string() + "' < '" + script.string() + "' > /dev/null")
        .status;
}

int TrainedSpeedCluster(const std::string& player) {
    const json trained = TrainedClusters("speed");
    for (const json& example : trained["players"]) {
        if (example["player"] == player) return example["cluster"];
    }
    return -1;
}

/// The recorded features of one model that `replayed` lacks (null) or gives otherwise, as "name: now, in training".
std::vector<std::string> Drifted(const json& recorded, const json& replayed) {
    std::vector<std::string> drifted;
    for (const auto& [name, value] : recorded.items()) {
        const double now = replayed.value(name, NAN);
        if (!(std::abs(now - value.get<double>()) <= kTolerance))
            drifted.push_back(fmt::format("{}: {} now, {} in training", name, static_cast<float>(now), value.dump()));
    }
    return drifted;
}

/// The trainer's example players of the speed model, replayed from the commands they gave. When this fails, the game
/// no longer rides the third level as it did when the shipped model was trained: retrain it.
TEST(ModelEvidence, TheTrainersPlayersRideAsTheyDidWhenTheModelWasTrained) {
    const json evidence = TrainedRides();
    const TempFolder folder;
    const std::filesystem::path prepared = folder.Path() / "prepared";
    ASSERT_EQ(Drive(prepared, evidence["prepare"]), 0);
    ASSERT_FALSE(evidence["rides"].empty());
    for (const json& ride : evidence["rides"]) {
        const std::string player = ride["player"];
        SCOPED_TRACE("player " + player);
        const std::filesystem::path save = folder.Path() / player;
        std::filesystem::copy(prepared, save, std::filesystem::copy_options::recursive);
        EXPECT_EQ(Drive(save, ride["script"]), 0) << "a command failed where it worked in training";

        const auto reports = ReadJournal("nimbo", "ml_predict", save);
        if (reports.size() != 1) {
            ADD_FAILURE() << "the ride did not end when it did in training";
            continue;
        }
        const json& found = reports[0]["properties"]["output"]["intermediate"];
        EXPECT_THAT(Drifted(ride["car"], found["features_car"]), testing::IsEmpty());
        EXPECT_THAT(Drifted(ride["speed"], found["features_speed"]), testing::IsEmpty());
        EXPECT_EQ(found["cluster_speed"], TrainedSpeedCluster(player));
    }
}

} // namespace
} // namespace Testing
