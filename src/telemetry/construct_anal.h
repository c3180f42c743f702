#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Reports the moves that the player makes while building.
class ConstructAnal : public Component {
public:
    /// How a part or a shield was paid for.
    enum class Reason { Coins, Reward, Ticket, Free };

    static Reason RewardReason(bool byTicket) { return byTicket ? Reason::Ticket : Reason::Reward; }
};

} // namespace Game
