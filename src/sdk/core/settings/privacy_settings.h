#pragma once

#include <optional>

#include "sdk/core/settings/privacy_policy_texts.h"
#include "sdk/core/settings/settings_block.h"

namespace Engine {
class SceneObject;
}

namespace CorvunaSDK {

class AdMobSettings;

class PrivacyPolicySettings {
public:
    static void Describe(Engine::Table<PrivacyPolicySettings> table);

    /// The template of the window that asks the player to accept the two documents.
    Engine::Ref<Engine::SceneObject> Window() const { return _window; }
    const std::string& PrivacyPolicyLink() const { return _androidPrivacyPolicyLink; }
    const std::string& TermsLink() const { return _androidTermsLink; }

    /// The game's own wording of the window, if it has one.
    const std::optional<PrivacyPolicyTexts>& Texts() const { return _privacyPolicyTexts; }
    /// Refuses none, with an error line.
    void SetPrivacyPolicyTexts(std::optional<PrivacyPolicyTexts> texts);

    /// The block of the settings asset, which must exist.
    static AdMobSettings& AdMobPrivacyPolicySettings();
    /// Whether the consent form is shown where the law asks for one.
    bool UseAdMobConsentForm() const { return _useAdMobConsentForn; }
    void SetUseAdMobConsentForm(bool value) {
        SetAndAnnounce(_useAdMobConsentForn, value, OnAdMobAvailabilityStatusChanged);
    }

    static inline Engine::Event<bool> OnAdMobAvailabilityStatusChanged;

private:
    Engine::Ref<Engine::SceneObject> _window;
    std::string _iosPrivacyPolicyLink, _iosTermsLink, _androidPrivacyPolicyLink, _androidTermsLink;
    bool _useAdMobConsentForn = false;
    std::optional<PrivacyPolicyTexts> _privacyPolicyTexts;
};

/// The application's ids with the service behind the consent form.
class AdMobSettings {
public:
    static void Describe(Engine::Table<AdMobSettings> table);

    const std::string& IosAppId() const { return _adMobIosAppID; }
    const std::string& AndroidAppId() const { return _aDMobAndroidAppId; }

    bool operator==(const AdMobSettings&) const = default;

private:
    std::string _adMobIosAppID, _aDMobAndroidAppId;
};

} // namespace CorvunaSDK
