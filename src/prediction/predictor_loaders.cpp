/*
 * Loads the model bundle on a later frame and answers prediction requests whether or not that has
 * worked. Load fills PredictorInstance, and DoPredict passes events on to it or gives a failed
 * status with marker 0.
 */
#include "prediction/predictor_loaders.h"

#include "engine/assets/content_error.h"
#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "prediction/error.h"

namespace Analytics::Prediction {

using namespace Engine;

CorvunaSDK::Properties Predictor::DoPredict(std::span<const KestrunML::RecordedEvent> events) const {
    if (PredictorInstance) return PredictorInstance->PredictSafe(events);
    return {{"status",
             KestrunML::Predictor::FailedStatus(0, KestrunML::Error("The model bundle is not loaded",
                                                                    "Analytics::Prediction::Predictor::DoPredict"))}};
}

PredictorAndroid::PredictorAndroid(std::string path) : Predictor(std::move(path)) {
    Routines::Start(this, Load());
}

Routine PredictorAndroid::Load() {
    co_await WaitFrames(1);
    try {
        _mlModel.str(ContentFiles::Read(BundlePath, KestrunML::ZipHelper::kMaxBytes));
        // The constructor reads all it needs from the stream. If it throws, the optional stays
        // empty and DoPredict goes on giving the error status.
        PredictorInstance.emplace(&_mlModel);
    } catch (const ContentError& error) {
        Log::Error("Failed to load bundle: {}", error.what());
    } catch (const KestrunML::Error& error) {
        Log::Error("{}: {}", BundlePath, error.what());
    }
}

} // namespace Analytics::Prediction
