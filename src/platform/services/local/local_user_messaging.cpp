/*
 * Plays the consent flow: UpdateConsentInfo learns whether consent is needed, LoadConsentForm
 * hands out a form, and the form stores the player's answer. The answer lives in the system
 * preferences, while the need for it is held in _applies, so Status combines the two. Outcomes
 * reach the caller through OutsideWorld after the scenario's delay. Reset clears both the
 * preferences and the member.
 */
#include "platform/device.h"
#include "platform/services/local/journal.h"
#include "platform/services/local/outside_world.h"
#include "platform/services/local/screens/consent_dialog.h"
#include "platform/services/local/system_preferences.h"
#include "platform/services/user_messaging.h"

namespace Platform::Services {
namespace {

constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
constexpr const char* kPurposesKey = "IABTCF_PurposeConsents";
constexpr const char* kTcStringKey = "IABTCF_TCString";
constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";
/// The framework has a digit for each of its purposes; the local form answers them all alike.
constexpr std::size_t kPurposeCount = 11;
/// Version 2 of the format, and no further partners.
constexpr std::string_view kAdditionalConsent = "2~~dv.";

std::optional<bool> StoredAnswer() {
    const std::string purposes = SystemPreferences::GetString(kPurposesKey);
    // The first digit speaks for all of them, as StoreAnswer writes them alike. No text means that
    // no answer was given, which differs from a refusal.
    return purposes.empty() ? std::nullopt : std::optional(purposes.front() == '1');
}

void StoreAnswer(bool consents) {
    // Consent gives "11111111111" and the string "local.11111111111"; refusal gives the same with
    // zeros.
    const std::string purposes(kPurposeCount, consents ? '1' : '0');
    SystemPreferences::SetString(kTcStringKey, "local." + purposes);
    SystemPreferences::SetString(kAdditionalConsentKey, kAdditionalConsent);
    // Written last: this is the key that StoredAnswer reads, so a first answer counts only once
    // the other two are in place.
    SystemPreferences::SetString(kPurposesKey, purposes);
}

std::optional<FormError> ErrorOf(std::string_view request) {
    if (OutsideWorld::Failure(request).empty()) return std::nullopt;
    return FormError{1, "Internal error."};
}

std::optional<FormError> ErrorOfServer(std::string_view request) {
    // Being offline hides a scripted failure: the caller then gets code 2, not 1.
    return Device::IsOnline() ? ErrorOf(request) : FormError{2, "No network connection."};
}

class LocalConsentForm final : public IConsentForm {
    void ShowPrivacyOptionsForm(FormAnswer closed) override {
        // Shared by both outcomes, so a failure and an answer alike wait for the scenario's
        // "consent_show" delay.
        const auto answerLater = [closed = std::move(closed)](std::optional<FormError> error) {
            OutsideWorld::AnswerLater("consent_show", [closed, error = std::move(error)] { closed(error); });
        };
        // Only the scripted failure is checked here, not the network, so a form that is already
        // loaded opens offline too. On failure no dialog appears and the stored answer stays.
        if (auto error = ErrorOf("consent_show")) return answerLater(std::move(error));

        ConsentDialog::Open(StoredAnswer())->Answered.SubscribeUnowned([answerLater](bool consents) {
            StoreAnswer(consents);
            answerLater(std::nullopt);
        });
    }
};

class LocalUserMessaging final : public IUserMessaging {
public:
    std::string PluginVersion() const override { return "local"; }
    void RaiseEventsOnMainThread() override { _journal.Call("raiseEventsOnMainThread"); }

    ConsentStatus Status() const override {
        // The member has three states: empty until an update settles it, then false or true. Only
        // true makes the stored answer matter, and a refusal counts as Obtained as well, because
        // the question has been answered.
        if (!_applies) return ConsentStatus::Unknown;
        if (!*_applies) return ConsentStatus::NotRequired;
        return StoredAnswer() ? ConsentStatus::Obtained : ConsentStatus::Required;
    }

    // An empty optional is not equal to true, so this stays false before the first update.
    bool IsConsentFormAvailable() const override { return _applies == true; }

    void UpdateConsentInfo(bool tagForUnderAgeOfConsent, FormAnswer done) override {
        _journal.Call("updateConsentInfo", {{"under_age", tagForUnderAgeOfConsent}});
        OutsideWorld::AnswerLater("consent_info", [this, done = std::move(done)] {
            // Checked at delivery, so the network's state at that moment decides.
            const std::optional<FormError> error = ErrorOfServer("consent_info");
            if (!error) {
                _applies = OutsideWorld::Scenario().ConsentRequired;
                // Saved for a later run, whose update may fail and fall back on it below.
                SystemPreferences::SetInt(kGdprAppliesKey, *_applies ? 1 : 0);
            } else if (SystemPreferences::GetInt(kGdprAppliesKey) != 0) {
                _applies = true; // What an earlier run learnt still holds.
            }
            done(error);
        });
    }

    void LoadConsentForm(FormReceiver receiver) override {
        _journal.Call("loadConsentForm");
        OutsideWorld::AnswerLater("consent_form", [receiver = std::move(receiver)] {
            const std::optional<FormError> error = ErrorOfServer("consent_form");
            // The receiver gets either a form and no error, or null and an error.
            receiver(error ? nullptr : std::make_shared<LocalConsentForm>(), error);
        });
    }

    void Reset() override {
        _journal.Call("reset");
        // Status returns to Unknown until the next update. The stored flag has to go too, or a
        // failed update would bring the old result back.
        _applies.reset();
        for (const char* key : {kGdprAppliesKey, kPurposesKey, kTcStringKey, kAdditionalConsentKey}) {
            SystemPreferences::Remove(key);
        }
    }

private:
    Journal _journal{"consent"};
    /// Whether the law asks for this player's consent.
    std::optional<bool> _applies;
};

} // namespace

IUserMessaging& UserMessaging() {
    static LocalUserMessaging messaging;
    return messaging;
}

} // namespace Platform::Services
