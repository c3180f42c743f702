#pragma once

#include "prediction/features/recorded_event.h"

namespace Testing {

using Rows = std::vector<std::vector<int>>;

/// `rows` are drawn as on the screen, the top one first.
inline KestrunML::RecordedEvent RideBegin(const Rows& rows) {
    return KestrunML::RecordEvent("ride_begin", {{"constructor", Rows(rows.rbegin(), rows.rend())}, {"bid", 1}});
}

inline KestrunML::RecordedEvent RideFrame(double last, double average, double highest) {
    return KestrunML::RecordEvent("ride_stats",
                                  {{"v", CorvunaSDK::Value::List{0, 40.5f, last, average, -1.0, highest}}});
}

} // namespace Testing
