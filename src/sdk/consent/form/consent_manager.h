#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace CorvunaSDK {

/// The form that asks for the player's advertising choices where the law requires them. It is not bound when the
/// settings switch the form off, so test what `Resolve` gives.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    /// Follows `OnConsentFormClosed`.
    Engine::Event<> OnConsentStatusUpdate;
    /// Not raised for the form of the start-up.
    Engine::Event<> OnConsentFormShowed;
    Engine::Event<> OnConsentFormClosed;

    virtual std::string PluginVersion() const = 0;
    /// An answer is needed and has not been given.
    virtual bool IsUserConsentRequired() const = 0;
    /// An answer is needed, whether or not it has been given.
    virtual bool IsUserConsentMutable() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;

    /// Finds out whether an answer is needed. Later calls end at once.
    virtual Engine::Routine Initialize() = 0;
    virtual Engine::Routine LoadConsentForm() = 0;
    /// Ends when the player has answered, or at once when there is nothing to ask or no form to ask it with.
    virtual Engine::Routine ShowInitialConsentForm() = 0;
    /// Returns at once; the form comes later, if there is one.
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;
};

} // namespace CorvunaSDK
