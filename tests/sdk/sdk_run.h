#pragma once

#include <gmock/gmock.h>

#include "engine/assets/content_files.h"
#include "engine/core/log.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/settings/settings.h"
#include "support/driver.h"
#include "support/journal.h"

namespace Testing {

using Lines = std::vector<std::string>;

/// The SDK alone in a scene, with the shipped settings and the local services, but with none of the modules that need
/// the player. Until the first frame a test can change the settings and call `SetServices`.
class SdkRun : public Driver, public Engine::Object {
public:
    explicit SdkRun(std::filesystem::path dataFolder = {})
        : Driver({.dataFolder = std::move(dataFolder), .scene = "sdk"}) {
        Engine::ContentFiles::Override("scenes/sdk.json", R"({"children": {"Corvuna": {"base": "sdk/corvuna"}}})");
        Engine::Log::Written().Subscribe(this, [this](Engine::Log::Severity severity, std::string_view line) {
            Log.emplace_back(line);
            if (severity >= Engine::Log::Severity::Warning) Complaints.emplace_back(line);
        });
        if (!CorvunaSDK::Settings::Instance()) return;
        Settings().CoreSettings().SetPrivacyPolicyEnabled(false);
        Settings().CoreSettings().SetAdvertisingEnabled(false);
        Settings().CoreSettings().SetUseInAppWebPresenter(false);
    }

    static CorvunaSDK::Settings& Settings() { return *CorvunaSDK::Settings::Instance(); }
    template <class T>
    static std::shared_ptr<T> Resolve() {
        return CorvunaSDK::Corvuna::ServiceLocator().Resolve<T>();
    }

    void UntilInitialized() { Until(CorvunaSDK::Corvuna::IsInitialized); }

    /// The events that `provider` has journalled since the last call, each as `name {properties}`.
    Lines NewEvents(const std::string& provider) {
        Lines events;
        const auto calls = ReadJournal(provider);
        for (size_t& next = _callsSeen[provider]; next < calls.size(); ++next) {
            if (calls[next]["call"] != "logEvent") continue;
            events.push_back(calls[next]["event"].get<std::string>() + " " + calls[next]["properties"].dump());
        }
        return events;
    }

    /// Starts the SDK, and leaves behind what the start itself has sent.
    void StartQuietly() {
        UntilInitialized();
        Wait(0.5f);
        for (const char* provider : {"nimbo", "appmetrica", "firebase", "appsflyer"}) NewEvents(provider);
    }

    /// One field of every line in a journal.
    static Lines Column(const std::string& provider, const std::string& field) {
        Lines column;
        for (const auto& call : ReadJournal(provider)) {
            if (call[field] != "") column.push_back(call[field]);
        }
        return column;
    }

    /// Every line of the engine's log, and the warnings and errors among them.
    Lines Log, Complaints;

private:
    std::map<std::string, size_t> _callsSeen;
};

} // namespace Testing
