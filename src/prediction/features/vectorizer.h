#pragma once

#include <span>

#include "prediction/features/recorded_event.h"

namespace KestrunML {

/// Floats by name.
using Features = CorvunaSDK::Properties;

/// Turns the events of one level into the models' inputs. A malformed recording throws `Error`.
namespace Vectorizer {

/// 33 features: what the player bought and moved, and the vehicle of the recording's one "ride_begin".
Features BuildCarFeatures(std::span<const RecordedEvent> events);
/// 24 features: the statistics of the ride frames' last, average and highest speeds.
Features BuildSpeedFeatures(std::span<const RecordedEvent> events);

/// Mean, extremes, deviation, count and quartiles.
Features CalcStatsColumn(std::vector<float> column, std::string_view prefix);

/// The count of each accepted value, in their order; 0 for one that was never counted.
template <class Counts, class Accepted>
auto DictFilter(const Counts& counts, const Accepted& accepted) {
    std::vector<std::pair<typename Accepted::value_type, int>> filtered;
    for (const auto& value : accepted) {
        const auto count = counts.find(value);
        filtered.emplace_back(value, count == counts.end() ? 0 : count->second);
    }
    return filtered;
}

} // namespace Vectorizer
} // namespace KestrunML
