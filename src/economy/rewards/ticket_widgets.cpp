/*
 * Keeps an icon, a number and an object's visibility in step with the ticket count. Each widget
 * redraws on OnTicketCountChanged and once when it starts listening.
 */
#include "economy/rewards/ticket_widgets.h"

#include "economy/rewards/ticket_in_app.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Game {

void RewardIcons::Describe(Table<RewardIcons> table) {
    table.Required<&RewardIcons::RewardSprite>("RewardSprite");
    table.Field<&RewardIcons::RewardColor>("RewardColor");
    table.Required<&RewardIcons::TicketSprite>("TicketSprite");
    table.Field<&RewardIcons::TicketColor>("TicketColor");
}

void TicketRewardIcon::Describe(Table<TicketRewardIcon> table) {
    table.Required<&TicketRewardIcon::rewardIcons>("rewardIcons");
}

void TicketRewardIcon::OnCreate() {
    // Fetched once and used by every Refresh, so the Image must sit on this same object.
    _image = Owner().Get<Image>();
}

void TicketRewardIcon::OnEnable() {
    TicketInApp::OnTicketCountChanged.Subscribe(this, &TicketRewardIcon::Refresh);
    Refresh();
}

void TicketRewardIcon::OnDisable() {
    TicketInApp::OnTicketCountChanged.Unsubscribe(this);
}

void TicketRewardIcon::Refresh() {
    const bool hasTicket = TicketInApp::TicketsCount() > 0;
    // Shows how the next reward will be paid: RewardController spends a ticket first whenever the
    // count is above 0.
    _image->SetSprite(hasTicket ? rewardIcons->TicketSprite : rewardIcons->RewardSprite);
    _image->SetColor(hasTicket ? rewardIcons->TicketColor : rewardIcons->RewardColor);
}

void TicketCountText::OnEnable() {
    TicketInApp::OnTicketCountChanged.Subscribe(this, &TicketCountText::Refresh);
    Refresh();
}

void TicketCountText::OnDisable() {
    TicketInApp::OnTicketCountChanged.Unsubscribe(this);
}

void TicketCountText::Refresh() {
    Owner().Get<Label>()->SetText(std::to_string(TicketInApp::TicketsCount()));
}

void TicketHider::OnCreate() {
    // Subscribes on creation, not on enabling, because Refresh switches off this very object. Tied
    // to enabling and disabling like the other widgets, it would stop listening once hidden and
    // never come back.
    TicketInApp::OnTicketCountChanged.Subscribe(this, &TicketHider::Refresh);
    Refresh();
}

void TicketHider::Refresh() {
    // Spending the last ticket, 1 to 0, hides the object; a later grant, 0 to 5, shows it again.
    Owner().SetActive(TicketInApp::TicketsCount() != 0);
}

} // namespace Game
