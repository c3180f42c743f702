/*
 * Holds the start until the stored preferences say that the player has accepted. The consent
 * status is found out first, then the privacy window is shown if needed, and the consent form
 * comes last. Window and service meet only in the preferences: the window's button stores the
 * answer, and the waiting routine reads it on a later frame and removes the window. The installer
 * binds the service, supplies the wording and starts this sequence as the module's initialization.
 */
#include "sdk/consent/privacy/privacy_policy_service.h"

#include "engine/scene/templates.h"
#include "platform/prefs.h"
#include "sdk/consent/form/consent_manager.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/web_presenter.h"
#include "sdk/core/locator/installers.h"
#include "sdk/core/settings/core_settings.h"
#include "sdk/core/settings/privacy_settings.h"
#include "sdk/core/startup/init_observer.h"
#include "sdk/core/startup/routine_runner.h"

namespace CorvunaSDK {
namespace {

using Engine::Routine;
using Platform::Prefs;
using namespace PrivacyPolicyConstants;

class PrivacyPolicyService final : public IPrivacyPolicyService, public IResolvable {
public:
    // The link getters and CreateWindow use these settings, so this has to run before them.
    void ResolveDependencies(IServiceLocator& locator) override {
        _privacyPolicySettings = locator.Resolve<PrivacyPolicySettings>();
    }

    const std::string& PrivacyPolicyLink() const override { return _privacyPolicySettings->PrivacyPolicyLink(); }
    const std::string& TermsOfUseLink() const override { return _privacyPolicySettings->TermsLink(); }
    bool IsGdprAccepted() const override { return Prefs::GetInt(GdprKey) != 0; }
    bool IsTcfGdprAccepted() const override { return Prefs::GetInt(TcfGdprKey) != 0; }

    // False until InitializeGDPR has found the manager and its status is known, so an earlier call
    // cannot tell whether the consent form applies.
    bool IsTcfGdprNeeded() const override {
        return !IsTcfGdprAccepted() && _consentManager && _consentManager->IsUserConsentMutable();
    }

    Routine InitializeGDPR() override {
        const IServiceLocator& locator = Corvuna::ServiceLocator();
        // Null when the settings switch the form off; the privacy window is then the whole
        // sequence.
        _consentManager = locator.Resolve<IConsentManager>();
        _initObserver = locator.Resolve<IInitObserver>();
        if (!_consentManager) co_return co_await ShowGdpr();

        // Has to finish before ShowGdpr, because the status decides both whether the window is
        // needed and which description it shows.
        co_await _consentManager->Initialize();
        if (_consentManager->IsUserConsentMutable()) {
            // Started without waiting, so the form loads while the player reads the window.
            // ShowInitialConsentForm picks up a load that is still running.
            locator.Resolve<IRoutineRunner>()->Run(_consentManager->LoadConsentForm());
        }
        co_await ShowGdpr();
        co_await _consentManager->ShowInitialConsentForm();
    }

    void AcceptPrivacyPolicy() override { Prefs::SetInt(GdprKey, 1); }
    void AcceptTcfPrivacyPolicy() override { Prefs::SetInt(TcfGdprKey, 1); }
    void OpenPrivacyPolicyLink() override { Open(PrivacyPolicyLink()); }
    void OpenTermsOfUseLink() override { Open(TermsOfUseLink()); }

private:
    static void Open(const std::string& link) {
        if (const auto presenter = Corvuna::WebPresenter()) presenter->Show(link);
    }

    // Acceptance from an earlier run may not be enough: with GdprKey at 1, TcfGdprKey at 0 and a
    // form that applies, the window is shown again.
    bool IsSettled() const { return IsGdprAccepted() && !IsTcfGdprNeeded(); }

    // Polls the preferences each frame, so it makes no difference who stores the acceptance. The
    // time is recorded only when the player had to be asked.
    Routine ShowGdpr() const {
        if (IsSettled()) co_return;

        Corvuna::Logger().LogInfo("Request GDPR");
        const float startTime = _initObserver ? _initObserver->CurrentTime() : 0;
        const Engine::Ref<Engine::SceneObject> window = CreateWindow();
        while (!IsSettled()) co_await Engine::WaitFrames(1);

        // Empty when the settings name no window and the acceptance was stored by other means.
        if (window) window->Destroy();
        if (_initObserver) {
            _initObserver->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", startTime, true);
        }
    }

    /// Without a window the wait goes on all the same: nothing may start that the player has not accepted.
    Engine::Ref<Engine::SceneObject> CreateWindow() const {
        if (const auto window = _privacyPolicySettings->Window()) {
            return Engine::Instantiate(window, {.parent = &Corvuna::Instance()->Owner()});
        }
        Corvuna::Logger().LogError("The privacy settings name no window.");
        return {};
    }

    std::shared_ptr<PrivacyPolicySettings> _privacyPolicySettings;
    std::shared_ptr<IConsentManager> _consentManager;
    std::shared_ptr<IInitObserver> _initObserver;
};

class PrivacyPolicyModuleInstaller final : public AbstractModuleInstaller {
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }

    bool IsModuleNeedToBeInstalled(const CoreSettings& coreSettings) const override {
        return coreSettings.IsPrivacyPolicyEnabled();
    }

    void InstallModule() override {
        IServiceLocator& locator = ServiceLocator();
        locator.Bind<IPrivacyPolicyService>().AsSingleton<PrivacyPolicyService>();

        const auto& overrides = locator.Resolve<PrivacyPolicySettings>()->Texts();
        // Texts that are already bound came from the game and take precedence; without this check
        // the ones from the settings would overwrite them.
        if (overrides && !locator.Resolve<PrivacyPolicyTexts>()) {
            PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Corvuna::Configuration(), *overrides);
        }
    }

    Routine InitializeModule() override { return ServiceLocator().Resolve<IPrivacyPolicyService>()->InitializeGDPR(); }
};

} // namespace

// Texts that are already bound are updated in place, so there is one shared instance. Otherwise a
// copy is bound, and the caller's object need not outlive the call.
void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(Configuration& /*configuration*/, const PrivacyPolicyTexts& texts) {
    IServiceLocator& locator = Corvuna::ServiceLocator();
    if (const auto bound = locator.Resolve<PrivacyPolicyTexts>()) return bound->FillTexts(texts);
    locator.Bind<PrivacyPolicyTexts>().FromInstance(std::make_shared<PrivacyPolicyTexts>(texts));
}

void PrivacyPolicyModuleConfiguration::Configure() {
    Corvuna::ServiceLocator().AddInstaller(std::make_shared<PrivacyPolicyModuleInstaller>());
}

} // namespace CorvunaSDK
