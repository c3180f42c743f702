/*
 * Reports the number of completed levels after a win, if it exceeds the highest one reported so
 * far. That number is kept in the preferences, so it outlasts a restart. Some counts also send a
 * milestone event to two services.
 */
#include "telemetry/custom_af_level_achived.h"

#include "game/flow/game_manager.h"
#include "game/flow/level_prefs.h"
#include "platform/prefs.h"
#include "sdk/analytics/providers/appsflyer_analytics_service.h"
#include "sdk/analytics/providers/firebase_analytics_service.h"
#include "sdk/core/corvuna.h"

namespace Game {
namespace {

using CorvunaSDK::AppsFlyerAnalyticsService;
using CorvunaSDK::FirebaseAnalyticsService;
using Platform::Prefs;

constexpr std::array kMilestones{5, 10, 15};

template <class Service>
void SendTo(std::string_view evt, const CorvunaSDK::Properties& properties = {}) {
    // A service that is not registered is skipped, so either one can be absent.
    if (const auto service = CorvunaSDK::Corvuna::ServiceLocator().Resolve<Service>())
        service->SendEvent(evt, properties);
}

} // namespace

void CustomAFLevelAchived::OnCreate() {
    GameManager::OnLevelWinNotClear.Subscribe(this, ReportProgress);
}

void CustomAFLevelAchived::ReportProgress() {
    const int completed = Managers::LevelPrefs::GetLevelCompletedCount();
    // Winning an old level again does not raise the count and ends here.
    if (Prefs::GetInt(SaveKey) >= completed) return;
    Prefs::SetInt(SaveKey, completed);

    SendTo<AppsFlyerAnalyticsService>("af_level_achieved", {{"af_level", completed}});
    if (std::ranges::count(kMilestones, completed) == 0) return;
    // The count is part of the name: 10 gives "af_clear_level_achieved10", while 11 has no such
    // event.
    const std::string milestone = fmt::format("af_clear_level_achieved{0}", completed);
    SendTo<AppsFlyerAnalyticsService>(milestone);
    SendTo<FirebaseAnalyticsService>(milestone);
}

} // namespace Game
