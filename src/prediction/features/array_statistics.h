#pragma once

#include <span>

namespace KestrunML {

/// The nine sample quantiles of Hyndman and Fan, with the other names that they go by.
// clang-format off
enum class QuantileDefinition {
    R1 = 1, SAS3 = R1, EmpiricalInvCDF = R1,
    R2 = 2, SAS5 = R2, EmpiricalInvCDFAverage = R2,
    R3 = 3, SAS2 = R3, Nearest = R3,
    R4 = 4, SAS1 = R4, California = R4,
    R5 = 5, Hydrology = R5, Hazen = R5,
    R6 = 6, SAS4 = R6, Nist = R6, Weibull = R6, SPSS = R6,
    R7 = 7, Excel = R7, Mode = R7, S = R7,
    R8 = 8, Median = R8, Default = R8,
    R9 = 9, Normal = R9,
};
// clang-format on

/// Each of these gives NaN for no data, and for data that holds a NaN.
namespace ArrayStatistics {

float Minimum(std::span<const float> data);
float Maximum(std::span<const float> data);
double Mean(std::span<const float> data);
/// 0 for one entry, whatever it is.
double PopulationVariance(std::span<const float> data);
double PopulationStandardDeviation(std::span<const float> data);

/// NaN for a `tau` outside 0..1. Reorders `data`.
float QuantileCustomInplace(std::span<float> data, double tau, QuantileDefinition definition);
/// The entry that sorting would put at the index `rank`, or at the nearest end. Reorders `data`.
float SelectInplace(std::span<float> data, int rank);

} // namespace ArrayStatistics
} // namespace KestrunML
