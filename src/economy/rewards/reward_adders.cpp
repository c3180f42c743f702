/*
 * Grants coins, gems or tickets from an event list and plays the matching flight of icons. The
 * balance changes directly, and the flight is started separately for show.
 */
#include "economy/rewards/reward_adders.h"

#include "economy/rewards/ticket_in_app.h"
#include "economy/rewards/ticket_widgets.h"
#include "engine/render/sprite.h"
#include "foundation/collecting_effect.h"
#include "screens/wallets/floating_money.h"
#include "screens/wallets/gem_ui.h"
#include "screens/wallets/money_ui.h"

namespace Game {
namespace {

using Utils::CollectingEffect;

// Fixed numbers of icons, independent of the amount: 500 coins and 10 coins both fly as 25.
constexpr int kFlyingCoins = 25, kFlyingIcons = 5;

void FlyIcons(const SceneObject& from, Ref<SceneObject> to, std::string_view sprite) {
    CollectingEffect::Instance()->EffectScreenPos(from.Position(), kFlyingIcons, to, Assets::Load<Sprite>(sprite));
}

} // namespace

void MoneyAdder::Describe(Table<MoneyAdder> table) {
    table.Field<&MoneyAdder::amount>("amount");
    table.Field<&MoneyAdder::useFloating>("useFloating");
    table.Field<&MoneyAdder::map>("map");
    table.Method<&MoneyAdder::Add>("Add");
}

void MoneyAdder::Add() {
    // The floating panel takes over the whole grant here, so neither MoneyUI nor the usual coin
    // flight is used.
    if (useFloating) return FloatingMoney::Instance->AddMoney(map, amount, Owner().Position(), {});
    MoneyUI::AddMoney(amount);
    CollectingEffect::Instance()->EffectScreenPos(Owner().Position(), kFlyingCoins);
}

void GemsAdder::Describe(Table<GemsAdder> table) {
    table.Field<&GemsAdder::amount>("amount");
    table.Method<&GemsAdder::Add>("Add");
}

void GemsAdder::Add() {
    GemUI::AddGems(amount);
    // Target is filled when a GemAnimTarget is created, and the last one created wins.
    FlyIcons(Owner(), GemAnimTarget::Target, "sprites/gem.svg");
}

void TicketAdder::Describe(Table<TicketAdder> table) {
    table.Field<&TicketAdder::amount>("amount");
    table.Method<&TicketAdder::Add>("Add");
}

void TicketAdder::Add() {
    // This also saves the new count and raises the events that refresh the ticket widgets.
    TicketInApp::AddTickets(amount);
    FlyIcons(Owner(), TicketAnimTarget::Target, "sprites/ticket.svg");
}

} // namespace Game
