/*
 * Loads the model bundle once and then classifies recorded events against it. PredictSafe drives a
 * run: Classify builds two feature sets, runs a model on each and joins the two clusters into a
 * key, with which LookUp finds the level. All of them write into one Progress, so whatever was
 * worked out before an exception still reaches the result. The predictor itself stays unchanged
 * after construction.
 */
#include "prediction/model/predictor.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "prediction/error.h"
#include "prediction/model/bundle_tables.h"
#include "prediction/model/onnx_runtime.h"

namespace KestrunML {
namespace {

using CorvunaSDK::Properties;
using CorvunaSDK::Value;

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        // The exchange makes this moment the start of the next lap, so consecutive laps neither
        // overlap nor leave gaps.
        return std::chrono::duration<double, std::milli>(now - std::exchange(_last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point _last = std::chrono::steady_clock::now();
};

// Called while the bundle is loaded, so that a missing or mistyped threshold fails the
// construction and not a later prediction.
float ReadThreshold(const Properties& info) {
    const Value* threshold = info.Find("nonsmart_level_threshold");
    if (!threshold) throw Error("nonsmart_level_threshold parameter is missing");
    if (!threshold->TryGet<float>()) throw Error("nonsmart_level_threshold parameter must be float");
    return threshold->Get<float>();
}

// The order of `names` decides the position of each value in the model's input row. Features that
// are not named are left out, and a name without a feature throws.
std::vector<float> SelectInput(const Features& features, std::span<const std::string> names) {
    std::vector<float> input;
    for (const std::string& name : names) {
        const Value* feature = features.Find(name);
        if (!feature) throw Error(fmt::format("There is no feature \"{}\"", name));
        input.push_back(feature->Get<float>());
    }
    return input;
}

} // namespace

/// What one prediction has worked out so far.
struct Predictor::Progress {
    int marker = 0; ///< The step under way. Analysts know the steps by these numbers.
    Stopwatch stopwatch;
    Properties times, intermediate, predict;
};

Predictor::Predictor(const ZipSource& bundle, bool debugMode) : _debugMode(debugMode) {
    using namespace ZipHelper;
    Stopwatch stopwatch;
    // Each read goes through the whole archive again. That works for a stream too, because every
    // read first rewinds it.
    _modelCarBytes = ReadBytesFromEntry(bundle, "car_ii.onnx");
    _modelSpeedBytes = ReadBytesFromEntry(bundle, "speed.onnx");
    _featuresCar = ReadLinesFromEntry(bundle, "car_ii_features.txt");
    _featuresSpeed = ReadLinesFromEntry(bundle, "speed_features.txt");
    _clusterLevels = ParseClusterTable(ReadLinesFromEntry(bundle, "cluster_info.csv"));
    _info = ParseKeyValueTable(ReadLinesFromEntry(bundle, "kv.csv"));
    _nonsmartLevelThreshold = ReadThreshold(_info);
    _ctorTimeSpan = stopwatch.Lap();
}

// Unsigned, because a faulty model may name any cluster at all.
int64_t Predictor::GetClusterKey(int64_t car, int64_t speed) {
    // Car 2 and speed 15 give 2015. Pairs keep distinct keys while speed stays within 0 to 999; an
    // overflowing product wraps around, which is defined for unsigned numbers only.
    return static_cast<int64_t>(static_cast<uint64_t>(car) * 1000 + static_cast<uint64_t>(speed));
}

int64_t Predictor::PredictCluster(std::string_view model, std::span<const float> input) {
    return OnnxRuntime::RunClassifier(model, input);
}

Properties Predictor::PredictSafe(std::span<const RecordedEvent> events) const {
    Progress progress;
    Properties status{{"success", 1}};
    progress.times.Set("ctor", _ctorTimeSpan);
    try {
        Classify(events, progress);
    } catch (const std::exception& failure) {
        if (_debugMode) throw;
        // The time since the last finished lap: for a failure in the second model, it counts from
        // the end of "features" and so includes the first model's run.
        progress.times.Set("error", progress.stopwatch.Lap());
        status = FailedStatus(progress.marker, failure);
    }

    Properties result{{"status", status}, {"info", _info}, {"ts", progress.times}};
    if (!progress.intermediate.IsEmpty()) result.Set("intermediate", progress.intermediate);
    if (!progress.predict.IsEmpty()) result.Set("predict", progress.predict);
    return result;
}

Properties Predictor::FailedStatus(int marker, const std::exception& failure) {
    const std::string text = ExceptionHelper::GetExceptionShortInfoSafe(failure, "KestrunML");
    // A failure while the car model runs reads "ln=60, ...", since 60 is the last marker set
    // before it.
    return {{"success", 0}, {"error", fmt::format("ln={}, {}", marker, text)}};
}

void Predictor::Classify(std::span<const RecordedEvent> events, Progress& progress) const {
    const Features carFeatures = Vectorizer::BuildCarFeatures(events);
    progress.marker = 10;
    // Stored before the input is selected, so that the result still shows the features when one
    // that the model needs is missing.
    progress.intermediate.Set("features_car", carFeatures);
    progress.marker = 20;
    const std::vector<float> carInput = SelectInput(carFeatures, _featuresCar);

    progress.marker = 30;
    const Features speedFeatures = Vectorizer::BuildSpeedFeatures(events);
    progress.marker = 40;
    progress.intermediate.Set("features_speed", speedFeatures);
    progress.marker = 50;
    const std::vector<float> speedInput = SelectInput(speedFeatures, _featuresSpeed);

    progress.marker = 60;
    progress.times.Set("features", progress.stopwatch.Lap());
    const int64_t car = PredictCluster(_modelCarBytes, carInput);
    progress.marker = 70;
    progress.intermediate.Set("cluster_car", car);
    progress.marker = 80;
    const int64_t speed = PredictCluster(_modelSpeedBytes, speedInput);
    progress.marker = 90;
    progress.intermediate.Set("cluster_speed", speed);
    progress.marker = 100;
    progress.times.Set("clusters", progress.stopwatch.Lap());

    LookUp(GetClusterKey(car, speed), progress);
}

void Predictor::LookUp(int64_t key, Progress& progress) const {
    progress.marker = 110;
    // A pair without a row is no failure: both values stay -1 and the status still reports
    // success. The level is a float even then, because the recording that receives the result
    // reads it as one.
    float level = kUnknown;
    int isNonsmart = kUnknown;
    if (const auto row = _clusterLevels.find(key); row != _clusterLevels.end()) {
        progress.marker = 130;
        level = row->second;
        // A level equal to the threshold counts as nonsmart: with a threshold of 0.5, 0.5 gives 1
        // and 0.49 gives 0.
        isNonsmart = level >= _nonsmartLevelThreshold ? 1 : 0;
    }
    progress.marker = 140;
    progress.predict.Set("is_nonsmart", isNonsmart);
    progress.marker = 150;
    progress.predict.Set("cluster_nonsmart_level", level);
    progress.marker = 160;
    progress.times.Set("complete", progress.stopwatch.Lap());
}

} // namespace KestrunML
