/*
 * Runs the consent form by turning the platform's callbacks into routines that wait, frame by
 * frame, for a flag the callback changes. The status has to be updated first, since it decides
 * whether a form is loaded and shown at all. The start-up form and the later update form share the
 * loaded form and both end in FinishForm, which raises the events and passes a numbered result to
 * analytics. A result that comes before analytics is ready is kept until that module reports in.
 */
#include "sdk/consent/form/admob_consent_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "platform/prefs.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/user/analytics_user_service.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/app_utility.h"
#include "sdk/core/settings/privacy_settings.h"
#include "sdk/core/startup/init_observer.h"
#include "sdk/core/startup/routine_runner.h"

namespace CorvunaSDK {
namespace {

using Engine::Routine;
using Engine::WaitFrames;
using Platform::Services::ConsentStatus;

void Log(std::string_view line) {
    Corvuna::Logger().LogInfo(fmt::format("AdMobConsentManager: {}", line));
}

// Falls back to 0 without an observer; RecordTime then records nothing, so the 0 is never used.
float StartupTime() {
    const auto observer = Corvuna::ServiceLocator().Resolve<IInitObserver>();
    return observer ? observer->CurrentTime() : 0;
}

// Take startTime from StartupTime before the step begins. The last argument marks time spent
// waiting for the player and not for the SDK.
void RecordTime(const std::string& name, float startTime, bool isUserDependent = false) {
    if (const auto observer = Corvuna::ServiceLocator().Resolve<IInitObserver>()) {
        observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, name, startTime, isUserDependent);
    }
}

// With nothing stored the first form is number 1.
int FormNumber() {
    return Platform::Prefs::GetInt(AdMobConsentManager::FormNumberKey, 1);
}

/// Null when analytics are switched off.
IAnalyticsUserService* UserAnalytics() {
    const auto manager = Corvuna::ServiceLocator().Resolve<IAnalyticsManager>();
    return manager ? &manager->AnalyticsUserService() : nullptr;
}

} // namespace

// The clock starts here, so create the object just before its form is shown.
CmpInfo::CmpInfo(int formNumber) : _realtimeSinceStartup(Engine::Time::RealTime()) {
    Num = formNumber;
}

// Call it once the form has closed: the two keys are where a consent form stores its TCF strings,
// and an earlier read would give the previous answer.
void CmpInfo::Update() {
    const auto appUtility = Corvuna::ServiceLocator().Resolve<AppUtility>();
    TcfString = appUtility->GetCachedStringValue("IABTCF_TCString");
    AdditionalConsents = appUtility->GetCachedStringValue("IABTCF_AddtlConsent");
    Time = static_cast<float>(Engine::Time::RealTime() - _realtimeSinceStartup);
}

void AdMobConfiguration::Configure() {
    IServiceLocator& locator = Corvuna::ServiceLocator();
    const auto settings = locator.Resolve<PrivacyPolicySettings>();
    if (settings && settings->UseAdMobConsentForm()) locator.Bind<IConsentManager>().AsSingleton<AdMobConsentManager>();
}

// After an answer the status is Obtained: this turns false while IsUserConsentMutable stays true.
// With an Unknown status both are false.
bool AdMobConsentManager::IsUserConsentRequired() const {
    return _messaging.Status() == ConsentStatus::Required;
}

bool AdMobConsentManager::IsUserConsentMutable() const {
    return IsUserConsentRequired() || _messaging.Status() == ConsentStatus::Obtained;
}

Routine AdMobConsentManager::Initialize() {
    // The flag is set before the first wait, so a second call made while the first is still
    // running returns at once and does not wait for the result.
    if (std::exchange(_isInitialized, true)) co_return;

    const float startTime = StartupTime();
    Corvuna::Logger().LogInfo("Start initializing AdMobConsentManager");
    // Subscribed before anything is awaited, so that analytics cannot become ready unnoticed in
    // the meantime.
    Corvuna::ModulesInitializer()->OnModuleInitialized.Subscribe(this, &AdMobConsentManager::OnModuleInitialized);
    // The callbacks change flags that the routines poll, and they raise events, so they must
    // arrive on the main thread. This has to be set before the first request.
    _messaging.RaiseEventsOnMainThread();
    co_await UpdateConsentStatus();
    RecordTime("admob_consent_init_time", startTime);
}

Routine AdMobConsentManager::UpdateConsentStatus() {
    // Overlapping callers share one request: only the first sends it, and all wait for the same
    // flag.
    if (!std::exchange(_isConsentInfoLoading, true)) {
        _messaging.UpdateConsentInfo(/*tagForUnderAgeOfConsent=*/false,
                                     std::bind_front(&AdMobConsentManager::OnInitializeConsentInfo, this));
    }
    while (_isConsentInfoLoading) co_await WaitFrames(1);
}

void AdMobConsentManager::OnInitializeConsentInfo(const Error& error) {
    // Cleared on failure as well, or the waiting routines would never end.
    _isConsentInfoLoading = false;
    Log(error ? fmt::format("OnInitializeConsentInfo: Failed withErrorCode: {} and Message: {}", error->ErrorCode,
                            error->Message)
              : fmt::format("OnInitializeConsentInfo: Success with Status: {}", StatusName()));
    // An answer from an earlier run counts as passed, so the start-up form is not shown again.
    _isInitialConsentFormPassed = _messaging.Status() == ConsentStatus::Obtained;
}

