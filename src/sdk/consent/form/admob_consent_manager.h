#pragma once

#include "platform/services/user_messaging.h"
#include "sdk/analytics/user/analytics_user.h"
#include "sdk/consent/form/consent_manager.h"
#include "sdk/core/startup/modules_initializer.h"

namespace CorvunaSDK {

/// The outcome of one form, timed from its own creation.
class CmpInfo : public ICmpInfo {
public:
    explicit CmpInfo(int formNumber);

    /// Reads the strings that the form has stored, and stops the clock.
    void Update();

private:
    double _realtimeSinceStartup;
};

/// Consent through the User Messaging Platform. Every form is numbered, and its outcome is reported to analytics.
class AdMobConsentManager final : public IConsentManager, public Engine::Object {
public:
    /// The preference that holds the number of the next form.
    static constexpr std::string_view FormNumberKey = "Corvuna.Cmp.FormNum";

    std::string PluginVersion() const override { return _messaging.PluginVersion(); }
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override { return _consentForm && _messaging.IsConsentFormAvailable(); }

    Engine::Routine Initialize() override;
    Engine::Routine LoadConsentForm() override;
    Engine::Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    void ResetConsentStatus() override { _messaging.Reset(); }

private:
    using Error = std::optional<Platform::Services::FormError>;

    Engine::Routine UpdateConsentStatus();
    Engine::Routine ShowUpdateConsentFormEnumerator();

    void OnInitializeConsentInfo(const Error& error);
    void OnConsentFormLoaded(std::shared_ptr<Platform::Services::IConsentForm> form, const Error& error);
    void OnCloseInitialConsentForm(const Error& error);
    void OnCloseUpdateConsentForm(const Error& error);
    void FinishForm(std::string_view logPrefix, const Error& error);

    void TrySendCurrentCmpInfo();
    void OnModuleInitialized(ModuleType type);

    std::string StatusName() const;
    /// The status for a log line, after the error if there is one.
    std::string Outcome(const Error& error) const;

    Platform::Services::IUserMessaging& _messaging = Platform::Services::UserMessaging();
    std::shared_ptr<Platform::Services::IConsentForm> _consentForm;
    std::optional<CmpInfo> _currentCmpFormInfo;
    /// Waits for the analytics module, which starts after the first form.
    std::optional<CmpInfo> _cachedCmpFormInfo;
    bool _isInitialized = false;
    bool _isConsentInfoLoading = false;
    bool _isConsentFormLoading = false;
    bool _isFirstFormLoading = true;
    bool _isInitialConsentFormPassed = false;
    bool _isUpdateConsentFormShowing = false;
};

/// A start-up hook for before the first scene: binds the manager when the privacy settings ask for the form.
struct AdMobConfiguration {
    static void Configure();
};

} // namespace CorvunaSDK
