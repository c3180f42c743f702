#pragma once

#include "engine/core/event.h"

namespace CorvunaSDK {

/// What the game's privacy, terms and consent buttons call. A call whose module is switched off does nothing.
class CorvunaPrivacyPolicy {
public:
    static inline Engine::Event<> OnConsentFormClosed;

    static void ShowPrivacyPolicy();
    static void ShowTermsOfUse();

    static bool IsConsentFormAvailable();
    /// Lets the player change an earlier answer.
    static void ShowUpdateConsentForm();
    /// Forgets the answer, so that the next run asks again.
    static void ResetConsentFormStatus();

    /// A start-up hook for before the first scene.
    static void Setup();
};

} // namespace CorvunaSDK
