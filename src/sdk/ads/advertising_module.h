#pragma once

namespace CorvunaSDK {

/// A start-up hook for after the first scene: adds the installer of the advertising module.
struct AdvertisingModuleConfiguration {
    static void Configure();
};

} // namespace CorvunaSDK
