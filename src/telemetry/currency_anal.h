#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Gives the analytics heartbeat the balance, the income and the expense of each currency.
class CurrencyAnal : public Component {
public:
    static constexpr std::string_view MoneyName = "coins", TicketName = "tickets", GemName = "diamonds";

private:
    void OnCreate() override;
};

} // namespace Game
