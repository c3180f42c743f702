#pragma once

#include "prediction/features/vectorizer.h"
#include "prediction/model/zip_helper.h"

namespace KestrunML {

/// Places a player in one cluster by how they built and in another by how they drove, and looks up the *level* of that
/// pair: how badly such players fare.
class Predictor {
public:
    /// The level, and "is_nonsmart", of a pair that the table lacks.
    static constexpr int kUnknown = -1;

    /// Reads the model bundle; throws `Error` for a faulty one.
    explicit Predictor(const ZipSource& bundle, bool debugMode = false);

    static int64_t GetClusterKey(int64_t car, int64_t speed);
    static int64_t PredictCluster(std::string_view model, std::span<const float> input);

    /// The sections "status", "info", "ts" (milliseconds), "intermediate" and "predict". A failure leaves out what it
    /// prevented, and is thrown only in debug mode.
    CorvunaSDK::Properties PredictSafe(std::span<const RecordedEvent> events) const;

    /// The "status" section for a failure in the step `marker`.
    static CorvunaSDK::Properties FailedStatus(int marker, const std::exception& failure);

private:
    struct Progress;

    void Classify(std::span<const RecordedEvent> events, Progress& progress) const;
    void LookUp(int64_t key, Progress& progress) const;

    std::string _modelCarBytes, _modelSpeedBytes;
    std::vector<std::string> _featuresCar, _featuresSpeed; ///< In input order.
    std::map<int64_t, float> _clusterLevels;
    CorvunaSDK::Properties _info;
    float _nonsmartLevelThreshold = 0;
    double _ctorTimeSpan = 0; ///< Milliseconds.
    bool _debugMode;
};

} // namespace KestrunML
