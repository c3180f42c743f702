#pragma once

#include "foundation/prelude.h"

namespace Utils {

/// Reacts to the internet coming and going. The network is polled, once a frame, only while some checker is on.
class NetworkChecker : public Component {
public:
    static void Describe(Table<NetworkChecker> table);

    /// Raised with the new reachability when it changes; the run starts out as unreachable.
    static inline Event<bool> UpdateStatusEvent;

private:
    static void UpdateCheck();

    void OnEnable() override;
    void OnDisable() override;
    void OnChangeState(bool on);

    EventList NetworkOnEvent;
    EventList NetworkOffEvent;

    static inline int _trackCount = 0;
    static inline bool _lastState = false;
};

} // namespace Utils
