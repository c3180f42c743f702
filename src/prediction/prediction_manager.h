#pragma once

#include "foundation/prelude.h"

namespace Analytics::Prediction {
class Predictor;
}

namespace Game {

/// Classifies the player, once per installation, by the telemetry from the load of the third level to the end of the
/// next ride, and reports that as "ml_predict". A level that starts with its scene (a restart) begins no recording.
class PredictionManager : public Component {
public:
    static constexpr const char* kBundleName = "ml_bundle.zip";
    /// 1 once a result has been sent.
    static constexpr const char* SaveKey = "CheckStupid";

    static inline Ref<PredictionManager> Instance;

    /// With the player's level: the higher, the more such players struggle; -1 for an unknown kind of player.
    Event<float> Predicted;

private:
    void OnCreate() override;
    void OnBeforeLevelLoad();

    Shared<Analytics::Prediction::Predictor> predictor;
};

} // namespace Game
