/*
 * Waits for the observed level, records telemetry events from there to the end of a ride, and has
 * them classified. The manager only decides when to start; a Recording then collects the events,
 * sends the result and tells the manager if it still exists. A saved flag keeps later sessions
 * from starting again.
 */
#include "prediction/prediction_manager.h"

#include "game/flow/game_manager.h"
#include "platform/prefs.h"
#include "prediction/predictor_loaders.h"
#include "sdk/analytics/nimbo/nimbo_analytics.h"
#include "telemetry/anal_events_manager.h"

namespace Game {
namespace {

using Analytics::Prediction::Predictor;
using CorvunaSDK::Properties;
using CorvunaSDK::Value;
using NimboAnalyticsSDK::NimboAnalytics;
using Platform::Prefs;

// Both count from zero, so level 2 is the third.
constexpr int kObservedMap = 0, kObservedLevel = 2;
constexpr std::string_view StopEvent = KestrunML::ET_RIDE_END;
constexpr size_t kUsualEventCount = 128;

/// Its subscription keeps it alive, so that it goes on when the scene and its manager are reloaded.
class Recording {
public:
    static void Start(Ref<PredictionManager> manager, Shared<Predictor> predictor) {
        const auto recording = std::make_shared<Recording>();
        recording->_manager = manager;
        recording->_predictor = std::move(predictor);
        recording->_events.reserve(kUsualEventCount);
        recording->_subscription = AnalEventsManager::RisedEvent.SubscribeUnowned(
            [recording](const std::string& name, const Properties& properties) { recording->Add(name, properties); });
    }

private:
    void Add(std::string_view name, const Properties& properties) {
        // The stop event is recorded before the check, so the prediction sees it as the last
        // event.
        _events.push_back(KestrunML::RecordEvent(name, properties));
        if (name != StopEvent) return;

        const Properties result = _predictor->DoPredict(_events);
        NimboAnalytics::Instance().SendEvent("ml_predict", {{"output", result}});
        NimboAnalytics::Instance().ForceSendEvents();
        // A failed prediction may lack this section. It is still sent, but listeners hear nothing.
        if (const Value* predict = result.Find("predict")) Announce(predict->Get<Properties>());
        AnalEventsManager::RisedEvent.Unsubscribe(_subscription);
        // Set only now, so a session that ends before the ride does leaves the flag at 0 and the
        // next one can record. An error result sets it too. The key is static, so no member is
        // needed once the subscription that owned the recording is gone.
        Prefs::SetInt(PredictionManager::SaveKey, 1);
    }

    void Announce(const Properties& predict) const {
        const float level = predict.At("cluster_nonsmart_level").Get<float>();
        // The manager may have gone with its scene since the recording began.
        if (_manager) _manager->Predicted(level);
        Log::Debug("Stupid: {0}. Stupid factor: {1}", predict.At("is_nonsmart").ToString(), level);
    }

    Ref<PredictionManager> _manager;
    Shared<Predictor> _predictor;
    std::vector<KestrunML::RecordedEvent> _events;
    Subscription _subscription = Subscription::None;
};

} // namespace

void PredictionManager::OnCreate() {
    Instance = this;
    predictor = std::make_shared<Analytics::Prediction::PredictorAndroid>(kBundleName);
    if (Prefs::GetInt(SaveKey) != 0) return;
    GameManager::BeforeLevelLoadEvent.Subscribe(this, &PredictionManager::OnBeforeLevelLoad);
}

void PredictionManager::OnBeforeLevelLoad() {
    if (GameManager::CurrentMap != kObservedMap || GameManager::CurrentLevelID != kObservedLevel) return;
    Recording::Start(this, predictor);
    // One manager starts at most one recording.
    GameManager::BeforeLevelLoadEvent.Unsubscribe(this);
}

} // namespace Game
