#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "sdk/core/values/value.h"

namespace CorvunaSDK::CommonUtility {

/// Halves go to the even neighbour.
float RoundToDecimal(float value, int decimals);

/// Exactly `decimals` digits after the point. Halves go to the even neighbour with `round`, else away from zero.
std::string ToStringInvariant(float value, int decimals, bool round = true);
/// "2027-01-05 10:00:00".
std::string ToStringInvariant(Engine::LocalTime time);

/// Copies the pairs of `addition` into `destination`; present keys keep their value unless `overwrite` is set.
Properties& Add(Properties& destination, const Properties& addition, bool overwrite);

using KeyComparer = bool (*)(std::string_view left, std::string_view right);

/// Of a key that occurs twice, the later value counts.
Properties ToDictionary(const std::vector<Property>& pairs);
/// Keys that `comparer` cannot tell apart keep their order.
Properties ToSortedDictionary(std::vector<Property> pairs, KeyComparer comparer);

/// True for empty text and for white space.
bool IsBlank(std::string_view text);

/// Of ASCII letters only; for comparing and ordering keys without regard to case.
std::string ToUpper(std::string_view text);

} // namespace CorvunaSDK::CommonUtility
