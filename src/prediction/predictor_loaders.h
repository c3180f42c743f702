#pragma once

#include <sstream>

#include "engine/core/routine.h"
#include "prediction/model/predictor.h"

namespace Analytics::Prediction {

/// Fetches the model bundle in the way that a platform's package allows.
class Predictor : public Engine::Object {
public:
    const std::string BundlePath;
    /// Absent until the bundle is loaded, and for ever when it is faulty.
    std::optional<KestrunML::Predictor> PredictorInstance;

    /// Gives an error result while there is no `PredictorInstance`.
    CorvunaSDK::Properties DoPredict(std::span<const KestrunML::RecordedEvent> events) const;

protected:
    explicit Predictor(std::string path) : BundlePath(std::move(path)) {}
};

/// For a bundle inside the package: `path` is its name in the content, and it arrives on a later frame. A failure is
/// logged.
class PredictorAndroid : public Predictor {
public:
    explicit PredictorAndroid(std::string path);

private:
    Engine::Routine Load();

    std::istringstream _mlModel;
};

/// For a bundle that is a plain file, which is read at once. A failure is thrown.
class PredictorIOS : public Predictor {
public:
    explicit PredictorIOS(std::string path) : Predictor(std::move(path)) {
        PredictorInstance.emplace(std::filesystem::path(BundlePath));
    }
};

} // namespace Analytics::Prediction
