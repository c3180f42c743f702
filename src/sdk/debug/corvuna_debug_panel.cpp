/*
 * Drives the testers' panel: ad buttons, availability labels, switchable views, a reset of the
 * saves and a forced crash. On its first run the panel gives each label a checker for its ad type,
 * and the labels then poll their checkers from Update. The toggle controls that polling, and its
 * state sits in a static flag, so a panel opened later starts with the same setting.
 */
#include "sdk/debug/corvuna_debug_panel.h"

#include "engine/assets/table.h"
#include "engine/scene/scene_object.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "sdk/ads/corvuna_advertising.h"
#include "sdk/core/corvuna.h"
#include "sdk/core/device/app_utility.h"

namespace CorvunaSDK {

using namespace Engine;
using Platform::Prefs;

namespace {

constexpr Color kAvailable{0, 1, 0, 1};
constexpr Color kNotAvailable{1, 0, 0, 1};

} // namespace

void AvailabilityLabel::Describe(Table<AvailabilityLabel> table) {
    table.Required<&AvailabilityLabel::_availabilityImage>("_availabilityImage");
    table.Required<&AvailabilityLabel::_availabilityText>("_availabilityText");
}

void AvailabilityLabel::Update() {
    // With updating switched off, the label keeps showing its last answer; without a checker it
    // stays at "unknown".
    if (!AutoUpdatingEnabled || !_availabilityCheckerAction) return;
    const bool isAvailable = _availabilityCheckerAction();
    // The status starts empty, and an empty optional differs from both true and false. So the
    // first answer is drawn even when it is false, and later ones only when they change.
    if (std::exchange(_availabilityStatus, isAvailable) != isAvailable) UpdateView();
}

void AvailabilityLabel::UpdateView() const {
    const auto show = [this](const char* text, Color color) {
        _availabilityText->SetText(text);
        _availabilityImage->SetColor(color);
    };
    // Tests whether there has been an answer at all, not whether the answer was false.
    if (!_availabilityStatus) return show("unknown", kWhite);
    if (*_availabilityStatus) return show("available", kAvailable);
    show("not available", kNotAvailable);
}

void AvailabilityLabelByAdType::Describe(Table<AvailabilityLabelByAdType> table) {
    table.Required<&AvailabilityLabelByAdType::AdType>("AdType");
    table.Required<&AvailabilityLabelByAdType::Label>("Label");
}

// The table names are separate strings, so renaming a member in code does not rename its entry
// here.
void CorvunaDebugPanel::Describe(Table<CorvunaDebugPanel> table) {
    table.Field<&CorvunaDebugPanel::_levelPrefsKey>("_levelPrefsKey");
    table.Field<&CorvunaDebugPanel::_panels>("_panels");
    table.Field<&CorvunaDebugPanel::_availabilityLabelsByType>("_availabilityLabelsByType");
    table.Required<&CorvunaDebugPanel::_adsStatusAutoUpdateToggle>("_adsStatusAutoUpdateToggle");
    table.Method<&CorvunaDebugPanel::ShowInterstitial>("ShowInterstitial");
    table.Method<&CorvunaDebugPanel::ShowRewarded>("ShowRewarded");
    table.Method<&CorvunaDebugPanel::DisplayBanner>("DisplayBanner");
    table.Method<&CorvunaDebugPanel::HiddeBanner>("HiddeBanner");
    table.Method<&CorvunaDebugPanel::IronSourceValidation>("IronSourceValidation");
    table.Method<&CorvunaDebugPanel::ResetSaves>("ResetSaves");
    table.Method<&CorvunaDebugPanel::ForceException>("ForceException");
    table.Method<&CorvunaDebugPanel::OpenView>("OpenView");
    table.Method<&CorvunaDebugPanel::ClosePanel>("ClosePanel");
}

void CorvunaDebugPanel::OnFirstRun() {
    _adsStatusAutoUpdateToggle->OnIsEnabledChanged.Subscribe(this, &CorvunaDebugPanel::ToggleAdsStatusAutoUpdate);
    // Has to follow the subscription: setting the toggle raises its event, and that carries the
    // remembered flag to the labels. In the reverse order they would keep their own setting.
    _adsStatusAutoUpdateToggle->SetIsEnabled(_autoUpdateAdsStatus);
    for (const AvailabilityLabelByAdType& entry : _availabilityLabelsByType) {
        // The ad type is copied into the checker, while the placement is built anew on each call
        // and so follows a change of the stored level.
        entry.Label->SetChecker([panel = Ref<CorvunaDebugPanel>(this), type = entry.AdType] {
            return CorvunaAdvertising::IsAdAvailable(type, panel->Placement());
        });
    }
}

std::string CorvunaDebugPanel::Placement() const {
    // A stored level of 7 gives "debug_panel_7", and with nothing stored the level counts as 1.
    return fmt::format("debug_panel_{}", Prefs::GetInt(_levelPrefsKey, 1));
}

void CorvunaDebugPanel::ShowInterstitial() const {
    CorvunaAdvertising::ShowInterstitialVideo(Placement());
}

void CorvunaDebugPanel::ShowRewarded() const {
    CorvunaAdvertising::ShowRewardVideo(Placement());
}

void CorvunaDebugPanel::DisplayBanner() const {
    CorvunaAdvertising::DisplayBanner(Placement());
}

void CorvunaDebugPanel::HiddeBanner() {
    CorvunaAdvertising::HideBanner();
}

void CorvunaDebugPanel::ToggleAdsStatusAutoUpdate(bool value) {
    // Kept for the next panel, whose OnFirstRun reads it back.
    _autoUpdateAdsStatus = value;
    for (const AvailabilityLabelByAdType& entry : _availabilityLabelsByType) entry.Label->AutoUpdatingEnabled = value;
}

void CorvunaDebugPanel::ResetSaves() {
    // This clears more than game progress: the position stored by DebugWidget goes too.
    Prefs::DeleteAll();
    Prefs::Save();
    // The game runs on until the frame ends, and saves once more as it quits; none of that may bring a key back.
    Platform::Device::Quitting.Subscribe(Prefs::DeleteAll);
    // Comes last, so that the handler above is in place before the application starts to quit.
    Platform::Device::Quit();
}

void CorvunaDebugPanel::ForceException() {
    Corvuna::ServiceLocator().Resolve<AppUtility>()->ForceCrash("CorvunaSDK Test Crash");
}

void CorvunaDebugPanel::OpenView(int id) const {
    // Exactly the panel at `id` ends up active: with three panels, 1 gives off, on, off. An id
    // outside the range, such as -1, hides them all.
    for (int index = 0; index < std::ssize(_panels); ++index) _panels[index]->SetActive(index == id);
}

void CorvunaDebugPanel::ClosePanel() const {
    // The object is destroyed and not hidden, so its own fields are lost and only the static flag
    // carries over.
    Owner().Destroy();
}

} // namespace CorvunaSDK
