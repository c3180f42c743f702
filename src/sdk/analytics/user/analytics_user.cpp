/*
 * Turns user and attribution reports into named events with their properties, and sends them
 * through the provider given at construction.
 */
#include "sdk/analytics/user/analytics_user.h"

#include <utility>

#include "sdk/core/values/common_utility.h"

namespace CorvunaSDK {

void AbstractUserAnalytics::SendUserInfo(const IUserAnalyticsInfo&, const Properties& data) {
    _analytics.SendEvent("application_start", data);
}

void AbstractUserAnalytics::SendAppForeground() {
    // Taking the timestamp also clears it, so a foreground without a background before it sends
    // nothing. An absence of 12.346 seconds is sent as 12.35.
    const std::optional<Engine::UtcTime> since = std::exchange(_backgroundTimestamp, std::nullopt);
    if (!since) return;
    const std::chrono::duration<float> away = Engine::Clock::UtcNow() - *since;
    _analytics.SendEvent("app_fg", {{"time_in_bg", CommonUtility::RoundToDecimal(away.count(), 2)}});
}

void AbstractAnalyticsConversion::SendConversion(const std::string& serviceName, const Properties& data) {
    // The service name goes in first and is not overwritten, so a "_service" key in the data
    // cannot replace it.
    Properties properties{{"_service", serviceName}};
    _analytics.SendEvent("conversion_info", CommonUtility::Add(properties, data, /*overwrite=*/false));
}

} // namespace CorvunaSDK
