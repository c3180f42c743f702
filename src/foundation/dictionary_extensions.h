#pragma once

#include <map>

#include "foundation/int_grid.h"
#include "sdk/core/values/value.h"

namespace Utils {

/// A value of an analytics event, or the plain array that it stands for.
using FlatValue = std::variant<CorvunaSDK::Value, std::vector<float>, IntGrid>;
using FlatMap = std::map<std::string, FlatValue, std::less<>>;

namespace DictionaryExtensions {

/// Adds the entries of the map `source[key]`, if there is one, each named `prefix_name` when a prefix is given.
void AddToDic(FlatMap& target, const CorvunaSDK::Properties& source, std::string_view key,
              std::string_view prefix = {});

/// A list of equally long lists of integers becomes a grid; anything else stays as it is.
FlatValue Flatten(const CorvunaSDK::Value& value);

/// Throws std::invalid_argument unless `rows` are equally long lists of integers.
IntGrid AsTwoDimension(const CorvunaSDK::Value::List& rows);

} // namespace DictionaryExtensions
} // namespace Utils
