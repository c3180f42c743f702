/*
 * Shows the energy state and sells refills. The widgets subscribe to EnergyController's events
 * while enabled and read the current values from it when they draw. A refill goes through
 * RewardController, whose callback adds the points.
 */
#include "economy/energy/energy_widgets.h"

#include "economy/energy/energy_controller.h"
#include "economy/rewards/reward_controller.h"
#include "economy/rewards/vorn_cvuna_helper.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/flow/game_settings.h"

namespace Game {

void OutOfEnergy::Describe(Table<OutOfEnergy> table) {
    table.Required<&OutOfEnergy::outOfFuelWindow>("outOfFuelWindow");
}

void OutOfEnergy::Show() {
    // _instance is set when an OutOfEnergy component is enabled, so one must have been enabled
    // before a ride can be refused.
    _instance->outOfFuelWindow->SetActive(true);
}

void EnergyReward::Describe(Table<EnergyReward> table) {
    table.Field<&EnergyReward::fuelAmount>("fuelAmount");
    table.Field<&EnergyReward::OnGet>("OnGet");
    table.Method<&EnergyReward::UI_Get>("UI_Get");
}

void EnergyReward::UI_Get() {
    // The amount is copied because the scene, and this button with it, may be gone when the video
    // ends. The points are granted even then, while OnGet runs only if the button still exists. A
    // ticket and a video pay the same, so the flag is ignored.
    Util::RewardController::ShowReward("fuel_reward", [self = Ref(this), amount = fuelAmount](bool) {
        EnergyController::AddEnergy(amount);
        if (self) self->OnGet.Invoke();
    });
}

void EnergyTextUI::Describe(Table<EnergyTextUI> table) {
    table.Field<&EnergyTextUI::format>("format");
}

void EnergyTextUI::OnEnable() {
    EnergyController::OnEnergyChanged.Subscribe(this, &EnergyTextUI::Show);
    // Changes made while the label was disabled were not heard, so it draws once on enabling.
    Show();
}

void EnergyTextUI::OnDisable() {
    EnergyController::OnEnergyChanged.Unsubscribe(this);
}

void EnergyTextUI::Show() const {
    const int maximum = EnergySettingsWrapper::EnergySettings().MaxEnergy;
    Owner().Get<Label>()->SetText(FillIn(format, std::to_string(EnergyController::Energy()), std::to_string(maximum)));
}

void EnergyTimeTextUI::Describe(Table<EnergyTimeTextUI> table) {
    table.Field<&EnergyTimeTextUI::format>("format");
}

void EnergyTimeTextUI::OnEnable() {
    // The controller offers no way to ask for the remaining time, so the label keeps its old text
    // until the next timer event.
    EnergyController::OnTimerChanged.Subscribe(this, &EnergyTimeTextUI::Show);
}

void EnergyTimeTextUI::OnDisable() {
    EnergyController::OnTimerChanged.Unsubscribe(this);
}

void EnergyTimeTextUI::Show(float seconds) const {
    // The cast drops the fraction: 59.9 seconds are shown as 59.
    Owner().Get<Label>()->SetText(FormatSpan(format, static_cast<std::int64_t>(seconds)));
}

void EnergyBarUI::Describe(Table<EnergyBarUI> table) {
    table.Required<&EnergyBarUI::timerText>("timerText");
    table.Required<&EnergyBarUI::fullText>("fullText");
    table.Required<&EnergyBarUI::plusObject>("plusObject");
    table.Required<&EnergyBarUI::plusButton>("plusButton");
}

void EnergyBarUI::OnEnable() {
    // Leaves before subscribing, so an unused bar never listens for changes.
    if (!GameSettingsWrapper::GameSettings().useEnergy) return Owner().SetActive(false);
    EnergyController::OnEnergyChanged.Subscribe(this, &EnergyBarUI::Show);
    Show();
}

void EnergyBarUI::OnDisable() {
    EnergyController::OnEnergyChanged.Unsubscribe(this);
}

void EnergyBarUI::Show() const {
    const EnergySettings& settings = EnergySettingsWrapper::EnergySettings();
    const bool isFull = EnergyController::Energy() == settings.MaxEnergy;
    // The limit is inclusive: with ShowAddButtonBefore at 3, a player with 3 points gets the offer
    // and one with 4 does not. A video must be available as well.
    const bool offersRefill = EnergyController::Energy() <= settings.ShowAddButtonBefore &&
                              SDK::VornCvunaHelper::IsAdAvailable(CorvunaSDK::AdType::RewardedVideo, "");
    timerText->SetActive(!isFull);
    fullText->SetActive(isFull);
    plusObject->SetActive(offersRefill);
    plusButton->SetInteractable(offersRefill);
}

void AddEnergyTextUI::OnEnable() {
    Owner().SetActive(GameSettingsWrapper::GameSettings().useEnergy);
}

} // namespace Game
