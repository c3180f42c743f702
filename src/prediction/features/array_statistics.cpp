/*
 * Computes order statistics and moments over float spans, answering NaN where there is no data to
 * judge. Inside 0..1 the quantile definitions reduce to one or two order statistics, found by
 * SelectInplace, which may reorder the caller's data. The moments are single passes that leave it
 * alone.
 */
#include "prediction/features/array_statistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "prediction/error.h"

namespace KestrunML::ArrayStatistics {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A NaN compares false with everything, which breaks the ordering that min, max and nth_element
// rely on.
bool HasOrder(std::span<const float> data) {
    return !data.empty() && std::ranges::none_of(data, [](float value) { return std::isnan(value); });
}

/// The smallest entry has the place 1.
float OrderStatistic(std::span<float> data, double place) {
    return SelectInplace(data, static_cast<int>(place) - 1);
}

// For 10, 20, 30, 40 and the place 1.75 this takes 10 and 20, and gives 10 + 0.75 * 10 = 17.5.
// Places beyond either end are clamped by SelectInplace.
float Interpolated(std::span<float> data, double place) {
    const double whole = std::floor(place);
    const float lower = OrderStatistic(data, whole);
    const float upper = OrderStatistic(data, whole + 1);
    return static_cast<float>(lower + (place - whole) * (upper - lower));
}

} // namespace

float Minimum(std::span<const float> data) {
    return HasOrder(data) ? std::ranges::min(data) : kNaN;
}

float Maximum(std::span<const float> data) {
    return HasOrder(data) ? std::ranges::max(data) : kNaN;
}

double Mean(std::span<const float> data) {
    if (data.empty()) return kNaN;
    double mean = 0;
    int count = 0;
    // Moves the mean by a share of each difference, so no large sum builds up: 2, 4, 9 gives 2, 3,
    // 5.
    for (const float value : data) mean += (value - mean) / ++count;
    return mean;
}

double PopulationVariance(std::span<const float> data) {
    if (data.empty()) return kNaN;
    double total = data.front();
    double squares = 0;
    double count = 1;
    for (const float value : data.subspan(1)) {
        ++count;
        total += value;
        // The total already includes this value. For 1 and 3 the difference is 2 * 3 - 4 = 2,
        // which adds 4 / (2 * 1) = 2; divided by 2 entries, the variance is 1.
        const double difference = static_cast<float>(count) * value - total;
        squares += difference * difference / (count * (count - 1));
    }
    return squares / count;
}

double PopulationStandardDeviation(std::span<const float> data) {
    return std::sqrt(PopulationVariance(data));
}

float QuantileCustomInplace(std::span<float> data, double tau, QuantileDefinition definition) {
    if (std::isnan(tau) || tau < 0 || tau > 1 || data.empty()) return kNaN;
    if (tau == 0 || data.size() == 1) return Minimum(data);
    if (tau == 1) return Maximum(data);

    const auto n = static_cast<double>(data.size());
    switch (definition) {
        case QuantileDefinition::R1: return OrderStatistic(data, std::ceil(n * tau));
        case QuantileDefinition::R2:
            // The two places differ only when n * tau is whole: at 0.5, 4 entries average the
            // second and third, while 5 take the third twice.
            return (OrderStatistic(data, std::ceil(n * tau)) + OrderStatistic(data, std::floor(n * tau) + 1)) / 2;
        case QuantileDefinition::R3: return OrderStatistic(data, std::nearbyint(n * tau));
        case QuantileDefinition::R4: return Interpolated(data, n * tau);
        case QuantileDefinition::R5: return Interpolated(data, n * tau + 0.5);
        case QuantileDefinition::R6: return Interpolated(data, (n + 1) * tau);
        case QuantileDefinition::R7: return Interpolated(data, (n - 1) * tau + 1);
        case QuantileDefinition::R8: return Interpolated(data, (n + 1.0 / 3) * tau + 1.0 / 3);
        case QuantileDefinition::R9: return Interpolated(data, (n + 0.25) * tau + 0.375);
    }
    throw Error(fmt::format("Quantile definition {} is not supported", static_cast<int>(definition)));
}

float SelectInplace(std::span<float> data, int rank) {
    if (!HasOrder(data)) return kNaN;
    if (rank <= 0) return Minimum(data);
    if (rank >= std::ssize(data) - 1) return Maximum(data);
    // Settles this index only: nothing before it is larger and nothing after it is smaller.
    std::ranges::nth_element(data, data.begin() + rank);
    return data[rank];
}

} // namespace KestrunML::ArrayStatistics
