/*
 * Connects the three wallets to the common analytics events. Creation registers a balance for each
 * currency and then subscribes to what is added and spent. The callbacks come from two small
 * factories and carry the name of their currency, so that each amount is booked under the right
 * one.
 */
#include "telemetry/currency_anal.h"

#include "economy/rewards/ticket_in_app.h"
#include "engine/scene/scenes.h"
#include "screens/wallets/gem_ui.h"
#include "screens/wallets/money_ui.h"
#include "sdk/analytics/common_events.h"

namespace Game {
namespace {

using CorvunaSDK::CommonEvents;

auto Income(std::string_view currency) {
    // The callback holds only a view of the name, which stays valid because the names passed in
    // are constants made from literals.
    return [currency](int amount) { CommonEvents::AddCurrencyIncome(currency, static_cast<float>(amount)); };
}

auto Expense(std::string_view currency) {
    // The trailing pack takes and ignores whatever else a spend event passes.
    return [currency](int amount, auto... /*spender*/) {
        CommonEvents::AddCurrencyExpense(currency, static_cast<float>(amount));
    };
}

} // namespace

void CurrencyAnal::OnCreate() {
    Scenes::KeepAcrossLoads(Owner());
    CommonEvents::AddCurrentCurrencyValue(GemName, GemUI::Gems);
    CommonEvents::AddCurrentCurrencyValue(TicketName, TicketInApp::TicketsCount);
    CommonEvents::AddCurrentCurrencyValue(MoneyName, MoneyUI::Money);

    MoneyUI::MoneySpend.Subscribe(this, Expense(MoneyName));
    MoneyUI::OnAddMoney.Subscribe(this, Income(MoneyName));
    GemUI::Added.Subscribe(this, Income(GemName));
    GemUI::Spended.Subscribe(this, Expense(GemName));
    TicketInApp::Added.Subscribe(this, Income(TicketName));
    TicketInApp::Spended.Subscribe(this, Expense(TicketName));
}

} // namespace Game
