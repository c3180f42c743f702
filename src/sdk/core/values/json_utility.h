#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/values/value.h"

namespace CorvunaSDK::JsonUtility {

/// Lists and maps nested deeper than this are refused by the reader.
inline constexpr int kMaxDepth = 64;

/// Plain ASCII without whitespace, keys in their order. NaN and the infinities, which JSON lacks, become `null`;
/// a zero loses its sign.
std::string Serialize(const Value& value);
std::string Serialize(const Properties& properties);

/// Whole numbers come back as int64_t and all others as double. Nothing for malformed or too deeply nested text.
std::optional<Value> Deserialize(std::string_view text);

} // namespace CorvunaSDK::JsonUtility
