/*
 * Checks the statistics against fixed answers: NumPy's for one sample of eight values, hand-made
 * ties for the nearest quantile, and NaN or an error for questions that have no answer.
 */
#include "prediction/features/array_statistics.h"

#include <gtest/gtest.h>

#include "prediction/error.h"

namespace KestrunML::ArrayStatistics {
namespace {

using enum QuantileDefinition;

// The expected values of this sample are NumPy's.
const std::vector<float> kSample{12.5, 3.25, 7, 19.75, 7, 0.5, 15, 9.125};

// Takes a copy, since the function works in place and `kSample` has to stay as it is for the next
// case.
float Quantile(std::vector<float> data, double tau, QuantileDefinition definition) {
    return QuantileCustomInplace(data, tau, definition);
}

TEST(ArrayStatistics, AgreeWithNumPy) {
    EXPECT_DOUBLE_EQ(Mean(kSample), 9.265625);
    EXPECT_DOUBLE_EQ(PopulationVariance(kSample), 34.572021484375);

    constexpr std::array kTaus{0.0, 0.05, 0.25, 0.6, 0.9, 1.0};
    // For R7 at 0.25 the place is 0.25 * 7 = 1.75 in the sorted sample, three quarters of the way
    // from 3.25 to 7, which gives 6.0625.
    const std::pair<QuantileDefinition, std::array<double, kTaus.size()>> cases[] = {
        {R1, {0.5, 0.5, 3.25, 9.125, 19.75, 19.75}},        // inverted_cdf
        {R2, {0.5, 0.5, 5.125, 9.125, 19.75, 19.75}},       // averaged_inverted_cdf
        {R3, {0.5, 0.5, 3.25, 9.125, 15, 19.75}},           // closest_observation
        {R4, {0.5, 0.5, 3.25, 8.7, 15.95, 19.75}},          // interpolated_inverted_cdf
        {R5, {0.5, 0.5, 5.125, 10.1375, 18.325, 19.75}},    // hazen
        {R6, {0.5, 0.5, 4.1875, 10.475, 19.75, 19.75}},     // weibull
        {R7, {0.5, 1.4625, 6.0625, 9.8, 16.425, 19.75}},    // linear
        {R8, {0.5, 0.5, 4.8125, 10.25, 18.958333, 19.75}},  // median_unbiased
        {R9, {0.5, 0.5, 4.890625, 10.221875, 18.8, 19.75}}, // normal_unbiased
    };
    for (const auto& [definition, expected] : cases) {
        for (size_t i = 0; i < kTaus.size(); ++i) {
            EXPECT_NEAR(Quantile(kSample, kTaus[i], definition), expected[i], 1e-5)
                << "R" << static_cast<int>(definition) << " at " << kTaus[i];
        }
    }
}

TEST(ArrayStatistics, TheNearestQuantileBreaksTiesTowardsEvenPlaces) {
    // In the sorted 1, 2, 3, 4 the places are 4 * tau = 1.5 and 2.5; both ties go to the even
    // place 2.
    EXPECT_EQ(Quantile({4, 3, 2, 1}, 1.5 / 4, Nearest), 2);
    EXPECT_EQ(Quantile({4, 3, 2, 1}, 2.5 / 4, Nearest), 2);
}

TEST(ArrayStatistics, QuestionsWithoutAnAnswer) {
    // NaN compares false with every number, so a plain scan for the minimum could step over this
    // one and answer 1.
    const std::vector<float> spoilt{1, std::nanf(""), 3, 2};
    for (const double result :
         {Mean({}), PopulationVariance({}), double{Minimum(spoilt)}, double{Maximum(spoilt)},
          double{Quantile(spoilt, 0.5, R7)}, double{Quantile(kSample, -0.1, R7)}, double{Quantile(kSample, 1.1, R7)}}) {
        EXPECT_TRUE(std::isnan(result)) << result;
    }
    EXPECT_THROW(Quantile(kSample, 0.5, QuantileDefinition{10}), Error);
}

} // namespace
} // namespace KestrunML::ArrayStatistics
