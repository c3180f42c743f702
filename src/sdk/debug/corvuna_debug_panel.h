#pragma once

#include <functional>
#include <optional>

#include "engine/ui/label.h"
#include "sdk/ads/ad_types.h"
#include "sdk/debug/debug_controls.h"

namespace CorvunaSDK {

/// Shows whether something is available, in a word and a colour.
class AvailabilityLabel final : public Engine::Component {
public:
    static void Describe(Engine::Table<AvailabilityLabel> table);

    void SetChecker(std::function<bool()> checker) { _availabilityCheckerAction = std::move(checker); }

    /// Asks the checker in every frame.
    bool AutoUpdatingEnabled = true;

private:
    void OnCreate() override { UpdateView(); }
    void Update() override;
    void UpdateView() const;

    Engine::Ref<Engine::Image> _availabilityImage;
    Engine::Ref<Engine::Label> _availabilityText;
    std::function<bool()> _availabilityCheckerAction;
    std::optional<bool> _availabilityStatus;
};

struct AvailabilityLabelByAdType {
    static void Describe(Engine::Table<AvailabilityLabelByAdType> table);

    CorvunaSDK::AdType AdType = CorvunaSDK::AdType::None;
    Engine::Ref<AvailabilityLabel> Label;
};

/// The root of the testers' panel, and what its buttons call.
class CorvunaDebugPanel final : public Engine::Component {
public:
    static void Describe(Engine::Table<CorvunaDebugPanel> table);

    std::string Placement() const;

    void ShowInterstitial() const;
    void ShowRewarded() const;
    void DisplayBanner() const;
    static void HiddeBanner();
    void ToggleAdsStatusAutoUpdate(bool value);
    /// This build does not carry that mediation.
    static void IronSourceValidation() {}

    /// Also ends the application.
    static void ResetSaves();
    static void ForceException();

    void OpenView(int id) const;
    void ClosePanel() const;

private:
    void OnFirstRun() override;

    std::string _levelPrefsKey = "Corvuna.Level";
    std::vector<Engine::Ref<Engine::SceneObject>> _panels;
    std::vector<AvailabilityLabelByAdType> _availabilityLabelsByType;
    Engine::Ref<ToggleButton> _adsStatusAutoUpdateToggle;

    static inline bool _autoUpdateAdsStatus = true;
};

} // namespace CorvunaSDK
