#pragma once

#include <string>
#include <string_view>

#include "platform/services/native_device.h"

namespace CorvunaSDK {

/// Reads the system's own preferences, where the consent service keeps its answers. They are not the game's save.
class AppUtility {
public:
    std::string GetCachedStringValue(std::string_view key) const { return _native.GetPreferenceString(key); }
    int GetCachedIntValue(std::string_view key) const { return _native.GetPreferenceInt(key); }
    /// For testers of the crash reports.
    void ForceCrash(std::string_view message) const { _native.ThrowUncaught(message); }

private:
    Platform::Services::INativeAppUtility& _native = Platform::Services::NativeAppUtility();
};

} // namespace CorvunaSDK
