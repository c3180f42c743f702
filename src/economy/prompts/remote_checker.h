#pragma once

#include "foundation/prelude.h"

namespace Game {

/// Reacts when a remote value is the given one, as soon as the remote values are known.
class RemoteChecker : public Component {
public:
    static void Describe(Table<RemoteChecker> table);

private:
    void OnEnable() override;
    void Check();

    std::string key, val;
    bool onIos = false;
    bool onAndroid = false; ///< The switch that this build obeys.
    EventList DoneEvent;
};

} // namespace Game
