#pragma once

namespace CorvunaSDK {

/// The start-up hook that adds the installer of each analytics provider.
void ConfigureAnalyticsProviders();

} // namespace CorvunaSDK
