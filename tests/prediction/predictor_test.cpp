/*
 * Runs the predictor from bundle to result. The tests write variants of the shipped zip into a
 * temporary folder, load each one and feed it one short recorded ride. Faults in the archive or in
 * its tables must stop the constructor with an `Error`, while faults that come to light during a
 * prediction must end up in the result's "status" section. Other tests compare the shipped models
 * with the clusters that the trainer wrote down, and check that the runtime is unloaded again.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/assets/content_files.h"
#include "engine/core/random.h"
#include "prediction/error.h"
#include "prediction/predictor_loaders.h"
#include "recordings.h"
#include "repacked_bundle.h"
#include "support/logged_errors.h"
#include "support/soak.h"
#include "support/stage.h"
#include "support/temp_folder.h"
#include "trained_clusters.h"

namespace Testing {
namespace {

using namespace KestrunML;
using CorvunaSDK::Properties;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using Changes = BundleChanges;

// Ends with a line break, so the cases can append their rows directly.
const std::string kClusterHeader = "cl_7_car_ii,cl_7_speed,level_from_average,RC_cumshare\n";
// The least a prediction needs: exactly one ride_begin, with a vehicle of two rows, and some
// frames for the speed features.
const std::vector<RecordedEvent> kRide{RideBegin({{1024, -11}, {2013, 2013}}), RideFrame(9, 5, 9),
                                       RideFrame(14, 12, 15)};

// Returns a reference, so `result` has to outlive what is done with the section.
const Properties& Section(const Properties& result, std::string_view name) {
    return result.At(name).Get<Properties>();
}

// Keeps the order of the properties, which the tests compare as well: the order of the keys is
// part of the expected result.
std::vector<std::string> Keys(const Properties& properties) {
    std::vector<std::string> keys;
    for (const auto& property : properties) keys.push_back(property.Key);
    return keys;
}

class ModelBundle : public testing::Test {
protected:
    // Every call overwrites the same file, so a path from an earlier call then leads to the newer
    // bundle. Load one variant before asking for the next.
    std::filesystem::path With(const Changes& changes) const {
        const std::filesystem::path file = _folder.Path() / "bundle.zip";
        WriteRepacked(file, changes);
        return file;
    }

private:
    TempFolder _folder;
};

TEST_F(ModelBundle, TheShippedModelsGiveTheTrainersClusters) {
    // The trainer's name and the bundle's differ for the car model: its evidence is under "car",
    // its members begin with "car_ii".
    for (const auto& [name, member] : {std::pair("car", "car_ii"), std::pair("speed", "speed")}) {
        const auto trained = TrainedClusters(name);
        EXPECT_EQ(trained["names"],
                  ZipHelper::ReadLinesFromEntry(ShippedBundle(), member + std::string("_features.txt")));
        const std::string model = ZipHelper::ReadBytesFromEntry(ShippedBundle(), member + std::string(".onnx"));
        // Collects the distinct answers. Unless the example players reach all seven clusters,
        // matching them one by one would say little about the model.
        std::set<int64_t> clusters;
        for (const auto& player : trained["players"]) {
            const int64_t cluster = Predictor::PredictCluster(model, player["features"].get<std::vector<float>>());
            EXPECT_EQ(cluster, player["cluster"].get<int>()) << name;
            clusters.insert(cluster);
        }
        EXPECT_EQ(clusters.size(), 7u) << name;
    }
}

// A prediction is made once, so the runtime's code is not kept in memory for the rest of the game.
TEST_F(ModelBundle, TheRuntimeIsLetGoAfterAPrediction) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "under the address sanitizer the runtime stays mapped after it is closed";
#endif
    // Looks for the library among the files mapped into this process, which Linux lists in
    // /proc/self/maps.
    const auto runtimeMapped = [] {
        std::ifstream maps("/proc/self/maps");
        std::string line;
        while (std::getline(maps, line))
            if (line.find("libonnxruntime") != std::string::npos) return true;
        return false;
    };
    const std::string model = ZipHelper::ReadBytesFromEntry(ShippedBundle(), "speed.onnx");
    // `auto` copies the player out of the temporary JSON document; a reference would dangle after
    // this statement.
    const auto player = TrainedClusters("speed")["players"][0];
    EXPECT_EQ(Predictor::PredictCluster(model, player["features"].get<std::vector<float>>()),
              player["cluster"].get<int>());
    EXPECT_FALSE(runtimeMapped());
}

TEST_F(ModelBundle, AMangledBundleIsRefusedOrGivesAStatus) {
    const std::array members{"car_ii.onnx",        "speed.onnx",       "car_ii_features.txt",
                             "speed_features.txt", "cluster_info.csv", "kv.csv"};
    for (const int seed : SoakSeeds(300)) {
        SCOPED_TRACE(seed);
        Engine::RandomStream random(seed);
        // The seed picks the member in turn: with six members, seed 7 takes index 1, "speed.onnx".
        const std::string member = members[seed % members.size()];
        std::istringstream archive(Mangled(Engine::ContentFiles::Read("ml_bundle.zip", ZipHelper::kMaxBytes), random));
        const std::filesystem::path repacked =
            With({{member, Mangled(ZipHelper::ReadBytesFromEntry(ShippedBundle(), member), random)}});
        // The two sources are damaged at different depths: the stream holds an archive mangled as
        // a whole, the file a well-formed archive in which the content of one member is mangled.
        for (const ZipSource& bundle : {ZipSource(&archive), ZipSource(repacked)}) {
            std::optional<Predictor> predictor;
            try {
                predictor.emplace(bundle);
            } catch (const Error&) {
                // Being refused is a valid outcome, but only by an `Error`; another exception
                // fails the test. A bundle that does load must then give a result with a status,
                // without throwing.
                continue;
            }
            EXPECT_THAT(Keys(predictor->PredictSafe(kRide)), testing::Contains("status"));
        }
    }
}

TEST_F(ModelBundle, ThePairsLevelIsComparedWithTheThreshold) {
    const Properties shipped = Analytics::Prediction::PredictorIOS(ShippedBundle()).DoPredict(kRide);
    EXPECT_THAT(Keys(shipped), ElementsAre("status", "info", "ts", "intermediate", "predict"));
    EXPECT_THAT(Keys(Section(shipped, "ts")), ElementsAre("ctor", "features", "clusters", "complete"));
    const Properties& found = Section(shipped, "intermediate");
    // The clusters are taken from the shipped models' own answer, so the rows below match this
    // ride even after the models are trained again.
    const std::string pair = found.At("cluster_car").ToString() + "," + found.At("cluster_speed").ToString();

    // With a threshold of 1.5, a level of 1.25 gives 0 and a level of exactly 1.5 gives 1. A pair
    // that no row names gives -1 for both values. The first case also shows that the later of two
    // rows for a pair wins over the 9, and that a fourth field is ignored.
    const std::tuple<std::string, int, float> cases[] = {
        {pair + ",9\n" + pair + ",1.25,ignored", 0, 1.25f}, {pair + ",1.5\r\n", 1, 1.5f}, {"7,7,3", -1, -1.0f}};
    for (const auto& [rows, isNonsmart, level] : cases) {
        // The table mixes a byte order mark with all three kinds of line end and names `v` twice;
        // the later, empty string replaces the int.
        const Properties result =
            Predictor(With({{"cluster_info.csv", kClusterHeader + rows},
                            {"kv.csv", "\xEF\xBB\xBFk,t,v\rv,int,1\r\nnonsmart_level_threshold,float,1.5\nv,string,"}}))
                .PredictSafe(kRide);
        EXPECT_EQ(Section(result, "predict"),
                  (Properties{{"is_nonsmart", isNonsmart}, {"cluster_nonsmart_level", level}}));
        EXPECT_EQ(Section(result, "info"), (Properties{{"v", ""}, {"nonsmart_level_threshold", 1.5f}}));
    }
}

TEST_F(ModelBundle, FaultyMembersAreRefused) {
    // Each case breaks one member. The size case is one byte over the limit, 3000000000 lies above
    // the largest 32-bit int, 2147483647, and an empty line between rows counts as a row with too
    // few fields.
    const std::pair<Changes, const char*> cases[] = {
        {{{"speed.onnx", std::nullopt}}, "Entry speed.onnx not found in the zip file."},
        {{{"car_ii.onnx", std::string(ZipHelper::kMaxBytes + 1, 'x')}}, "Entry car_ii.onnx is larger than"},
        {{{"cluster_info.csv", ""}}, "must begin with"},
        {{{"cluster_info.csv", kClusterHeader + "1,2"}}, "fewer than three fields"},
        {{{"cluster_info.csv", kClusterHeader + "\n1,2,3"}}, "fewer than three fields"},
        {{{"cluster_info.csv", kClusterHeader + "1,2,high"}}, "not a float"},
        {{{"kv.csv", "k,t,v\nbig,int,3000000000"}}, "not an int"},
        {{{"kv.csv", "k,t,v\nflag,bool,1"}}, "Unknown type bool"},
        {{{"kv.csv", "k,t,v"}}, "nonsmart_level_threshold parameter is missing"},
        {{{"kv.csv", "k,t,v\nnonsmart_level_threshold,int,1"}}, "nonsmart_level_threshold parameter must be float"},
    };
    for (const auto& [changes, message] : cases) {
        const std::filesystem::path file = With(changes);
        // The braces matter: `Predictor(file);` would declare a new variable called `file` instead
        // of loading the bundle.
        EXPECT_THAT([&] { Predictor{file}; }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST_F(ModelBundle, DamagedArchivesAreRefused) {
    const std::string whole = Engine::ContentFiles::Read("ml_bundle.zip");
    std::string flipped = whole;
    flipped[200] ^= 1;
    // No bytes at all, half an archive, one flipped bit, and an intact archive that the added
    // zeros push over the size limit.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, whole.size() / 2), flipped, whole + std::string(ZipHelper::kMaxBytes, 0)}) {
        std::istringstream stream(bytes);
        EXPECT_THROW(Predictor{&stream}, Error) << bytes.size();
    }
    EXPECT_THROW(Predictor{std::filesystem::path("no such file")}, Error);
    // This source holds a stream pointer that is null.
    EXPECT_THROW(Predictor{ZipSource(std::in_place_type<std::istream*>)}, Error);
}

TEST_F(ModelBundle, AMissingBundleCostsOneErrorAndGivesAnErrorResult) {
    const Stage stage;
    const Analytics::Prediction::PredictorAndroid loader("absent.zip");
    Stage::RunFrames(2);
    // Only the failed load is logged; the prediction that follows reports through its result.
    EXPECT_EQ(Testing::LoggedErrors(), 1);
    const Properties status = Section(loader.DoPredict(kRide), "status");
    EXPECT_EQ(status.At("success"), 0);
    EXPECT_THAT(
        status.At("error").ToString(),
        testing::MatchesRegex("ln=0, The model bundle is not loaded at Analytics::Prediction::Predictor::DoPredict "
                              "in predictor_loaders.cpp:[0-9]+ \\(the first line\\)"));
}

TEST_F(ModelBundle, AFailedStepIsNamedInTheResult) {
    // The number after "ln=" tells how far the prediction came: an unknown car feature stops it at
    // 20, an empty list of speed features at 50, and a speed model with the wrong output type only
    // at 80. Two features that exist but do not fit the car model's input are noticed at 60, when
    // that model runs.
    const std::pair<Changes, const char*> cases[] = {
        {{{"car_ii_features.txt", "car_colour"}}, "ln=20, There is no feature \"car_colour\" at KestrunML::"},
        {{{"speed_features.txt", "\n"}}, "ln=50, "},
        {{{"car_ii.onnx", "not a model"}}, "ln=60, "},
        {{{"car_ii_features.txt", "car_h\ncar_w"}}, "ln=60, Got invalid dimensions"},
        {{{"speed.onnx", kIdentityModel}}, "ln=80, The model's output is not int64"},
    };
    for (const auto& [changes, message] : cases) {
        const Properties result = Predictor(With(changes)).PredictSafe(kRide);
        // The sections collected before the failure stay in the result; "predict" is missing.
        EXPECT_THAT(Keys(result), ElementsAre("status", "info", "ts", "intermediate"));
        EXPECT_EQ(Section(result, "status").At("success"), 0);
        EXPECT_THAT(Section(result, "status").At("error").ToString(), StartsWith(message));
        EXPECT_EQ(Keys(Section(result, "ts")).back(), "error");
        // With `true` as the second argument the same failure is thrown instead of being put in
        // the result.
        EXPECT_THROW(Predictor(With(changes), true).PredictSafe(kRide), Error);
    }

    // An empty recording fails before the first numbered step, hence "ln=0".
    const Properties result = Predictor(ShippedBundle()).PredictSafe({});
    EXPECT_THAT(Section(result, "status").At("error").ToString(),
                testing::MatchesRegex("ln=0, There must be exactly one ride_begin event "
                                      "at KestrunML::BuildCarFeatures in vectorizer.cpp:[0-9]+"));
}

} // namespace
} // namespace Testing
