#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"

namespace CorvunaSDK {

class Configuration;
struct PrivacyPolicyTexts;

/// Preference keys; 1 means accepted.
namespace PrivacyPolicyConstants {
inline constexpr std::string_view GdprKey = "CorvunaGDPR";
/// The window was accepted with the wording that announces the consent form.
inline constexpr std::string_view TcfGdprKey = "CorvunaTcfGDPR";
} // namespace PrivacyPolicyConstants

/// Holds the SDK's start until the player has accepted the privacy policy and the terms of use.
class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;

    virtual const std::string& PrivacyPolicyLink() const = 0;
    virtual const std::string& TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual bool IsTcfGdprAccepted() const = 0;
    /// The consent form applies to this player, who has not yet been told so.
    virtual bool IsTcfGdprNeeded() const = 0;

    /// Shows the privacy window and then the consent form, each only if it is needed.
    virtual Engine::Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() = 0;
    virtual void OpenTermsOfUseLink() = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
};

namespace PrivacyPolicyExtensions {
/// Gives the window another wording; it wins over the one in the settings. Call it before the window is shown.
void SetPrivacyPolicyTexts(Configuration& configuration, const PrivacyPolicyTexts& texts);
} // namespace PrivacyPolicyExtensions

/// A start-up hook for after the first scene: adds the installer of the privacy module.
struct PrivacyPolicyModuleConfiguration {
    static void Configure();
};

} // namespace CorvunaSDK
