/*
 * Turns numbers and times into text, merges and sorts property maps, and tests or upper-cases
 * strings. Both rounding functions scale by a power of ten in double, round to a whole number and
 * scale back. ToSortedDictionary only orders the pairs; ToDictionary then settles repeated keys
 * through Set.
 */
#include "sdk/core/values/common_utility.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace CorvunaSDK::CommonUtility {

float RoundToDecimal(float value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // In the default rounding mode 2.5 with no decimals gives 2, and 3.5 gives 4. A negative count
    // rounds left of the point: 1234 with -2 gives 1200.
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

std::string ToStringInvariant(float value, int decimals, bool round) {
    // fmt throws on a negative precision, so such a count becomes 0.
    decimals = std::max(decimals, 0);
    const double scale = std::pow(10.0, decimals);
    // 0.125 with two decimals scales to 12.5, which gives "0.12" with `round` and "0.13" without.
    const double digits = round ? std::nearbyint(value * scale) : std::round(value * scale);
    return fmt::format("{:.{}f}", digits == 0 ? 0 : digits / scale, decimals); // never "-0.00"
}

std::string ToStringInvariant(Engine::LocalTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

Properties& Add(Properties& destination, const Properties& addition, bool overwrite) {
    for (const auto& [key, value] : addition) {
        if (overwrite || !destination.Contains(key)) destination.Set(key, value);
    }
    return destination;
}

Properties ToDictionary(const std::vector<Property>& pairs) {
    Properties dictionary;
    for (const auto& [key, value] : pairs) dictionary.Set(key, value);
    return dictionary;
}

Properties ToSortedDictionary(std::vector<Property> pairs, KeyComparer comparer) {
    // The sort must be stable, so that of two equal keys the later pair still reaches Set last and
    // wins.
    std::ranges::stable_sort(pairs, comparer, &Property::Key);
    return ToDictionary(pairs);
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    // std::toupper is undefined for negative arguments, which bytes above 127 become where char is
    // signed.
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

} // namespace CorvunaSDK::CommonUtility
