#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Tells the labels below it which world they are about.
class IWorldIdProvider {
public:
    virtual ~IWorldIdProvider() = default;

    int WorldID = 0;
    Event<int> WorldChangeEvent;
};

} // namespace Game
