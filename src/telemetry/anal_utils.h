#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The counters that stamp every game event.
class AnalUtils : public Component {
public:
    /// Counts builds: one more at every level load and every ride start.
    static int BID() { return _bid; }
    /// Counts changes of level.
    static int LID() { return _lid; }

private:
    static inline int _bid = -1, _lid = -1;
};

} // namespace Game
