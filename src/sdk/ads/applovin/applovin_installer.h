#pragma once

namespace CorvunaSDK {

/// Start-up hook: adds the installers of the AppLovin mediation and of the Audience Network adapter.
void ConfigureAppLovinAdvertising();

} // namespace CorvunaSDK
