#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Services {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

constexpr std::string_view EnumNames(ConsentStatus) {
    return "Unknown NotRequired Required Obtained";
}

struct FormError {
    int ErrorCode = 0;
    std::string Message;
};

/// Gets no error on success.
using FormAnswer = std::function<void(const std::optional<FormError>& error)>;

/// A consent form that has been loaded.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;

    /// Covers the game until the player has chosen. The choice is in the system's preferences when `closed` runs.
    virtual void ShowPrivacyOptionsForm(FormAnswer closed) = 0;
};

/// The User Messaging Platform, which asks for advertising consent and stores the TCF strings, and the mobile-ads
/// plugin that carries it. Every answer comes in a later frame.
class IUserMessaging {
public:
    /// `form` is null exactly when there is an error.
    using FormReceiver = std::function<void(std::shared_ptr<IConsentForm> form, const std::optional<FormError>& error)>;

    virtual ~IUserMessaging() = default;

    virtual std::string PluginVersion() const = 0;
    virtual void RaiseEventsOnMainThread() = 0;

    virtual ConsentStatus Status() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void UpdateConsentInfo(bool tagForUnderAgeOfConsent, FormAnswer done) = 0;
    virtual void LoadConsentForm(FormReceiver receiver) = 0;
    /// Forgets the status and the player's choice.
    virtual void Reset() = 0;
};

IUserMessaging& UserMessaging();

} // namespace Platform::Services
