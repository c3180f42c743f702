/*
 * Gives the desktop build its versions of three native helpers: stored preferences, window insets
 * and foreground or background callbacks. Each accessor at the end owns one static object, built
 * on its first call. For the app state that first call matters, as the constructor is what
 * subscribes to the device's pause event.
 */
#include <cstdlib>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/services/local/system_preferences.h"
#include "platform/services/native_device.h"

namespace Platform::Services {
namespace {

class LocalAppUtility final : public INativeAppUtility {
public:
    std::string GetPreferenceString(std::string_view key) override {
        return SystemPreferences::GetString(std::string(key));
    }

    int GetPreferenceInt(std::string_view key) override { return SystemPreferences::GetInt(std::string(key)); }

    void ThrowUncaught(std::string_view message) override {
        // The message is logged first because abort ends the process without running destructors
        // or exit handlers.
        Engine::Log::Error("Uncaught exception: {}", message);
        std::abort();
    }
};

/// Nothing covers a desktop window.
class LocalScreenUtility final : public INativeScreenUtility {
public:
    void UpdateWindowInsets() override {}
    int GetWindowInsetTop() override { return 0; }
    int GetWindowInsetRight() override { return 0; }
    int GetWindowInsetBottom() override { return 0; }
    int GetWindowInsetLeft() override { return 0; }
};

/// A minimised window is the desktop's background.
class LocalAppState final : public INativeAppState {
public:
    LocalAppState() {
        Device::PauseChanged.SubscribeUnowned([this](bool isPaused) {
            // The callback is looked up when the event fires, so one set after the subscription is
            // still found. A change that arrives while the chosen function is empty is dropped and
            // not replayed.
            if (const auto& callback = isPaused ? _onBackground : _onForeground) callback();
        });
    }

    void SetCallback(std::function<void()> onForeground, std::function<void()> onBackground) override {
        _onForeground = std::move(onForeground);
        _onBackground = std::move(onBackground);
    }

private:
    std::function<void()> _onForeground;
    std::function<void()> _onBackground;
};

} // namespace

INativeAppUtility& NativeAppUtility() {
    static LocalAppUtility utility;
    return utility;
}

INativeScreenUtility& NativeScreenUtility() {
    static LocalScreenUtility utility;
    return utility;
}

INativeAppState* NativeAppState() {
    static LocalAppState state;
    return &state;
}

} // namespace Platform::Services
