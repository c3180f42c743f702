/*
 * Holds the fixed texts that name the Amazon adapter in analytics and the fields of a revenue
 * report.
 */
#pragma once

#include <string_view>

namespace CorvunaSDK::AppLovinConstants {

inline constexpr std::string_view AmazonAdapterName = "Amazon Ad Marketplace";

/// The keys of a revenue report.
namespace ImpressionParameters {
// Whoever reads the reports finds the values by these texts, so renaming one changes the data that
// is sent.
inline constexpr std::string_view AdUnitId = "adUnitId";
inline constexpr std::string_view AdFormat = "adFormat";
inline constexpr std::string_view NetworkName = "networkName";
inline constexpr std::string_view Placement = "placement";
inline constexpr std::string_view Revenue = "revenue";
inline constexpr std::string_view CountryCode = "countryCode";
inline constexpr std::string_view NetworkPlacement = "networkPlacement";
} // namespace ImpressionParameters

} // namespace CorvunaSDK::AppLovinConstants
