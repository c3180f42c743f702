#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The player's ad-skip tickets. Each pays for one rewarded video.
class TicketInApp {
public:
    static constexpr const char* PrefsKey = "SkipTicketCount";

    /// Start-up hook.
    static void Load();

    static int TicketsCount() { return _count; }
    static void AddTickets(int ticketCount);
    /// Does nothing without a ticket.
    static void ConsumeTicket();

    static inline Event<> OnTicketCountChanged;
    static inline Event<int> Added, Spended;

private:
    static void Save();

    static inline int _count = 0;
};

} // namespace Game
