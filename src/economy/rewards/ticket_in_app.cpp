/*
 * Keeps the ticket count in memory and writes each change to the prefs before announcing it
 * through OnTicketCountChanged.
 */
#include "economy/rewards/ticket_in_app.h"

#include "foundation/saturating.h"
#include "platform/prefs.h"

namespace Game {

void TicketInApp::Load() {
    // A negative stored number is read as no tickets.
    _count = std::max(0, Platform::Prefs::GetInt(PrefsKey));
    OnTicketCountChanged();
}

void TicketInApp::AddTickets(int ticketCount) {
    _count = Utils::SaturatedSum(_count, ticketCount);
    Added(ticketCount);
    Save();
}

void TicketInApp::ConsumeTicket() {
    if (_count == 0) return;
    --_count;
    Spended(1);
    Save();
}

void TicketInApp::Save() {
    Platform::Prefs::SetInt(PrefsKey, _count);
    OnTicketCountChanged();
}

} // namespace Game
