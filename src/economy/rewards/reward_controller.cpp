/*
 * Settles a reward request with a ticket on the spot, or parks its callbacks in static slots until
 * the ad helper reports the end of a video.
 */
#include "economy/rewards/reward_controller.h"

#include "economy/rewards/app_metrica_provider.h"
#include "economy/rewards/ticket_in_app.h"
#include "economy/rewards/vorn_cvuna_helper.h"
#include "sdk/analytics/nimbo/nimbo_analytics.h"

namespace Util {

void RewardController::OnCreate() {
    // Results reach the parked callbacks only through this subscription, so a controller must be
    // alive when a video ends.
    SDK::VornCvunaHelper::RewardEnded.Subscribe(Completed);
}

void RewardController::OnDestroy() {
    SDK::VornCvunaHelper::RewardEnded.Unsubscribe(Completed);
}

void RewardController::ShowReward(const std::string& placement, std::function<void(bool)> completed,
                                  std::function<void()> error) {
    if (Game::TicketInApp::TicketsCount() > 0) {
        const CorvunaSDK::Properties properties{{"placement", placement}};
        if (const auto appMetrica = SDK::AppMetricaProvider::Instance()) {
            appMetrica->SendEvent("use_ticket", properties);
        }
        NimboAnalyticsSDK::NimboAnalytics::Instance().SendEvent("use_ticket", properties);
        Game::TicketInApp::ConsumeTicket();
        // Runs before ShowReward returns, and after the ticket is gone, so the callback already
        // sees the lower count.
        if (completed) completed(true);
        return;
    }
    OnSuccses = [completed] {
        if (completed) completed(false);
    };
    Errored = std::move(error);
    SDK::VornCvunaHelper::ShowReward(placement);
}

void RewardController::Completed(CorvunaSDK::AdActionResultType result) {
    // Empties the slot before the call, so a callback may request another video without its new
    // callbacks being wiped. Every result except Success counts as an error.
    const auto action = std::exchange(result == CorvunaSDK::AdActionResultType::Success ? OnSuccses : Errored, {});
    if (action) action();
}

} // namespace Util
