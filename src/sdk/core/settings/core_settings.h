/*
 * Holds the switches for the SDK's modules and the log levels for each kind of build.
 * `CoreSettings` reports changes to its switches through static events, while `LoggingSettings`
 * puts a level stored in the preferences ahead of the one set for the build.
 */
#pragma once

#include <optional>

#include "sdk/core/logging/log_level.h"
#include "sdk/core/settings/settings_block.h"

namespace CorvunaSDK {

/// Which modules of the SDK are installed.
class CoreSettings {
public:
    static void Describe(Engine::Table<CoreSettings> table);

    bool IsPrivacyPolicyEnabled() const { return _isPrivacyPolicyEnabled; }
    bool IsAttEnabled() const { return _isAttEnabled; }
    bool IsAnalyticsEnabled() const { return _isAnalyticsEnabled; }
    bool IsAdvertisingEnabled() const { return _isAdvertisingEnabled; }
    bool UseInAppWebPresenter() const { return _useInAppWebPresenter; }

    // The setters hand over the field with its matching event. The events share one type, so the
    // compiler does not notice a wrong pair.
    void SetPrivacyPolicyEnabled(bool value) {
        SetAndAnnounce(_isPrivacyPolicyEnabled, value, OnPrivacyPolicyAvailabilityStatusChanged);
    }
    void SetAttEnabled(bool value) { SetAndAnnounce(_isAttEnabled, value, OnAttAvailabilityStatusChanged); }
    void SetAnalyticsEnabled(bool value) {
        SetAndAnnounce(_isAnalyticsEnabled, value, OnAnalyticsModuleAvailabilityStatusChanged);
    }
    void SetAdvertisingEnabled(bool value) {
        SetAndAnnounce(_isAdvertisingEnabled, value, OnAdvertisingModuleAvailabilityStatusChanged);
    }
    void SetUseInAppWebPresenter(bool value) {
        SetAndAnnounce(_useInAppWebPresenter, value, OnUseInAppWebPresenterStatusChanged);
    }

    // Static, so subscribers need no instance and stay subscribed when a settings object goes
    // away.
    static inline Engine::Event<bool> OnPrivacyPolicyAvailabilityStatusChanged;
    static inline Engine::Event<bool> OnAttAvailabilityStatusChanged;
    static inline Engine::Event<bool> OnAnalyticsModuleAvailabilityStatusChanged;
    static inline Engine::Event<bool> OnAdvertisingModuleAvailabilityStatusChanged;
    static inline Engine::Event<bool> OnUseInAppWebPresenterStatusChanged;

private:
    // Every module starts switched on, unlike the providers and mediations, which start off in
    // their own blocks.
    bool _isPrivacyPolicyEnabled = true;
    bool _isAttEnabled = true;
    bool _isAnalyticsEnabled = true;
    bool _isAdvertisingEnabled = true;
    bool _useInAppWebPresenter = true;
};

// Keeps a level per kind of build. The override lives in the preferences, not in this object, so
// its accessors are static.
class LoggingSettings {
public:
    static void Describe(Engine::Table<LoggingSettings> table);

    /// The level of this kind of build.
    LogLevel EnvironmentLogLevel() const;
    /// A tester's choice, kept in the preferences. The logger reads it when it is created.
    static std::optional<LogLevel> OverridenLogLevel();
    static void SetOverridenLogLevel(std::optional<LogLevel> level);

    // The preferences are read again on each call. With the default levels, a release build gives
    // `Warning`, and a stored `Error` would replace it.
    LogLevel CurrentLogLevel() const { return OverridenLogLevel().value_or(EnvironmentLogLevel()); }
    /// Outside services switch their own verbose logs by this.
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() < LogLevel::Warning; }

private:
    // Levels are thresholds: `Info` lets every line through, and `Warning` drops only the `Info`
    // lines.
    LogLevel _editorLogLevel = LogLevel::Info;
    LogLevel _debugBuildLogLevel = LogLevel::Info;
    LogLevel _releaseBuildLogLevel = LogLevel::Warning;
    bool _isIosDebugBuildLogsInConsoleEnabled = true;
};

} // namespace CorvunaSDK
