#pragma once

#include <map>
#include <span>

#include "sdk/core/values/value.h"

// The two comma-separated tables of the model bundle. A repeated key keeps its last row; a fault throws `Error`.
namespace KestrunML {

/// The level of each pair of clusters, by `Predictor::GetClusterKey`.
std::map<int64_t, float> ParseClusterTable(std::span<const std::string> lines);

CorvunaSDK::Properties ParseKeyValueTable(std::span<const std::string> lines);

} // namespace KestrunML
