/*
 * Polls every frame whether the reward can be paid for, and sets the button to match.
 */
#include "economy/rewards/button_reward_checker.h"

#include "economy/rewards/ticket_in_app.h"
#include "economy/rewards/vorn_cvuna_helper.h"
#include "engine/ui/button.h"

namespace Game {

void ButtonRewardChecker::Describe(Table<ButtonRewardChecker> table) {
    table.Field<&ButtonRewardChecker::placement>("placement");
    table.Field<&ButtonRewardChecker::ForceActive>("ForceActive");
    table.Method<&ButtonRewardChecker::SetForceActive>("SetForceActive");
}

void ButtonRewardChecker::OnCreate() {
    _button = Owner().Get<Button>();
    // Keeps the button dead until the first Update has decided.
    _button->SetInteractable(false);
}

void ButtonRewardChecker::Update() {
    // The order matters for cost: a forced button or a ticket settles it without asking for an ad.
    _button->SetInteractable(ForceActive || TicketInApp::TicketsCount() > 0 ||
                             SDK::VornCvunaHelper::IsAdAvailable(CorvunaSDK::AdType::RewardedVideo, placement));
}

} // namespace Game