Routine AdMobConsentManager::LoadConsentForm() {
    // Only the first load is timed; the flag is claimed before waiting, so a caller that joins the
    // same load does not record it twice.
    const bool isFirstLoad = std::exchange(_isFirstFormLoading, false);
    const float startTime = StartupTime();
    if (!std::exchange(_isConsentFormLoading, true)) {
        Log("Start loading consent form");
        _messaging.LoadConsentForm(std::bind_front(&AdMobConsentManager::OnConsentFormLoaded, this));
    }
    while (_isConsentFormLoading) co_await WaitFrames(1);
    if (isFirstLoad) RecordTime("admob_consent_form_load_time", startTime);
}

void AdMobConsentManager::OnConsentFormLoaded(std::shared_ptr<Platform::Services::IConsentForm> form,
                                              const Error& error) {
    // The held form is replaced whether or not there was an error. If it is null,
    // IsConsentFormAvailable turns false and both show routines give up.
    _consentForm = std::move(form);
    _isConsentFormLoading = false;
    Log(fmt::format("OnConsentFormLoaded: {}{}", error ? "Form failed to load: " : "Success with ", Outcome(error)));
}

Routine AdMobConsentManager::ShowInitialConsentForm() {
    if (!IsUserConsentRequired() || _isInitialConsentFormPassed) co_return;
    // A load may already be under way from the privacy service, in which case LoadConsentForm
    // joins it. The second check catches a load that failed.
    if (!IsConsentFormAvailable()) co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) co_return;

    const float startTime = StartupTime();
    _currentCmpFormInfo.emplace(FormNumber());
    // The wait below ends on any closing, even one with an error, because the callback marks the
    // form as passed without looking at the error. A broken form therefore does not hold up the
    // start.
    _consentForm->ShowPrivacyOptionsForm(std::bind_front(&AdMobConsentManager::OnCloseInitialConsentForm, this));
    while (!_isInitialConsentFormPassed) co_await WaitFrames(1);
    RecordTime("user_consent_time", startTime, /*isUserDependent=*/true);
}

void AdMobConsentManager::OnCloseInitialConsentForm(const Error& error) {
    _isInitialConsentFormPassed = true;
    FinishForm("OnCloseInitialConsentForm", error);
}

void AdMobConsentManager::TryShowUpdateConsentForm() {
    if (const auto runner = Corvuna::ServiceLocator().Resolve<IRoutineRunner>()) {
        runner->Run(ShowUpdateConsentFormEnumerator());
    }
}

Routine AdMobConsentManager::ShowUpdateConsentFormEnumerator() {
    // Keeps a second tap from opening another form. The flag outlives this routine: it is cleared
    // on the early exit below or when the form closes.
    if (std::exchange(_isUpdateConsentFormShowing, true)) co_return;

    // The status can still be Unknown here, for example when the update at start-up failed, so it
    // is requested once more before deciding.
    if (_messaging.Status() == ConsentStatus::Unknown) co_await UpdateConsentStatus();
    // Loads anew even when a form is already held, unlike the start-up path.
    if (IsUserConsentMutable()) co_await LoadConsentForm();
    if (!IsUserConsentMutable() || !IsConsentFormAvailable()) {
        _isUpdateConsentFormShowing = false;
        co_return;
    }

    OnConsentFormShowed();
    // Reports the same number as the later result, because the counter moves on only after a form
    // has closed without an error.
    if (IAnalyticsUserService* analytics = UserAnalytics()) analytics->SendTryShowUpdateCmp(FormNumber());
    _currentCmpFormInfo.emplace(FormNumber());
    _consentForm->ShowPrivacyOptionsForm(std::bind_front(&AdMobConsentManager::OnCloseUpdateConsentForm, this));
}

void AdMobConsentManager::OnCloseUpdateConsentForm(const Error& error) {
    _isUpdateConsentFormShowing = false;
    FinishForm("OnCloseUpdateConsentForm", error);
}

void AdMobConsentManager::FinishForm(std::string_view logPrefix, const Error& error) {
    OnConsentFormClosed();
    OnConsentStatusUpdate();
    Log(fmt::format("{}: {}", logPrefix, Outcome(error)));
    if (!error) TrySendCurrentCmpInfo();
}

// Relies on both show routines having created the info before showing the form. If this form is
// number 3, the info keeps 3 and the preference becomes 4; a form that closes with an error never
// gets here, so its number is used again.
void AdMobConsentManager::TrySendCurrentCmpInfo() {
    _currentCmpFormInfo->Update();
    Platform::Prefs::SetInt(FormNumberKey, FormNumber() + 1);
    if (Corvuna::ModulesInitializer()->IsModuleInitialized(ModuleType::Analytics)) {
        UserAnalytics()->SendCmpClosed(*_currentCmpFormInfo);
    } else {
        _cachedCmpFormInfo = _currentCmpFormInfo;
    }
}

void AdMobConsentManager::OnModuleInitialized(ModuleType type) {
    if (type != ModuleType::Analytics) return;
    // One notification is enough: from then on results are sent directly.
    Corvuna::ModulesInitializer()->OnModuleInitialized.Unsubscribe(this);
    if (_cachedCmpFormInfo) UserAnalytics()->SendCmpClosed(*_cachedCmpFormInfo);
}

std::string AdMobConsentManager::StatusName() const {
    return Engine::EnumName(_messaging.Status());
}

// An error gives, for example, "Code: 3 Message: timeout ConsentStatus: Required"; without one
// only the last part remains.
std::string AdMobConsentManager::Outcome(const Error& error) const {
    const std::string failure = error ? fmt::format("Code: {} Message: {} ", error->ErrorCode, error->Message) : "";
    return fmt::format("{}ConsentStatus: {}", failure, StatusName());
}

} // namespace CorvunaSDK
