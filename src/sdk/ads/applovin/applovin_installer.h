#pragma once

namespace CorvunaSDK {

/// A start-up hook for after the first scene: adds the installers of the mediation and of the Audience Network adapter.
struct AppLovinAdvertisingConfiguration {
    static void Configure();
};

} // namespace CorvunaSDK
