#pragma once

#include "foundation/prelude.h"
#include "sdk/core/values/value.h"

namespace Game {

/// The counters that stamp every game event. They only grow, from 0, and are stored at each change.
class AnalUtils : public Component {
public:
    static constexpr std::string_view BIDProp = "bid", LIDProp = "lid";
    static constexpr std::string_view BIDSaveKey = "BID", LIDSaveKey = "LID";
    static constexpr std::string_view LastMapSaveKey = "LastMapAnal", LastLevelSaveKey = "LastLevelAnal";
    static constexpr int kNever = -1;

    static inline int BID = kNever; ///< Counts builds: one more at every level load and every ride start.
    static inline int LID = kNever; ///< Counts changes of level.

    static void IncrementBID();

    /// `properties` with both counters as the last keys.
    static CorvunaSDK::Properties Stamped(CorvunaSDK::Properties properties);

private:
    void OnCreate() override;
    void CountLevelLoad();

    int _lastMap = kNever, _lastLevel = kNever;
};

} // namespace Game
